DIM Y
Y =

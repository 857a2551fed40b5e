DIM F(2+)

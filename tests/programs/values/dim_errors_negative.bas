DIM G(-1)

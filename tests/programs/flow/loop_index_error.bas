DIM I, A(2), S$
FOR I = 0 TO 4
A(I) = I * 2
S$ = S$ + "x"
PRINT I; " "; A(I); " "; S$
NEXT I

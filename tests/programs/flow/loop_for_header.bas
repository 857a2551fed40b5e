DIM I, J, N, E(2), S%
N = 3
E(1) = 4
E(2) = 5
FOR J = 1 TO 3
S% = J
FOR I = N TO I + E(J) STEP S%
PRINT J; " "; I
NEXT I
NEXT J

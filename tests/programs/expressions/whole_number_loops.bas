REM Loops whose small expressions read whole numbers, then values that are not: each line
REM runs often enough to be compiled first, and must go on giving what it gave, up to the
REM error at the end.
DIM A(10), N%(4), I, J, K, S, X, Y, Z, T, D, M%, P, Q, U
FOR I = 0 TO 10
  A(I) = I * 3
NEXT I
FOR I = 0 TO 4
  N%(I) = 0 - I
NEXT I
REM Sums and products that cross 1E15 on the way.
X = 1
S = 0
FOR I = 1 TO 20
  X = X * 10
  S = S + 123456789012345
  PRINT I; " "; X; " "; S
NEXT I
REM A product beyond 1E15 inside an expression is rounded to 15 digits before the rest.
P = 33333333
FOR I = 1 TO 4
  Z = P * P - 999999999999999
  PRINT "Z = "; Z
  Q = P - 1
  U = P + 1
  IF P * P > Q * U THEN PRINT P; " * "; P; " is more than "; Q; " * "; U
  IF P * 3 > Q * 3 THEN PRINT P; " * 3 is more than "; Q; " * 3"
  P = P + 1
NEXT I
REM A real variable that stops being whole, read by the same lines.
Y = 8
D = 1
FOR I = 1 TO 12
  IF I = 5 THEN D = 0.5
  Y = Y - D
  Z = Y + I
  IF Y < 3 THEN PRINT "below three: "; Y; " "; Z
  IF Z = 10 THEN PRINT "ten at "; I
NEXT I
REM Elements by variable, by integer variable and by literal index, and integer arrays.
T = 0
FOR I = 0 TO 10
  J = 10 - I
  M% = MOD(I, 5)
  T = T + A(J) - A(3) + N%(M%) * 2
  IF A(J) > A(I) THEN T = T + 1
NEXT I
PRINT "T = "; T
REM Negative zero from a product is printed as zero.
Y = -5
FOR I = 1 TO 3
  Z = Y * 0
  IF Z = 0 THEN PRINT "zero: "; Z
NEXT I
REM An index that leaves the array.
K = 7
FOR I = 1 TO 5
  K = K + 1
  PRINT "A("; K; ") = "; A(K)
NEXT I

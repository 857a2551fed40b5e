REM An element's index that stops being whole once its line is compiled.
DIM A(10), I, K, S
FOR I = 0 TO 10
  A(I) = I * 3
NEXT I
FOR I = 1 TO 5
  K = I + 1
  IF I = 5 THEN K = 5.5
  S = A(K) * 2
  PRINT "A("; K; ") * 2 = "; S
NEXT I

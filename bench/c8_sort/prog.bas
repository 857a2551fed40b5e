REM c8 sort and search: fills an array with N pseudo-random numbers (a multiplicative
REM congruential generator computed in whole numbers below 2^31), sorts it with a shell sort
REM (gaps 1, 4, 13, 40...), checks the order, then looks up M other numbers by binary search;
REM prints a checksum of the sorted array and of the searches.
DIM N, M, I, J, K, V, X, GAP, LO, HI, MIDP, FOUND, POSSUM, BAD, S, A(60000)
N = 60000
M = 60000
X = 20231
FOR I = 1 TO N
  X = MOD(X * 16807, 2147483647)
  A(I) = MOD(X, 100000)
NEXT I
GAP = 1
WHILE GAP < N / 9
  GAP = GAP * 3 + 1
END_WHILE
WHILE GAP >= 1
  FOR I = GAP + 1 TO N
    V = A(I)
    J = I
    K = J - GAP
    WHILE K > 0
      IF A(K) > V
        A(J) = A(K)
        J = K
        K = J - GAP
      ELSE
        K = 0
      END_IF
    END_WHILE
    A(J) = V
  NEXT I
  GAP = INT(GAP / 3)
END_WHILE
BAD = 0
S = 0
FOR I = 1 TO N
  IF I > 1
    IF A(I - 1) > A(I) THEN BAD = BAD + 1
  END_IF
  S = S + I * A(I)
NEXT I
FOUND = 0
POSSUM = 0
FOR I = 1 TO M
  X = MOD(X * 16807, 2147483647)
  V = MOD(X, 100000)
  LO = 1
  HI = N
  WHILE LO <= HI
    MIDP = INT((LO + HI) / 2)
    IF A(MIDP) = V
      FOUND = FOUND + 1
      POSSUM = POSSUM + MIDP
      LO = HI + 1
    ELSE
      IF A(MIDP) < V
        LO = MIDP + 1
      ELSE
        HI = MIDP - 1
      END_IF
    END_IF
  END_WHILE
NEXT I
PRINT "found ";FOUND;", out of order ";BAD
PRINT S + FOUND * 7 + POSSUM + BAD * 1000000
END

REM c4 maths: sums of SIN, COS, SQR, EXP, LOG and ATN over N non-whole numbers; the
REM checksum is the whole part of the sum, which lies far enough from a whole number that
REM the rounding of each step (15 digits here, binary doubles in other BASICs) cannot change it.
DIM N, I, X, S
N = 2800000
S = 0
FOR I = 1 TO N
  X = I / 64 + 0.3
  S = S + SIN(X) + COS(X * 0.7) + SQR(X) + EXP(0 - X / 1000) + LOG(X) + ATN(X / 50)
NEXT I
PRINT INT(S)
END

REM c1 FNC calls: helper functions (square, distance, clamp, digit sum, a text pad) called
REM inside expressions, N times; prints a checksum of their results.
DIM N, I, X, Y, D, S, T$
LABEL MAIN
GOTO MAIN

FNC SQ(V)
  RESULT V * V
END_FNC

FNC DIST2(X1, Y1, X2, Y2)
  RESULT SQ(X2 - X1) + SQ(Y2 - Y1)
END_FNC

FNC CLAMP(V, LO, HI)
  IF V < LO
    RESULT LO
    EXIT_FNC
  END_IF
  IF V > HI
    RESULT HI
    EXIT_FNC
  END_IF
  RESULT V
END_FNC

FNC DIGITS(V)
  DIM_LOCAL K
  K = 0
  WHILE V > 0
    K = K + V - 10 * INT(V / 10)
    V = INT(V / 10)
  END_WHILE
  RESULT K
END_FNC

FNC PAD$(V, W)
  DIM_LOCAL P$
  P$ = STR$(V)
  WHILE LEN(P$) < W
    P$ = "0" + P$
  END_WHILE
  RESULT P$
END_FNC

MAIN:
N = 450000
S = 0
FOR I = 1 TO N
  X = MOD(I * 7, 101)
  Y = MOD(I * 13, 97)
  D = DIST2(X, Y, 50, 48)
  S = S + CLAMP(D, 100, 4000) + 3 * DIGITS(I)
  IF MOD(I, 50) = 0
    T$ = PAD$(X, 5)
    S = S + LEN(T$) + VAL(T$)
  END_IF
NEXT I
PRINT S
END

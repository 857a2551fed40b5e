REM c2 recursion: a recursive Fibonacci (its own values kept in arrays indexed by the depth,
REM since the parameters are shared by the calls), a recursive GCD and a recursive SUB that
REM counts the hmoves of the towers of Hanoi; prints a checksum of the results.
DIM N, R, I, S, DEPTH%, KEEP(100), PART(100), HMOVES, REST
LABEL MAIN
GOTO MAIN

FNC FIB(K)
  IF K < 2
    RESULT K
  ELSE
    DEPTH% = DEPTH% + 1
    KEEP(DEPTH%) = K
    PART(DEPTH%) = FIB(K - 1)
    RESULT PART(DEPTH%) + FIB(KEEP(DEPTH%) - 2)
    DEPTH% = DEPTH% - 1
  END_IF
END_FNC

FNC GCD(A, B)
  IF B = 0
    RESULT A
  ELSE
    REST = MOD(A, B)
    RESULT GCD(B, REST)
  END_IF
END_FNC

SUB HANOI(H)
  IF H > 0
    DEPTH% = DEPTH% + 1
    KEEP(DEPTH%) = H
    HANOI(H - 1)
    HMOVES = HMOVES + 1
    HANOI(KEEP(DEPTH%) - 1)
    DEPTH% = DEPTH% - 1
  END_IF
END_SUB

MAIN:
N = 7
S = 0
FOR R = 1 TO N
  DEPTH% = 0
  S = S + FIB(19 + R)
  FOR I = 1 TO 12000
    S = S + GCD(I * 7919, 1000 + R * 37 + I)
  NEXT I
  HMOVES = 0
  HANOI(11 + R)
  S = S + HMOVES
NEXT R
PRINT S
END

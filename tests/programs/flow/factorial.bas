REM recursive factorial: the parameter is shared by every level, so each level keeps
REM what it needs in an array indexed by the depth
DIM KEEP(20), DEPTH%, R
LABEL MAIN
GOTO MAIN
FNC FACT(N)
  DEPTH% = DEPTH% + 1
  KEEP(DEPTH%) = N
  IF N <= 1
    RESULT 1
  ELSE
    R = FACT(N - 1) * KEEP(DEPTH%)
    RESULT R
  END_IF
  DEPTH% = DEPTH% - 1
END_FNC
MAIN:
PRINT FACT(1)
PRINT FACT(5)
PRINT FACT(10)
PRINT FACT(20)

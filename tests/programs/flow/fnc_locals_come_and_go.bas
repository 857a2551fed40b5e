REM A function's DIM_LOCAL names come and go at every call, while the program frees and
REM declares variables of its own around the calls: every name must find its own value.
DIM I, X, Y, T
LABEL MAIN
GOTO MAIN
FNC TWICE(P)
  DIM_LOCAL X, W$
  X = P * 2
  W$ = STR$(X)
  RESULT X + LEN(W$) + Y
END_FNC
MAIN:
X = 100
Y = 0
FOR I = 1 TO 6
  T = TWICE(I)
  IF I < 5 THEN PRINT X
  PRINT I; " "; T; " "; Y
  IF I = 2
    FREE Y
    DIM Y
    Y = 1000
  END_IF
  IF I = 4
    FREE X
    DIM X$
    X$ = "text"
    PRINT X$
  END_IF
NEXT I
PRINT TWICE(7)
END

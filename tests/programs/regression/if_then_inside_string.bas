DIM A$, I%
REM A nested block IF whose condition holds " THEN " in a string must pair like any
REM block IF: the outer IF runs its own ELSE and END_IF, not the inner ones.
FOR I% = 1 TO 2
  IF I% = 1 THEN A$ = "no"
  IF I% = 2 THEN A$ = " THEN "
  IF A$ <> "no"
    IF A$ = " THEN "
      PRINT "inner true"
    ELSE
      PRINT "inner false"
    END_IF
    PRINT "outer true"
  ELSE
    PRINT "outer false"
  END_IF
NEXT I%
IF A$ = "x THEN y" THEN PRINT "wrong"
IF A$ = " THEN " THEN PRINT "one-line"
IF A$ = " THEN " THEN PRINT "two" : PRINT "statements"
PRINT "end"

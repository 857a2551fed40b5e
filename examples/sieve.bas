REM Sieve: the prime numbers up to a limit (100, or the program's parameter), found by
REM crossing out the multiples of each prime, ten to a line.
DIM LIMIT%, WIDE%, I%, J%, FOUND%, ROW$
LIMIT% = 100
IF PARAM_NUMBER > 0 THEN LIMIT% = VAL(PARAM_VALUE$(1))
IF LIMIT% < 2
  PRINT "There is no prime up to ";LIMIT%
  END
END_IF
DIM CROSSED%(LIMIT%)
WIDE% = LEN(STR$(LIMIT%)) + 1
FOR I% = 2 TO LIMIT%
  IF CROSSED%(I%) = 0
    FOUND% = FOUND% + 1
    ROW$ = ROW$ + RIGHT$(STRING$(WIDE%, " ") + STR$(I%), WIDE%)
    IF MOD(FOUND%, 10) = 0
      PRINT ROW$
      ROW$ = ""
    END_IF
    REM A FOR body runs at least once, so the loop must not start past the limit.
    IF I% * I% <= LIMIT%
      FOR J% = I% * I% TO LIMIT% STEP I%
        CROSSED%(J%) = 1
      NEXT J%
    END_IF
  END_IF
NEXT I%
IF ROW$ <> "" THEN PRINT ROW$
PRINT FOUND%;" primes up to ";LIMIT%

REM Guess: the program thinks of a number from 1 to 100, and you guess it.
REM A parameter chooses the number, so that a game can be replayed:
REM   velmora guess.bas 37
DIM SECRET%, GUESS%, TRIES%, ANSWER$
IF PARAM_NUMBER > 0
  SECRET% = VAL(PARAM_VALUE$(1))
ELSE
  SECRET% = 1 + MOD(NUMBER_TICKS, 100)
END_IF
PRINT "I am thinking of a number from 1 to 100."
REPEAT
  ANSWER$ = TRIM$(MESSAGE_INPUT$("Guess", "Your guess, from 1 to 100?", ""))
  IF ANSWER$ = ""
    PRINT "No more guesses? It was ";SECRET%;"."
    EXIT_REPEAT
  END_IF
  IF NUMERIC(ANSWER$) = 0
    PRINT ANSWER$;" is not a number."
  ELSE
    GUESS% = VAL(ANSWER$)
    TRIES% = TRIES% + 1
    IF GUESS% < SECRET%
      PRINT GUESS%;" is too small."
    ELSE
      IF GUESS% > SECRET%
        PRINT GUESS%;" is too big."
      ELSE
        PRINT GUESS%;" it is, found in ";TRIES%;" tries."
      END_IF
    END_IF
  END_IF
UNTIL GUESS% = SECRET%
END

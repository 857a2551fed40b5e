REM Words: writes a short text into a file, reads the file back word by word and
REM tells how often each word occurs, the most frequent first.
DIM WORDS$(100), COUNTS%(100), USED%, TEXT_LINE$, WORD$, C$, P%, I%, N%, MOST%
LABEL MAIN
GOTO MAIN

REM Counts one more WORD$: finds it among the words seen so far, or adds it.
SUB COUNT_WORD(W$)
  DIM_LOCAL K%
  FOR K% = 1 TO USED%
    IF WORDS$(K%) = W$
      COUNTS%(K%) = COUNTS%(K%) + 1
      EXIT_SUB
    END_IF
  NEXT K%
  USED% = USED% + 1
  WORDS$(USED%) = W$
  COUNTS%(USED%) = 1
END_SUB

MAIN:
FILE_OPEN_WRITE 1, "poem.txt"
FILE_WRITELN 1, "The cat sat on the mat,"
FILE_WRITELN 1, "the dog sat on the log;"
FILE_WRITELN 1, "and that was that."
FILE_CLOSE 1

FILE_OPEN_READ 1, "poem.txt"
WHILE FILE_EOF(1) = 0
  FILE_READLN 1, TEXT_LINE$
  REM A blank at the end closes the last word of the line.
  TEXT_LINE$ = LOWER$(TEXT_LINE$) + " "
  FOR P% = 1 TO LEN(TEXT_LINE$)
    C$ = MID$(TEXT_LINE$, P%, 1)
    IF INSTR("abcdefghijklmnopqrstuvwxyz", C$) > 0
      WORD$ = WORD$ + C$
    ELSE
      IF WORD$ <> ""
        COUNT_WORD(WORD$)
        WORD$ = ""
      END_IF
    END_IF
  NEXT P%
END_WHILE
FILE_CLOSE 1
FILE_DELETE "poem.txt"

FOR I% = 1 TO USED%
  MOST% = MAX(MOST%, COUNTS%(I%))
NEXT I%
PRINT USED%;" different words:"
FOR N% = MOST% TO 1 STEP -1
  FOR I% = 1 TO USED%
    IF COUNTS%(I%) = N%
      PRINT "  ";WORDS$(I%);" ";N%
    END_IF
  NEXT I%
NEXT N%

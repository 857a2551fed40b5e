' INPUT from the keyboard (standard input when headless): the prompt, the question mark,
' the echo of the answer, and the answer read as an expression of the variable's type.
DIM N, I%, NAME$, T$, A$(3), M(2, 2)
LABEL MAIN
GOTO MAIN

' The lines of a text joined by "|", as they were separated by CR LF.
FNC LINES$(T$)
  DIM_LOCAL P%
  P% = INSTR(T$, CHR$(13) + CHR$(10))
  WHILE P% > 0
    T$ = LEFT$(T$, P% - 1) + "|" + MID$(T$, P% + 2, LEN(T$))
    P% = INSTR(T$, CHR$(13) + CHR$(10))
  END_WHILE
  RESULT T$
END_FNC

MAIN:
N = 1
INPUT "How many";N
PRINT "N=";N
INPUT_MARK_ON
INPUT "Your name"; NAME$
INPUT I%
INPUT A$(2)
INPUT "Cell";M(1, 2)
PRINT NAME$;" ";I%;" ";A$(2);" ";M(1, 2)
INPUT_MARK_OFF
INPUT "Empty";N
PRINT "N still ";N
INPUT_VISIBLE_OFF
INPUT "Secret";NAME$
INPUT_VISIBLE_ON
PRINT "secret was ";NAME$
INPUT_REDO_ON
INPUT "Again";I%
PRINT "I%=";I%
INPUT_REDO_OFF
' On a text object the prompt, the echo and the line end are each printed as for PRINT: a
' MEMO takes them as lines, an EDIT is left with the last one, the empty line end.
MEMO 1
EDIT 2
PRINT_TARGET_IS 1
INPUT "Memo";NAME$
PRINT_TARGET_IS 2
INPUT "Edit";I%
PRINT_TARGET_IS 0
T$ = LINES$(TEXT$(1))
PRINT NAME$;" ";I%;" [";TEXT$(2);"] [";T$;"]"
INPUT "Past the end";N
INPUT_REDO_ON
INPUT "Still past the end";N
PRINT "N=";N;", done"

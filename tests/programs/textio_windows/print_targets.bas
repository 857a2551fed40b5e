' PRINT on each kind of target: the canvases (main window, FORM, PICTURE) draw and echo
' the text, an EDIT takes it as its whole text, a MEMO a line, a LIST or COMBO an item.
DIM T$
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
EDIT 1
MEMO 2
LIST 3
COMBO 4
FORM 5
PICTURE 6
PRINT "main window ";NUMBER_PRINT_TARGET
PRINT_TARGET_IS 1
PRINT "first"
PRINT "second";
PRINT_TARGET_IS 2
PRINT "line 1"
PRINT "line ";2;
PRINT "line 3"
PRINT
PRINT 1/4;"-";"x"
PRINT_TARGET_IS 3
PRINT "apples"
PRINT "pears";
PRINT_TARGET_IS 4
PRINT "red"
PRINT "green"
PRINT_TARGET_IS 5
PRINT "on the form, target ";NUMBER_PRINT_TARGET;" ";
PRINT "and on"
PRINT_TARGET_IS 6
PRINT "on the picture";
PRINT " still"
PRINT_TARGET_IS 0
PRINT "edit [";TEXT$(1);"]"
T$ = LINES$(TEXT$(2))
PRINT "memo [";T$;"]"
PRINT "target back to ";NUMBER_PRINT_TARGET
END

' INKEY$ in loops of the main program: the last character typed on the main window, given
' once and then empty. (The person acts during the PAUSE only, so the second key cannot come
' before the first has been read twice.)
DIM K$
LABEL FIRST, SECOND
PRINT "[";INKEY$;"]"
FIRST:
  PAUSE 10
  K$ = INKEY$
  IF K$ = "" THEN GOTO FIRST
PRINT "got "; K$; " then ["; INKEY$; "]"
SECOND:
  PAUSE 10
  K$ = INKEY$
  IF K$ = "" THEN GOTO SECOND
PRINT "got "; K$

' INKEY$ in a loop of the main program: the last character typed on the main window, given
' once and then empty.
DIM K$
PRINT "[";INKEY$;"]"
REPEAT
  K$ = INKEY$
UNTIL K$ <> ""
PRINT "got "; K$; " then ["; INKEY$; "]"
REPEAT
  K$ = INKEY$
UNTIL K$ <> ""
PRINT "got "; K$

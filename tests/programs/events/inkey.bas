' INKEY$ in loops of the main program: the last character typed on the main window, given
' once and then empty. The key-down handler of the main window runs first, as a GOSUB after
' the PAUSE that let the key through, and the character is read right after it returns.
DIM K$
LABEL FIRST, SECOND, KEY_PRESSED
PRINT "[";INKEY$;"]"
ON_KEY_DOWN 0, KEY_PRESSED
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
END

KEY_PRESSED:
  PRINT "key "; KEY_DOWN_CODE
RETURN

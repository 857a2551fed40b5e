' Keys typed into an EDIT whose key events are bound, and into the main window. KEY_*_CODE
' hold virtual key codes; an EDIT whose keys were never bound (2) changes nothing; once
' OFF_KEY_DOWN has taken the label away the key-down event still records its code.
LABEL DOWN, UP, MAIN_DOWN, MAIN_UP
PRINT NUMBER_KEY_DOWN; " "; NUMBER_KEY_UP; " "; KEY_DOWN_CODE; " "; KEY_UP_CODE
EDIT 1
EDIT 2
TOP 2, 40
ON_KEY_DOWN 1, DOWN
ON_KEY_UP 1, UP
ON_KEY_DOWN 0, MAIN_DOWN
ON_KEY_UP 0, MAIN_UP
END

DOWN:
  PRINT "down "; NUMBER_KEY_DOWN; " "; KEY_DOWN_CODE; " "; KEY_DOWN_SPECIAL
RETURN

UP:
  PRINT "up "; NUMBER_KEY_UP; " "; KEY_UP_CODE; " "; KEY_UP_SPECIAL; " last down "; KEY_DOWN_CODE
  IF KEY_UP_CODE = 66 THEN OFF_KEY_DOWN 1
RETURN

MAIN_DOWN:
  PRINT "main down "; NUMBER_KEY_DOWN; " "; KEY_DOWN_CODE
RETURN

MAIN_UP:
  PRINT "main up "; NUMBER_KEY_UP; " "; KEY_UP_CODE; " typed "; INKEY$; " then ["; INKEY$; "]"
RETURN

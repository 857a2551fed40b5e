' TRIGGER_CLICK, TRIGGER_KEY_DOWN and TRIGGER_KEY_UP call the object's handler as the
' person's event would: a GOSUB into the running program that returns to the line after the
' statement. Specials 0 to 6 are the modifier sets of KEY_*_SPECIAL (a rounded value; any
' other value holds no modifier).
DIM S
LABEL CLICKED_1, DOWN, UP, TICK
BUTTON 1
EDIT 2
TIMER 3
TIMER_OFF 3
ON_CLICK 1, CLICKED_1
ON_KEY_DOWN 2, DOWN
ON_KEY_UP 2, UP
ON_CLICK 3, TICK
PRINT "before"
TRIGGER_CLICK 1
PRINT "after, flag "; CLICKED(1)
TRIGGER_CLICK 0
TRIGGER_CLICK 3
PRINT "main window and timer: nothing"
FOR S = 0 TO 8
  TRIGGER_KEY_DOWN 2, 66, S
NEXT S
TRIGGER_KEY_DOWN 2, 66.4, 1.5
TRIGGER_KEY_DOWN 2, 67, 2.5
TRIGGER_KEY_UP 2, 65, 7
TRIGGER_KEY_UP 2, 65, 6
PRINT "done"
END

CLICKED_1:
  PRINT "click "; NUMBER_CLICK; " flag "; CLICKED(1)
RETURN

DOWN:
  PRINT "down "; NUMBER_KEY_DOWN; " "; KEY_DOWN_CODE; " "; KEY_DOWN_SPECIAL
RETURN

UP:
  PRINT "up "; NUMBER_KEY_UP; " "; KEY_UP_CODE; " "; KEY_UP_SPECIAL
RETURN

TICK:
  PRINT "never"
RETURN

' The mouse over a PICTURE: moves, left presses and releases, and a right click, each with
' its handler; positions are relative to the object. The MOUSE_LEFT_*/MOUSE_RIGHT_* flags
' are read and cleared, the positions stay.
LABEL MOVED, DOWN, UP
PICTURE 1
WIDTH 1, 200
HEIGHT 1, 100
ON_MOUSE_MOVE 1, MOVED
ON_MOUSE_DOWN 1, DOWN
ON_MOUSE_UP 1, UP
END

MOVED:
  PRINT "move "; MOUSE_X_POSITION(1); ","; MOUSE_Y_POSITION(1)
RETURN

DOWN:
  PRINT "down left "; MOUSE_LEFT_DOWN(1); MOUSE_LEFT_DOWN(1); " at "; MOUSE_X_LEFT_DOWN(1); ","; MOUSE_Y_LEFT_DOWN(1); " right "; MOUSE_RIGHT_DOWN(1); MOUSE_RIGHT_DOWN(1); " at "; MOUSE_X_RIGHT_DOWN(1); ","; MOUSE_Y_RIGHT_DOWN(1)
RETURN

UP:
  PRINT "up left "; MOUSE_LEFT_UP(1); MOUSE_LEFT_UP(1); " at "; MOUSE_X_LEFT_UP(1); ","; MOUSE_Y_LEFT_UP(1); " right "; MOUSE_RIGHT_UP(1); MOUSE_RIGHT_UP(1); " at "; MOUSE_X_RIGHT_UP(1); ","; MOUSE_Y_RIGHT_UP(1)
RETURN

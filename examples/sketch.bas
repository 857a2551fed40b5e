REM Sketch: draw with the mouse. Hold the left button down and move over the page to draw;
REM the buttons choose the pen's colour and width, Fill paints the area under the next click,
REM Clear wipes the page, and Save keeps the drawing as sketch.bmp.
REM   velmora sketch.bas
DIM DRAWING%, FILLING%, R%, G%, B%
LABEL DOWN, MOVED, UP, BLACK, RED, BLUE, THICK, FILL, CLEAR_PAGE, SAVE_PAGE
CAPTION 0, "Sketch"
WIDTH 0, 420
HEIGHT 0, 320
PICTURE 1
LEFT 1, 10
TOP 1, 10
WIDTH 1, 300
HEIGHT 1, 260
BUTTON 2
CAPTION 2, "Black"
BUTTON 3
CAPTION 3, "Red"
BUTTON 4
CAPTION 4, "Blue"
BUTTON 5
CAPTION 5, "Thick"
BUTTON 6
CAPTION 6, "Fill"
BUTTON 7
CAPTION 7, "Clear"
BUTTON 8
CAPTION 8, "Save"
FOR R% = 2 TO 8
  LEFT R%, 325
  TOP R%, 10 + (R% - 2) * 35
  WIDTH R%, 80
NEXT R%
ALPHA 9
LEFT 9, 10
TOP 9, 280
CAPTION 9, "Hold the left button down to draw."
2D_TARGET_IS 1
ON_MOUSE_DOWN 1, DOWN
ON_MOUSE_MOVE 1, MOVED
ON_MOUSE_UP 1, UP
ON_CLICK 2, BLACK
ON_CLICK 3, RED
ON_CLICK 4, BLUE
ON_CLICK 5, THICK
ON_CLICK 6, FILL
ON_CLICK 7, CLEAR_PAGE
ON_CLICK 8, SAVE_PAGE
R% = 0
G% = 0
B% = 0
END

' A press starts a stroke where it is, or fills the area there after Fill.
DOWN:
  IF MOUSE_LEFT_DOWN(1) = 0 THEN RETURN
  IF FILLING% = 1
    2D_FLOOD MOUSE_X_LEFT_DOWN(1), MOUSE_Y_LEFT_DOWN(1), R%, G%, B%
    FILLING% = 0
    CAPTION 9, ""
    RETURN
  END_IF
  DRAWING% = 1
  2D_POLY_FROM MOUSE_X_LEFT_DOWN(1), MOUSE_Y_LEFT_DOWN(1)
RETURN

MOVED:
  IF DRAWING% = 1 THEN 2D_POLY_TO MOUSE_X_POSITION(1), MOUSE_Y_POSITION(1)
RETURN

UP:
  IF DRAWING% = 1 THEN 2D_POLY_TO MOUSE_X_LEFT_UP(1), MOUSE_Y_LEFT_UP(1)
  DRAWING% = 0
RETURN

BLACK:
  R% = 0
  G% = 0
  B% = 0
  2D_PEN_COLOR R%, G%, B%
  2D_PEN_WIDTH 1
RETURN

RED:
  R% = 220
  G% = 30
  B% = 30
  2D_PEN_COLOR R%, G%, B%
RETURN

BLUE:
  R% = 30
  G% = 60
  B% = 220
  2D_PEN_COLOR R%, G%, B%
RETURN

THICK:
  2D_PEN_WIDTH 5
RETURN

FILL:
  FILLING% = 1
  CAPTION 9, "Click where to fill."
RETURN

CLEAR_PAGE:
  2D_CLEAR
RETURN

SAVE_PAGE:
  FILE_SAVE 1, "sketch.bmp"
  CAPTION 9, "Saved as sketch.bmp."
RETURN

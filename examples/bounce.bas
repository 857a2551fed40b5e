REM Bounce: twelve balls bounce off the walls of a scene, moved by a timer fifty times a
REM second. Each ball is a sprite made from an image drawn on a hidden picture; the black
REM around the circle is transparent. The balls stop after 200 moves.
REM   velmora bounce.bas
DIM I%, TICKS%, X%(12), Y%(12), DX%(12), DY%(12)
LABEL MOVE_BALLS
CAPTION 0, "Bounce"
WIDTH 0, 420
HEIGHT 0, 320
SCENE2D 1
FULL_SPACE 1
COLOR 1, 0, 0, 40
' The ball: a filled circle on black, copied into IMAGE 3, one colour for each third.
PICTURE 2
WIDTH 2, 20
HEIGHT 2, 20
HIDE 2
IMAGE 3
2D_TARGET_IS 2
FOR I% = 1 TO 12
  2D_FILL_COLOR 0, 0, 0
  2D_PEN_COLOR 0, 0, 0
  2D_RECTANGLE 0, 0, 20, 20
  IF MOD(I%, 3) = 0 THEN 2D_FILL_COLOR 250, 200, 40
  IF MOD(I%, 3) = 1 THEN 2D_FILL_COLOR 80, 200, 250
  IF MOD(I%, 3) = 2 THEN 2D_FILL_COLOR 240, 90, 120
  2D_PEN_COLOR 255, 255, 255
  2D_CIRCLE 10, 10, 9
  2D_IMAGE_COPY 3, 0, 0, 20, 20
  SPRITE I%
  SPRITE_IMAGE_LOAD I%, 3
  X%(I%) = 20 + I% * 25
  Y%(I%) = 10 + (MOD(I%, 5)) * 50
  DX%(I%) = 2 + MOD(I%, 3)
  DY%(I%) = 1 + MOD(I%, 4)
  IF MOD(I%, 2) = 0 THEN DX%(I%) = 0 - DX%(I%)
  SPRITE_POSITION I%, X%(I%), Y%(I%)
NEXT I%
TIMER 4
TIMER_INTERVAL 4, 20
ON_TIMER 4, MOVE_BALLS
END

' Each ball moves on and turns back from a wall it would cross.
MOVE_BALLS:
  FOR I% = 1 TO 12
    X%(I%) = X%(I%) + DX%(I%)
    Y%(I%) = Y%(I%) + DY%(I%)
    IF X%(I%) < 0 OR X%(I%) > WIDTH_CLIENT(1) - 20 THEN DX%(I%) = 0 - DX%(I%)
    IF Y%(I%) < 0 OR Y%(I%) > HEIGHT_CLIENT(1) - 20 THEN DY%(I%) = 0 - DY%(I%)
    SPRITE_POSITION I%, X%(I%), Y%(I%)
  NEXT I%
  TICKS% = TICKS% + 1
  IF TICKS% = 200 THEN TIMER_OFF 4
RETURN

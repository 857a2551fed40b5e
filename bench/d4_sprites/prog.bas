REM 1,000 sprites moved on every tick of a 60 Hz timer, for 120 ticks: prints the ticks, the
REM time they took, the longest time between two ticks (all in ms) and a checksum of places.
DIM I%, TICKS%, START, LAST, LONGEST, S, X%(1000), Y%(1000)
LABEL MOVE_ALL
WIDTH 0, 820
HEIGHT 0, 640
SCENE2D 1
FULL_SPACE 1
COLOR 1, 0, 0, 0
PICTURE 2
WIDTH 2, 8
HEIGHT 2, 8
HIDE 2
2D_TARGET_IS 2
2D_FILL_COLOR 255, 200, 0
2D_RECTANGLE 0, 0, 8, 8
IMAGE 3
2D_IMAGE_COPY 3, 0, 0, 8, 8
FOR I% = 1 TO 1000
  SPRITE I%
  SPRITE_IMAGE_LOAD I%, 3
  X%(I%) = MOD(I% * 37, 800)
  Y%(I%) = MOD(I% * 91, 600)
NEXT I%
TIMER 4
TIMER_INTERVAL 4, 16
ON_TIMER 4, MOVE_ALL
START = NUMBER_TICKS
LAST = START
END

MOVE_ALL:
  FOR I% = 1 TO 1000
    X%(I%) = MOD(X%(I%) + 3, 800)
    Y%(I%) = MOD(Y%(I%) + 2, 600)
    SPRITE_POSITION I%, X%(I%), Y%(I%)
  NEXT I%
  TICKS% = TICKS% + 1
  IF NUMBER_TICKS - LAST > LONGEST THEN LONGEST = NUMBER_TICKS - LAST
  LAST = NUMBER_TICKS
  IF TICKS% < 120 THEN RETURN
  TIMER_OFF 4
  FOR I% = 1 TO 1000
    S = S + X%(I%) + Y%(I%)
  NEXT I%
  PRINT TICKS%; " ticks in "; NUMBER_TICKS - START; " ms, longest gap "; LONGEST; " ms, "; S
RETURN

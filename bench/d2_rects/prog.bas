REM 10,000 filled rectangles on a 1000 x 1000 picture, then a checksum of pixels.
DIM I%, S, X%
PICTURE 1
WIDTH 1, 1000
HEIGHT 1, 1000
2D_TARGET_IS 1
FOR I% = 1 TO 10000
  2D_FILL_COLOR MOD(I%, 256), MOD(I% * 7, 256), MOD(I% * 13, 256)
  2D_RECTANGLE MOD(I% * 37, 900), MOD(I% * 91, 900), MOD(I% * 37, 900) + 100, MOD(I% * 91, 900) + 100
NEXT I%
FOR X% = 0 TO 999
  S = S + COLOR_PIXEL_RED(1, X%, X%) + COLOR_PIXEL_BLUE(1, X%, 999 - X%)
NEXT X%
PRINT S

REM Flood fills of a 2,000 x 2,000 area, ten times in turn red and blue, then one of a maze of
REM lines; a checksum of pixels.
DIM I%, S, X%
PICTURE 1
WIDTH 1, 2000
HEIGHT 1, 2000
2D_TARGET_IS 1
FOR I% = 1 TO 10
  IF MOD(I%, 2) = 1 THEN 2D_FLOOD 1000, 1000, 255, 0, 0
  IF MOD(I%, 2) = 0 THEN 2D_FLOOD 1000, 1000, 0, 0, 255
NEXT I%
FOR I% = 1 TO 199
  2D_LINE I% * 10, MOD(I%, 2) * 20, I% * 10, 1980 + MOD(I%, 2) * 20
NEXT I%
2D_FLOOD 5, 5, 0, 255, 0
FOR X% = 0 TO 1999
  S = S + COLOR_PIXEL_GREEN(1, X%, 1000) + COLOR_PIXEL_BLUE(1, X%, 1000)
NEXT X%
PRINT S

REM Bar chart: the rainfall of each month, read from DATA lines, drawn as bars on the main
REM window, each with its value above it and its month below, between two axes.
REM   velmora barchart.bas
DIM I%, N%, X%, H%, MONTH$, MM, MOST
CAPTION 0, "Rainfall"
WIDTH 0, 460
HEIGHT 0, 300
COLOR 0, 255, 255, 255
' The tallest bar is 180 pixels high.
N% = 0
MOST = 0
REPEAT
  READ MONTH$
  READ MM
  IF MONTH$ <> "END"
    N% = N% + 1
    IF MM > MOST THEN MOST = MM
  END_IF
UNTIL MONTH$ = "END"
RESTORE
2D_PEN_COLOR 0, 0, 0
2D_LINE 40, 20, 40, 231
2D_LINE 40, 230, 440, 230
FOR I% = 1 TO N%
  READ MONTH$
  READ MM
  X% = 50 + (I% - 1) * 32
  H% = INT(MM * 180 / MOST + 0.5)
  ' Blue bars, the wettest month red; the texts on the window's white, with no brush.
  2D_FILL_ON
  2D_FILL_COLOR 70, 110, 200
  IF MM = MOST THEN 2D_FILL_COLOR 200, 60, 60
  2D_RECTANGLE X%, 230 - H%, X% + 24, 231
  2D_FILL_OFF
  PRINT_LOCATE X% + 3, 212 - H%
  PRINT MM
  PRINT_LOCATE X% + 1, 236
  PRINT LEFT$(MONTH$, 3)
NEXT I%
PRINT_LOCATE 50, 260
PRINT "Rainfall in millimetres, wettest month in red"
END

DATA "January", 58, "February", 45, "March", 41, "April", 43, "May", 52, "June", 47
DATA "July", 50, "August", 55, "September", 49, "October", 62, "November", 64, "December", 60
DATA "END", 0

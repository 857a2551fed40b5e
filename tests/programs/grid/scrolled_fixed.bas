' The fixed row and column stay in place while the other cells scroll: what lies at a pixel
' of the grid (GRID_Y_TO_ROW, GRID_X_TO_COLUMN) shows it, and a click on a fixed cell of the
' scrolled grid leaves the chosen cell as it was.
DIM R%, C%
LABEL REPORT
GRID 1
WIDTH 1, 300
HEIGHT 1, 150
GRID_ROW 1, 30
GRID_COLUMN 1, 10
FOR R% = 1 TO 30
  FOR C% = 1 TO 10
    GRID_WRITE 1, R%, C%, STR$(R%) + "," + STR$(C%)
  NEXT C%
NEXT R%
BUTTON 2
TOP 2, 200
ON_CLICK 2, REPORT
END

REPORT:
  PRINT "chosen "; GRID_ROW(1); ","; GRID_COLUMN(1);
  PRINT "; rows at y 10, 30: "; GRID_Y_TO_ROW(1, 10); " "; GRID_Y_TO_ROW(1, 30);
  PRINT "; columns at x 10, 70: "; GRID_X_TO_COLUMN(1, 10); " "; GRID_X_TO_COLUMN(1, 70)
RETURN

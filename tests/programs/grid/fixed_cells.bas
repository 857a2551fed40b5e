' Neither the mouse nor the arrow keys select a fixed cell; the selected cell leaves the
' headers when they grow over it.
LABEL CLICKED, KEYED
GRID 1
GRID_ROW_FIXED 1,2
PRINT "after fixing two rows: ";GRID_ROW(1);",";GRID_COLUMN(1)
ON_CLICK 1,CLICKED
ON_KEY_UP 1,KEYED
END
CLICKED:
  PRINT "click: ";GRID_ROW(1);",";GRID_COLUMN(1)
RETURN
KEYED:
  PRINT "key: ";GRID_ROW(1);",";GRID_COLUMN(1)
RETURN

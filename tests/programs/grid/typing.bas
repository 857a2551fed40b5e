' A person selects a cell with the mouse and types into it; the program reads the text back.
' The fixed header cells do not take typing.
LABEL CLICKED
GRID 1
GRID_WRITE 1,1,2,"head"
ON_CLICK 1,CLICKED
END
CLICKED:
  PRINT "cell ";GRID_ROW(1);",";GRID_COLUMN(1);" [";GRID_READ$(1,3,2);"] [";GRID_READ$(1,1,2);"]"
RETURN

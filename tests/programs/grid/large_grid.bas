' A grid of 10,000 rows and 100 columns: its last cell is written and read, rows and columns
' go in and out at its start, and the whole grid is saved and loaded into another.
GRID 1
GRID_ROW 1, 10000
GRID_COLUMN 1, 100
GRID_ROW_HEIGHT 1, 20
GRID_WRITE 1, 10000, 100, "last"
GRID_WRITE 1, 2, 2, "first"
GRID_ROW_INSERT 1, 2
GRID_COLUMN_INSERT 1, 2
PRINT "[";GRID_READ$(1, 3, 3);"] [";GRID_READ$(1, 10001, 101);"]"
GRID_ROW_DELETE 1, 2
GRID_COLUMN_DELETE 1, 2
PRINT "[";GRID_READ$(1, 2, 2);"] [";GRID_READ$(1, 10000, 100);"] [";GRID_READ$(1, 10001, 100);"]"
GRID_SAVE 1, 10000, 100, "large.grd"
GRID 2
GRID_ROW 2, 10000
GRID_COLUMN 2, 100
GRID_LOAD 2, "large.grd"
PRINT "[";GRID_READ$(2, 2, 2);"] [";GRID_READ$(2, 10000, 100);"] "; GRID_ROW_HEIGHT(2)
END

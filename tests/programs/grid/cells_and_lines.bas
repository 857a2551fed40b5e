' Cells by (row, column) from 1, the counts, inserting and deleting rows and columns,
' clearing an area, and what lies beyond the grid.
DIM R, C
DIM L$
LABEL SHOW
GRID 5
GRID_ROW 5,3
GRID_COLUMN 5,4
FOR R = 1 TO 3
  FOR C = 1 TO 4
    GRID_WRITE 5,R,C,STR$(R) + "." + STR$(C)
  NEXT C
NEXT R
GOSUB SHOW
PRINT "beyond the grid: [";GRID_READ$(5,4,1);"] [";GRID_READ$(5,1,5);"] [";GRID_READ$(5,0,0);"]"
GRID_WRITE 5,4,1,"lost"
GRID_WRITE 5,99999999999,1,"lost"
GRID_ROW 5,4
PRINT "a new row is empty: [";GRID_READ$(5,4,1);"]"
GRID_ROW 5,3
GRID_ROW_INSERT 5,2
PRINT "row inserted at 2:"
GOSUB SHOW
GRID_ROW_DELETE 5,2
GRID_ROW_INSERT 5,4
PRINT "row appended at rows + 1:"
GOSUB SHOW
GRID_ROW_DELETE 5,4
GRID_COLUMN_INSERT 5,1
GRID_COLUMN_DELETE 5,3
PRINT "column inserted at 1, column 3 deleted:"
GOSUB SHOW
GRID_CLEAR 5,2,2
PRINT "area 2 x 2 cleared:"
GOSUB SHOW
GRID_CLEAR 5,100000,100000
PRINT "a larger area clears all: [";GRID_READ$(5,3,4);"]"
GRID 6
GRID_ROW 6,1
GRID_COLUMN 6,1
GRID_WRITE 6,1,1,"only"
GRID_ROW_DELETE 6,1
PRINT "the last row is emptied: [";GRID_READ$(6,1,1);"]"
GRID_ROW 6,10000
GRID_COLUMN 6,100
GRID_WRITE 6,10000,100,"corner"
PRINT "10000 x 100: ";GRID_READ$(6,10000,100)
END
SHOW:
FOR R = 1 TO 4
  L$ = ""
  FOR C = 1 TO 4
    L$ = L$ + "[" + GRID_READ$(5,R,C) + "]"
  NEXT C
  PRINT L$
NEXT R
RETURN

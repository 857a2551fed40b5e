' GRID_LOAD puts the cells of a file into rows 1 .. R and columns 1 .. C; the counts of the
' grid stay; cells beyond it are left out; LF alone also ends a line.
DIM R, C
DIM L$
GRID 5
GRID_ROW 5,3
GRID_COLUMN 5,2
GRID_WRITE 5,3,1,"stays"
GRID_LOAD 5,"two_by_three.grd"
FOR R = 1 TO 3
  L$ = ""
  FOR C = 1 TO 2
    L$ = L$ + "[" + GRID_READ$(5,R,C) + "]"
  NEXT C
  PRINT L$
NEXT R
PRINT "counts kept: ";GRID_ONE_COLUMN_WIDTH(5,3);" ";GRID_ONE_ROW_HEIGHT(5,4)
GRID_SAVE 5,2,2,"copy.grd"
GRID_LOAD 5,"lf_only.grd"
PRINT GRID_READ$(5,1,1);" ";GRID_READ$(5,1,2);" ";LEN(GRID_READ$(5,2,1))
GRID_LOAD 5,"zero.grd"
PRINT "nothing from 0 rows: ";GRID_READ$(5,1,1)
GRID_LOAD 5,"high_bytes.grd"
PRINT "8-bit and NUL: ";LEN(GRID_READ$(5,1,1));" ";ASC(GRID_READ$(5,1,1));" ";LEN(GRID_READ$(5,1,2))
FILE_OPEN_WRITE 1,"long_line.grd"
FILE_WRITELN 1,"1"
FILE_WRITELN 1,"2"
FILE_WRITELN 1,STRING$(1048576,"x")
FILE_WRITELN 1,"end"
FILE_CLOSE 1
GRID_LOAD 5,"long_line.grd"
PRINT "a line of 1 MB: ";LEN(GRID_READ$(5,1,1));" ";GRID_READ$(5,1,2)
GRID_LOAD 5,"extra_lines.grd"
PRINT "lines after the cells are ignored: ";GRID_READ$(5,1,1);" ";GRID_READ$(5,2,2)
END

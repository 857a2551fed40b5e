' A damaged grid file ends the run as an unexpected error before any cell changes.
GRID 5
GRID_WRITE 5,1,1,"kept"
GRID_LOAD 5,"truncated.grd"
PRINT "not reached"

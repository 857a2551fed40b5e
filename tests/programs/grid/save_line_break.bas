' A cell holding a line break cannot be kept by a grid file: the save is refused and the
' file already under that name stays as it was.
GRID 5
GRID_WRITE 5,2,2,"two" + CHR$(13) + CHR$(10) + "lines"
GRID_SAVE 5,1,2,"kept.grd"
PRINT "a cell without a break is saved"
GRID_SAVE 5,2,2,"kept.grd"
PRINT "not reached"

' GRID_SAVE writes the counts, then the cells of the area row by row, each line ended by
' CR LF and the texts unchanged: blanks, 8-bit characters, empty cells, cells beyond the grid.
GRID 5
GRID_WRITE 5,1,1,"a"
GRID_WRITE 5,1,2," two words "
GRID_WRITE 5,1,3,"caf" + CHR$(233)
GRID_WRITE 5,2,1,"12.5"
GRID_WRITE 5,2,3,"last"
GRID_SAVE 5,2,3,"area.grd"
GRID_SAVE 5,1,7,"beyond.grd"
GRID_WRITE 5,1,1,"again"
GRID_SAVE 5,1,1,"beyond.grd"
PRINT "saved"
END

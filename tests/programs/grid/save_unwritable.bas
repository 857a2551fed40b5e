' A grid file that cannot be written ends the run as an unexpected error.
GRID 5
GRID_SAVE 5,1,1,"no_folder/g.grd"

' A grid file that is not there ends the run as an unexpected error.
GRID 5
GRID_LOAD 5,"missing.grd"

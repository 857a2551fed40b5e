REM Scores: a grid editor for a table of players and their points. Load reads scores.grd,
REM growing the grid to the size the file gives; type into the cells (Enter ends a cell);
REM Add row makes room for one more player; Totals adds up each row; Save writes the grid
REM back to scores.grd.
REM   velmora scores.bas
DIM ROWS%, COLS%, R%, C%, SUM, T$
LABEL LOAD_FILE, SAVE_FILE, ADD_ROW, TOTALS
CAPTION 0, "Scores"
WIDTH 0, 440
HEIGHT 0, 300
GRID 1
LEFT 1, 10
TOP 1, 10
WIDTH 1, 410
HEIGHT 1, 190
ROWS% = 2
COLS% = 5
GRID_ROW 1, ROWS%
GRID_COLUMN 1, COLS%
' The first row holds the headings; the players' names can be typed into the first column.
GRID_COLUMN_FIXED 1, 0
GRID_COLUMN_WIDTH 1, 70
GRID_ONE_COLUMN_WIDTH 1, 1, 110
GRID_FIXED_COLOR 1, 220, 230, 245
GRID_WRITE 1, 1, 1, "Player"
FOR C% = 2 TO COLS% - 1
  GRID_WRITE 1, 1, C%, "Round " + STR$(C% - 1)
NEXT C%
GRID_WRITE 1, 1, COLS%, "Total"
BUTTON 2
CAPTION 2, "Load"
LEFT 2, 10
TOP 2, 215
BUTTON 3
CAPTION 3, "Save"
LEFT 3, 95
TOP 3, 215
BUTTON 4
CAPTION 4, "Add row"
LEFT 4, 180
TOP 4, 215
BUTTON 5
CAPTION 5, "Totals"
LEFT 5, 265
TOP 5, 215
ALPHA 6
LEFT 6, 10
TOP 6, 250
ON_CLICK 2, LOAD_FILE
ON_CLICK 3, SAVE_FILE
ON_CLICK 4, ADD_ROW
ON_CLICK 5, TOTALS
END

' The file gives its row and column counts on its first two lines: the grid takes them
' before the cells are read, since GRID_LOAD fills only the cells the grid has.
LOAD_FILE:
  IF FILE_EXISTS("scores.grd") = 0
    MESSAGE "There is no scores.grd yet."
    RETURN
  END_IF
  FILE_OPEN_READ 1, "scores.grd"
  FILE_READLN 1, T$
  ROWS% = VAL(T$)
  FILE_READLN 1, T$
  COLS% = VAL(T$)
  FILE_CLOSE 1
  GRID_ROW 1, ROWS%
  GRID_COLUMN 1, COLS%
  GRID_LOAD 1, "scores.grd"
RETURN

SAVE_FILE:
  GRID_SAVE 1, ROWS%, COLS%, "scores.grd"
  CAPTION 6, "Saved " + STR$(ROWS% - 1) + " players in scores.grd"
RETURN

ADD_ROW:
  ROWS% = ROWS% + 1
  GRID_ROW_INSERT 1, ROWS%
RETURN

' The last column holds the sum of the rounds before it; empty cells count nothing.
TOTALS:
  FOR R% = 2 TO ROWS%
    SUM = 0
    FOR C% = 2 TO COLS% - 1
      T$ = TRIM$(GRID_READ$(1, R%, C%))
      IF T$ <> "" THEN SUM = SUM + VAL(T$)
    NEXT C%
    IF TRIM$(GRID_READ$(1, R%, 1)) <> "" THEN GRID_WRITE 1, R%, COLS%, STR$(SUM)
  NEXT R%
RETURN

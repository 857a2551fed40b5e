' Fills a 200 x 50 grid and reads every cell back, 20 times; prints a checksum of the lengths
' and the codes of the first characters read.
DIM SUM, PASS, R, C
DIM T$
GRID 1
GRID_ROW 1,200
GRID_COLUMN 1,50
SUM = 0
FOR PASS = 1 TO 20
  FOR R = 1 TO 200
    FOR C = 1 TO 50
      GRID_WRITE 1,R,C,STR$(R * C + PASS)
    NEXT C
  NEXT R
  FOR R = 1 TO 200
    FOR C = 1 TO 50
      T$ = GRID_READ$(1,R,C)
      SUM = SUM + LEN(T$) + ASC(T$)
    NEXT C
  NEXT R
NEXT PASS
PRINT SUM
END

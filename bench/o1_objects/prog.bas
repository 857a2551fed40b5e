REM 5,000 objects created, moved and deleted, ten times over; prints a checksum.
DIM I%, R%, SUM
FOR R% = 1 TO 10
  FOR I% = 1 TO 5000
    BUTTON I%
  NEXT I%
  FOR I% = 1 TO 5000
    LEFT I%, MOD(I%, 300)
    TOP I%, MOD(I% * 7, 200)
  NEXT I%
  FOR I% = 1 TO 5000 STEP 997
    SUM = SUM + LEFT(I%) + TOP(I%)
  NEXT I%
  FOR I% = 1 TO 5000
    DELETE I%
  NEXT I%
NEXT R%
PRINT SUM + NUMBER_OBJECTS

DIM I%, N%, R
FOR I% = 1 TO 6 STEP 1.5
  N% = N% + 1
NEXT I%
PRINT N%;" ";I%
N% = 0
FOR I% = 1 TO 6 STEP 2.5
  N% = N% + 1
NEXT I%
PRINT N%;" ";I%
FOR R = 1 TO 2 STEP 0.5
  PRINT R;
NEXT R
PRINT

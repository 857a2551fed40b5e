REM 100,000 items added to a LIST with ITEM_ADD, then all read back with ITEM_READ$;
REM prints a checksum of the lengths and first letters read.
DIM I%, N%, SUM, T$
LIST 1
FOR I% = 1 TO 100000
  ITEM_ADD 1, "item " + STR$(I%)
NEXT I%
N% = COUNT(1)
FOR I% = 1 TO N%
  T$ = ITEM_READ$(1, I%)
  SUM = SUM + LEN(T$) + ASC(T$)
NEXT I%
PRINT SUM + N%

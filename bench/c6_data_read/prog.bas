REM c6 DATA tables: a header, a table of 10 region names and weights and a sales table of
REM 10 regions x 8 months, read with READ into arrays: ROUNDS times all of them from the start
REM (RESTORE), then ROUNDS times the two tables from their labels (RESTORE_LABEL), in the
REM other order; prints a checksum of the weighted sums.
DIM ROUNDS, R, I, J, NR, NM, SALES(10, 8), WEIGHT(10), REGION$(10), T, S, CHK
LABEL SALES_TABLE, REGIONS, SUMS
ROUNDS = 25000
S = 0
CHK = 0
FOR R = 1 TO ROUNDS
  RESTORE
  READ NR
  READ NM
  FOR I = 1 TO NR
    READ REGION$(I)
    READ WEIGHT(I)
  NEXT I
  FOR I = 1 TO NR
    FOR J = 1 TO NM
      READ SALES(I, J)
    NEXT J
  NEXT I
  GOSUB SUMS
NEXT R
FOR R = 1 TO ROUNDS
  RESTORE_LABEL SALES_TABLE
  FOR I = 1 TO NR
    FOR J = 1 TO NM
      READ SALES(I, J)
    NEXT J
  NEXT I
  RESTORE_LABEL REGIONS
  FOR I = 1 TO NR
    READ REGION$(I)
    READ WEIGHT(I)
  NEXT I
  GOSUB SUMS
NEXT R
PRINT S + CHK
END

REM Adds the weighted sales of every region and a mark of its name, then one sale that
REM changes with the round.
SUMS:
FOR I = 1 TO NR
  T = 0
  FOR J = 1 TO NM
    T = T + SALES(I, J) * J
  NEXT J
  S = S + T * WEIGHT(I)
  CHK = CHK + LEN(REGION$(I)) + ASC(REGION$(I))
NEXT I
S = S + SALES(MOD(R, NR) + 1, MOD(R, NM) + 1)
RETURN

DATA 10, 8

REGIONS:
DATA "north", 1.5, "south", 2, "east", 0.75, "west", 1.25, "centre", 3
DATA "harbour", 0.5, "hills", 1, "valley", 2.25, "coast", 1.75, "plain", 2.5

SALES_TABLE:
DATA 12.5, 14, 13.25, 15, 18.5, 21, 19.75, 22
DATA 8, 9.5, 7.25, 10, 11.5, 12, 13.75, 14
DATA 30, 28.5, 31.25, 33, 35.5, 34, 36.75, 38
DATA 5.5, 6, 6.25, 7, 7.5, 8, 8.75, 9
DATA 41, 42.5, 40.25, 44, 45.5, 47, 46.75, 49
DATA 2.5, 3, 3.25, 2, 4.5, 5, 4.75, 6
DATA 17, 16.5, 18.25, 19, 20.5, 22, 21.75, 23
DATA 25.5, 26, 24.25, 27, 28.5, 29, 30.75, 31
DATA 11, 12.5, 13.25, 12, 14.5, 15, 16.75, 15
DATA 9.5, 10, 11.25, 12, 10.5, 13, 14.75, 16

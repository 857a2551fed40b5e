REM Results below the least normal number show as their 15 digits, which read back as 0
REM once stored or computed with, the same through the statements of a loop, which are
REM compiled from their third run.
DIM A, I, S$
PRINT 1E-4000 / 1E940
PRINT -1E-4000 * 1E-940
PRINT 1E-4000 * 1E-940 + 1
FOR I = 1 TO 4
  A = 1E-4000 * 1E-940 * I
  PRINT A; " "; 1E-4000 * 1E-940 * I; " "; STR$(1E-4000 * 1E-940 * I)
  S$ = STR$(1E-4000 * 1E-930 / I)
  PRINT S$; " "; 1E-4000 * 1E-932 / I
NEXT I

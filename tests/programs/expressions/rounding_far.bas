REM The 15-digit rounding far from 1 and near halves, in lines that run often enough to be
REM compiled: each result rounds from the scale of the one before, which keeps changing.
DIM I, X, S, T
FOR I = 28 TO 46 STEP 3
  X = EXP(0 - I)
  T = X / 7 + X
  PRINT X; " "; T; " "; 0 - T * 3
NEXT I
REM Sums whose exact decimal value has 16 digits ending in 5: the binary value decides.
S = 1234567890
FOR I = 1 TO 12
  X = I / 64 + 0.3
  S = S + X + X
  PRINT S
NEXT I
REM Variables hold doubles: from 1E-300 to 1E300 through the same lines.
X = 3E-300
FOR I = 1 TO 8
  T = X / 7 + X
  PRINT X; " "; T
  X = X * 1E85 * 7
NEXT I
REM Within an expression, numbers reach the ends of the extended range.
FOR I = 1 TO 3
  PRINT 1E-4000 * I / 7; " "; 1E4000 / (I * 3); " "; 3.3621031431121E-4932 * I; " "; 1.18973149535723E4932 / I
NEXT I
PRINT 1E-4940 * 1; " "; 3.36210314311209E-4932 * 1
END

REM c9 printing: N report lines, each with texts, whole numbers, a fraction and a running
REM total, printed with PRINT (bench/run sends them to a scratch file); prints the total last.
DIM N, I, Q, S, W$(3)
W$(0) = "north"
W$(1) = "south"
W$(2) = "east"
W$(3) = "west"
N = 450000
S = 0
PRINT "report of ";N;" lines"
FOR I = 1 TO N
  Q = MOD(I * 13, 1000)
  S = S + Q
  PRINT "line ";I;": ";W$(MOD(I, 4));" value ";Q;" share ";Q / 8;" total ";S
NEXT I
PRINT S
END

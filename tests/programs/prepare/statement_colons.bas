DIM A, B
A=1 : B=2 : PRINT A;B
PRINT "a:b" : PRINT "c"
X1:
START: PRINT "cut"
PRINT "end" : REM PRINT "no"
PRINT "x" ' comment here

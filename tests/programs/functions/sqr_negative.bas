DIM X
X = SQR(16)
PRINT X
X = SQR(-1)
PRINT "not reached"

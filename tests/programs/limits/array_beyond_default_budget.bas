DIM A%(100000)
PRINT "100001 integers declared"
DIM B(2000000000)
PRINT "not reached"

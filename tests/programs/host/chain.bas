PRINT "first"
CHAIN "chained_second"
PRINT "not reached"

PRINT "one"
STOP
PRINT "two"
STOP
PRINT "three"

PRINT "before"
PRINT 7/0
PRINT "after"

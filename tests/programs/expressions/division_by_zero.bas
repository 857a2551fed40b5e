PRINT "start"
PRINT 7/0/2

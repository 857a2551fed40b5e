PRINT "café"

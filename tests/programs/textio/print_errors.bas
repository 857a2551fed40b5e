PRINT "ok"
PRINT "a" + 1
PRINT "never"

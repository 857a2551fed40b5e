PRINT "start"
PRINT MID$("abc", 0, 1)
PRINT "not reached"

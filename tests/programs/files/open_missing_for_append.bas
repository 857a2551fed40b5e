FILE_OPEN_APPEND 1, "nothing.txt"
PRINT "not reached"

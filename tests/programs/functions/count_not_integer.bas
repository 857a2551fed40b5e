PRINT LEFT$("abc", 2)
PRINT LEFT$("abc", 1E300)
PRINT "not reached"

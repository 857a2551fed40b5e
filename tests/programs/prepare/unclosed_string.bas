PRINT "ok"
A=1 : PRINT "abc : X=1

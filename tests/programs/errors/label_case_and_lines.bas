label x1, Last_
PRINT "ok"
x1:
Last_:
UNDECLARED:

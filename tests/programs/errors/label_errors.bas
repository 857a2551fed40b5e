LABEL A, B
PRINT "declared"
LABEL A
A:
B:

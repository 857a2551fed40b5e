' A MESSAGE whose text does not evaluate shows no box (52); a dialog function with an
' argument of the wrong type fails its expression.
DIM N
LABEL E1, E2, E3
ON_ERROR_GOTO E1
MESSAGE "a" + 1
E1:
PRINT "message: ";ERROR_NUMBER;" ";ERROR_TYPE$
ON_ERROR_GOTO E2
N = MESSAGE_INFORMATION_OK(5)
E2:
PRINT "number for a text: ";ERROR_NUMBER;" ";ERROR_TYPE$
ON_ERROR_GOTO E3
N = MESSAGE_INPUT("only", "two")
E3:
PRINT "two arguments: ";ERROR_NUMBER;" ";ERROR_TYPE$
OFF_ERROR_GOTO
MESSAGE "the only box"

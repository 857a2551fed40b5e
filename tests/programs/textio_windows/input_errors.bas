' The errors of INPUT: a malformed prompt (48) and an undeclared variable (28) before
' anything is printed or read; an answer that is no expression of the variable's type
' (29, 52) after it was read, the variable keeping its value.
DIM N, T$, A(3)
LABEL E1, E2, E3, E4, E5, E6, E7, E8, E9, E10
N = 5
T$ = "old"
ON_ERROR_GOTO E1
INPUT "Name;T$
E1:
PRINT "no closing quote: ";ERROR_NUMBER;" ";ERROR_TYPE$
ON_ERROR_GOTO E2
INPUT "Na"me";T$
E2:
PRINT "third quote: ";ERROR_NUMBER
ON_ERROR_GOTO E3
INPUT "Name" T$
E3:
PRINT "no semicolon: ";ERROR_NUMBER
ON_ERROR_GOTO E4
INPUT "a;b" T$
E4:
PRINT "quote after the semicolon: ";ERROR_NUMBER
ON_ERROR_GOTO E5
INPUT "Undeclared";NOPE
E5:
PRINT "undeclared: ";ERROR_NUMBER;" ";ERROR_TYPE$
ON_ERROR_GOTO E6
INPUT "Number";N
E6:
PRINT "bad number: ";ERROR_NUMBER;", N still ";N
ON_ERROR_GOTO E7
INPUT "Text";T$
E7:
PRINT "bad text: ";ERROR_NUMBER;", T$ still ";T$
ON_ERROR_GOTO E8
INPUT "Array";NO_ARRAY(1)
E8:
PRINT "undeclared array: ";ERROR_NUMBER
ON_ERROR_GOTO E9
INPUT "Index";A(4)
E9:
PRINT "index out of range: ";ERROR_NUMBER
ON_ERROR_GOTO E10
INPUT "No variable";
E10:
PRINT "no variable: ";ERROR_NUMBER
OFF_ERROR_GOTO
INPUT "Last";N
PRINT "N=";N

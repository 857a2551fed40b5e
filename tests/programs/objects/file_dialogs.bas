' File dialogs: the four kinds, what each proposes, FILE_NAME$ answered from standard input
' (a file chosen, an empty line or the end of input cancels, "_"), the file chosen proposed
' the next time, and the checks of each statement in their order.
LABEL E1, E2, E3, E4, E5, E6, E7, E8, E9
DIM A$
OPEN_DIALOG 1
SAVE_DIALOG 2
OPEN_DIALOG_PIC 3
SAVE_DIALOG_PIC 4
BUTTON 5
PRINT OBJECT_TYPE(1);" ";OBJECT_TYPE(2);" ";OBJECT_TYPE(3);" ";OBJECT_TYPE(4);" ";PARENT(1)
FILTER 1, "Text files|*.txt;*.bas|All files|*.*"
FILE_DIALOG 2, "notes " + CHR$(233) + ".txt"
DIR_DIALOG 2, "/tmp"
A$ = FILE_NAME$(1)
PRINT "chosen [";A$;"]"
PRINT "again [";FILE_NAME$(1);"]"
PRINT "saved as [";FILE_NAME$(2);"]"
PRINT "picture [";FILE_NAME$(3);"]"
PRINT "picture [";FILE_NAME$(4);"]"
ON_ERROR_GOTO E1
FILE_DIALOG 1+, "x"
E1:
PRINT "E1 ";ERROR_NUMBER
ON_ERROR_GOTO E2
DIR_DIALOG 10000, "x"
E2:
PRINT "E2 ";ERROR_NUMBER
ON_ERROR_GOTO E3
FILE_DIALOG 9, LEFT$("a")
E3:
PRINT "E3 ";ERROR_NUMBER
ON_ERROR_GOTO E4
FILE_DIALOG 9, "x"
E4:
PRINT "E4 ";ERROR_NUMBER
ON_ERROR_GOTO E5
DIR_DIALOG 5, "x"
E5:
PRINT "E5 ";ERROR_NUMBER
ON_ERROR_GOTO E6
FILTER 9, LEFT$("a")
E6:
PRINT "E6 ";ERROR_NUMBER
ON_ERROR_GOTO E7
FILTER 1, LEFT$("a")
E7:
PRINT "E7 ";ERROR_NUMBER
ON_ERROR_GOTO E8
A$ = FILE_NAME$(5)
E8:
PRINT "E8 ";ERROR_NUMBER
DELETE 1
ON_ERROR_GOTO E9
A$ = FILE_NAME$(1)
E9:
PRINT "E9 ";ERROR_NUMBER

' A file larger than the memory budget admits as lines is refused with error 99; the
' list keeps what it held.
DIM I%, A$
LABEL TRAP
LIST 1
ITEM_ADD 1, "kept"
A$ = STRING$(999999, "x")
FILE_OPEN_WRITE 1, "big.txt"
FOR I% = 1 TO 40
  FILE_WRITELN 1, A$
NEXT I%
FILE_CLOSE 1
A$ = ""
ON_ERROR_GOTO TRAP
FILE_LOAD 1, "big.txt"
PRINT "loaded "; COUNT(1)
END
TRAP:
PRINT ERROR_NUMBER; " "; ERROR_TYPE$; ", the list holds "; COUNT(1); ": "; ITEM_READ$(1, 1)

' PRINT_TARGET_IS checks the number, the object and its kind in that order; a refused
' target leaves the current one in place. DELETE refuses the print target.
DIM I%, N, K$, R$
LABEL REFUSED, NEXT_CASE, BAD_EXPRESSION, NOT_TAKEN, NOT_DELETED
MEMO 1
BUTTON 2
MEMO_RICH 3
TIMER 4
ALPHA 5
GRID 6
ALPHA 7
DELETE 7
PRINT_TARGET_IS 1
ON_ERROR_GOTO REFUSED
FOR I% = 1 TO 9
  READ N
  READ K$
  R$ = "taken"
  PRINT_TARGET_IS N
  NEXT_CASE:
  PRINT_TARGET_IS 0
  PRINT K$;" ";N;": ";R$
  PRINT_TARGET_IS 1
NEXT I%
GOTO BAD_EXPRESSION

REFUSED:
R$ = STR$(ERROR_NUMBER) + " " + ERROR_TYPE$ + ", target still " + STR$(NUMBER_PRINT_TARGET)
GOTO NEXT_CASE

DATA 0 - 1, "below the range", 10000, "above the range", 7, "deleted"
DATA 2, "button", 3, "rich memo", 4, "timer", 5, "label", 6, "grid", 0, "main window"

BAD_EXPRESSION:
ON_ERROR_GOTO NOT_TAKEN
PRINT_TARGET_IS 1 +
NOT_TAKEN:
PRINT_TARGET_IS 0
PRINT "expression: ";ERROR_NUMBER;" ";ERROR_TYPE$
PRINT_TARGET_IS 1
ON_ERROR_GOTO NOT_DELETED
DELETE 1
NOT_DELETED:
PRINT_TARGET_IS 0
PRINT "delete: ";ERROR_NUMBER;" ";ERROR_TYPE$;", exists ";OBJECT_EXISTS(1)
OFF_ERROR_GOTO
DELETE 1
PRINT "deleted once no longer the target: ";OBJECT_EXISTS(1)

' A target deleted with its form takes nothing; an object of another kind made under its
' number takes nothing either, a new object of the same kind takes the text again.
FORM 8
COMMAND_TARGET_IS 8
MEMO 9
COMMAND_TARGET_IS 0
PRINT_TARGET_IS 9
DELETE 8
PRINT "into nothing"
N = NUMBER_PRINT_TARGET
FORM 10
COMMAND_TARGET_IS 10
EDIT 9
PRINT "not for the edit"
R$ = TEXT$(9)
COMMAND_TARGET_IS 0
DELETE 10
MEMO 9
PRINT "into the new memo"
PRINT_TARGET_IS 0
PRINT "target after its form went: ";N;", edit [";R$;"], memo [";TEXT$(9);"]"

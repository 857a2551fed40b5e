' INPUT from an EDIT or a COMBO takes its text at once, without waiting and without the
' keyboard; a FORM source gives no answer; INPUT_SOURCE_IS checks the number, the object and
' its kind, and a refused source leaves the current one.
DIM N, A$, I%, R$
LABEL REFUSED, NEXT_CASE, BACK
EDIT 1
COMBO 2
FORM 3
MEMO 4
BUTTON 5
BUTTON 6
DELETE 6
N = 1
TEXT 1, "6*7"
INPUT_SOURCE_IS 1
PRINT "source ";NUMBER_INPUT_SOURCE
INPUT_REDO_ON
INPUT N
PRINT "from the edit ";N
INPUT "Prompt";N
PRINT " stays on the line, N=";N
TEXT 1, ""
INPUT N
PRINT "empty edit, N still ";N
TEXT 1, CHR$(34) + "Ada" + CHR$(34)
INPUT A$
PRINT "text ";A$
PRINT "edit keeps ";TEXT$(1)
PRINT_TARGET_IS 2
PRINT "5*5"
PRINT "1"
PRINT_TARGET_IS 0
INPUT_SOURCE_IS 2
INPUT N
PRINT "from the combo ";N;" (";TEXT$(2);")"
INPUT_SOURCE_IS 3
INPUT N
PRINT "from a form nothing, N still ";N;", source ";NUMBER_INPUT_SOURCE
INPUT_REDO_OFF

ON_ERROR_GOTO REFUSED
FOR I% = 1 TO 5
  READ N
  READ R$
  INPUT_SOURCE_IS N
  R$ = R$ + " taken"
  NEXT_CASE:
  PRINT R$;", source ";NUMBER_INPUT_SOURCE
  INPUT_SOURCE_IS 1
NEXT I%
GOTO BACK
REFUSED:
R$ = R$ + " " + STR$(ERROR_NUMBER) + " " + ERROR_TYPE$
GOTO NEXT_CASE
DATA 4, "memo", 5, "button", 6, "deleted", 10000, "out of range", 0 - 1, "negative"

BACK:
OFF_ERROR_GOTO
TEXT 1, "12"
DELETE 1
PRINT "source deleted: ";OBJECT_EXISTS(1)
N = 3
INPUT N
PRINT "N still ";N
MEMO 1
TEXT 1, "7"
INPUT N
PRINT "a memo in its place gives nothing either, N still ";N;", source ";NUMBER_INPUT_SOURCE
INPUT_SOURCE_IS 0
PRINT "keyboard, source ";NUMBER_INPUT_SOURCE
INPUT N
PRINT "from the keyboard ";N

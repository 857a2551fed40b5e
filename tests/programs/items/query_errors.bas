' The failures of the item and text queries, one case a line of the table below, each
' trapped: the case number, then the message of the failing function, or the result. Range,
' existence and kind of the object come first, then the other arguments.
DIM K%, R$
LABEL NEXT_CASE, TRAP
LIST 1
EDIT 2
DLIST 3
BUTTON 4
CONTAINER_OPTION 5
ITEM_ADD 1, "a"
ITEM_ADD 3, "b"
TEXT 2, "abc"
NEXT_CASE:
K% = K% + 1
R$ = ""
ON_ERROR_GOTO TRAP
IF K% = 1 THEN R$ = STR$(COUNT(36))
IF K% = 2 THEN R$ = STR$(COUNT(30))
IF K% = 3 THEN R$ = STR$(COUNT(2))
IF K% = 4 THEN R$ = STR$(COUNT(0))
IF K% = 5 THEN R$ = STR$(ITEM_INDEX(3))
IF K% = 6 THEN R$ = STR$(ITEM_INDEX(5))
IF K% = 7 THEN R$ = ITEM_INDEX$(3)
IF K% = 8 THEN R$ = ITEM_INDEX$(1)
IF K% = 9 THEN R$ = ITEM_READ$(1, 0)
IF K% = 10 THEN R$ = ITEM_READ$(1, 2)
IF K% = 11 THEN R$ = ITEM_READ$(1, 0-99999)
IF K% = 12 THEN R$ = ITEM_READ$(4, 1)
IF K% = 13 THEN R$ = ITEM_READ$(30, 0)
IF K% = 14 THEN R$ = ITEM_READ$(3, 1)
IF K% = 15 THEN R$ = SELECT_READ$(1)
IF K% = 16 THEN R$ = SELECT_READ$(2)
IF K% = 17 THEN R$ = STR$(CARET_POSITION(3))
IF K% = 18 THEN R$ = STR$(CARET_X_POSITION(0))
IF K% = 19 THEN R$ = STR$(CARET_Y_POSITION(2))
IF K% = 20 THEN R$ = STR$(FIND("b", 2, 0))
IF K% = 21 THEN R$ = STR$(FIND("b", 1, 1))
IF K% = 22 THEN R$ = STR$(FIND("b", 30, 0))
IF K% = 23 THEN R$ = STR$(FIND("b", 2, 1.5))
IF K% = 24 THEN R$ = STR$(REPLACE("b", "x", 2, 0.5))
IF K% = 25 THEN R$ = STR$(REPLACE("b", "x", 3, 1))
IF K% = 26 THEN R$ = STR$(REPLACE("b", "x", 2, 99999999999)) + " " + TEXT$(2)
IF K% = 27 THEN R$ = STR$(REPLACE("b", "x", 2, 1)) + " " + TEXT$(2)
IF K% = 28 THEN END
PRINT K%; " ["; R$; "]"
GOTO NEXT_CASE
TRAP:
PRINT K%; " "; ERROR_NUMBER; " "; ERROR_TYPE$
GOTO NEXT_CASE

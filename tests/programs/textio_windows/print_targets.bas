' PRINT on each kind of target: the canvases (main window, FORM, PICTURE) draw and echo
' the text, an EDIT takes it as its whole text, a MEMO a line, a LIST or COMBO an item.
DIM T$, C$
EDIT 1
MEMO 2
LIST 3
COMBO 4
FORM 5
PICTURE 6
PRINT "main window ";NUMBER_PRINT_TARGET
PRINT_TARGET_IS 1
PRINT "first"
PRINT "second";
PRINT_TARGET_IS 2
PRINT "line 1"
PRINT "line ";2;
PRINT "line 3"
PRINT
PRINT 1/4;"-";"x"
PRINT_TARGET_IS 3
PRINT "apples"
PRINT "pears";
PRINT_TARGET_IS 4
PRINT "red"
PRINT "green"
PRINT_TARGET_IS 5
PRINT "on the form, target ";NUMBER_PRINT_TARGET;" ";
PRINT "and on"
PRINT_TARGET_IS 6
PRINT "on the picture";
PRINT " still"
PRINT_TARGET_IS 0
PRINT "edit [";TEXT$(1);"]"
' The memo's lines one by one, and its text as they are joined by CR LF. No loop here: a
' loop's test would let the user actions in, and they must wait for the end.
C$ = CHR$(13) + CHR$(10)
T$ = ITEM_READ$(2, 1) + C$ + ITEM_READ$(2, 2) + C$ + ITEM_READ$(2, 3) + C$
T$ = T$ + ITEM_READ$(2, 4) + C$ + ITEM_READ$(2, 5)
PRINT "memo [";ITEM_READ$(2, 1);"|";ITEM_READ$(2, 2);"|";ITEM_READ$(2, 3);"|";
PRINT ITEM_READ$(2, 4);"|";ITEM_READ$(2, 5);"] ";COUNT(2);" lines"
IF TEXT$(2) = T$ THEN PRINT "memo text joined by CR LF"
PRINT "target back to ";NUMBER_PRINT_TARGET
END

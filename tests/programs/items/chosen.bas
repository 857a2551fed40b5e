' What a person picks in a LIST and a COMBO (select N I) and the menu items they choose
' (menu N), read back through ITEM_INDEX, ITEM_INDEX$ and CHECKED_MENU. Choosing an item does
' not change its mark: the handler does, with MARK_ON and MARK_OFF.
DIM I%
LABEL REPORT, TOGGLE
LIST 1
COMBO 2
TOP 2, 110
BUTTON 3
TOP 3, 140
CAPTION 3, "Report"
FOR I% = 1 TO 4
  ITEM_ADD 1, "list item " + STR$(I%)
  ITEM_ADD 2, "combo item " + STR$(I%)
NEXT I%
MAIN_MENU 4
SUB_MENU 5
CAPTION 5, "View"
PARENT 5, 4
FOR I% = 6 TO 8
  SUB_MENU I%
  CAPTION I%, "Option " + STR$(I%)
  PARENT I%, 5
  ON_CLICK I%, TOGGLE
NEXT I%
DLIST 9
MARK_ON 6
ON_CLICK 3, REPORT
CHECKED_MENU 5, 9
PRINT "checked at first: "; COUNT(9); " item, "; ITEM_READ$(9, 1)
END

REPORT:
  PRINT "list: "; ITEM_INDEX(1); " ["; ITEM_INDEX$(1); "], combo: "; ITEM_INDEX(2); " ["; ITEM_INDEX$(2); "] "; TEXT$(2)
RETURN

TOGGLE:
  I% = NUMBER_CLICK
  PRINT "chosen "; I%; ", marked "; CHECKED(I%);
  IF CHECKED(I%) = 1
    MARK_OFF I%
  ELSE
    MARK_ON I%
  END_IF
  CHECKED_MENU 5, 9
  PRINT ", now "; CHECKED(I%); "; checked:";
  FOR I% = 1 TO COUNT(9)
    IF COUNT(9) > 0 THEN PRINT " "; ITEM_READ$(9, I%);
  NEXT I%
  PRINT
RETURN

' CONTENT_COPY copies a text into a text object and items into a list, in place of what was
' there (a sorted destination sorts them); FONT_NAMES_ADD adds the names of the installed
' fonts, FONT_NAMES_LOAD puts them in place of the items. The scroll-bar statements and
' DROP_DOWN change nothing a program reads.
DIM I%, FOUND%
EDIT 1
EDIT 2
COMBO 3
MEMO 4
MEMO_RICH 5
LIST 6
LIST 7
DLIST 8
MAIN_MENU_POP 9
TEXT 1, "from the edit"
CONTENT_COPY 1, 2
CONTENT_COPY 1, 3
PRINT "edit ["; TEXT$(2); "], combo ["; TEXT$(3); "]"
TEXT 4, "first" + CHR$(13) + CHR$(10) + "second"
CONTENT_COPY 4, 5
PRINT "memo_rich: "; COUNT(5); " lines, ["; ITEM_READ$(5, 2); "]"
ITEM_ADD 5, "third"
CONTENT_COPY 5, 4
PRINT "memo: "; COUNT(4); " lines, ["; ITEM_READ$(4, 3); "]"
ITEM_ADD 6, "pear"
ITEM_ADD 6, "apple"
ITEM_ADD 7, "old"
CONTENT_COPY 6, 7
PRINT "list: "; COUNT(7); " items, ["; ITEM_READ$(7, 1); "]"
SORT_ON 8
CONTENT_COPY 6, 8
PRINT "sorted dlist: "; COUNT(8); " items, ["; ITEM_READ$(8, 1); "] ["; ITEM_READ$(8, 2); "]"
CLEAR 7
ITEM_ADD 8, "cherry"
CONTENT_COPY 8, 7
PRINT "list from the dlist: "; ITEM_READ$(7, 1); " "; ITEM_READ$(7, 2); " "; ITEM_READ$(7, 3)

FONT_NAMES_LOAD 8
FOR I% = 1 TO COUNT(8)
  IF ITEM_READ$(8, I%) = "DejaVu Sans" THEN FOUND% = 1
NEXT I%
PRINT "DejaVu Sans among the fonts: "; FOUND%
FONT_NAMES_ADD 7
IF COUNT(7) = COUNT(8) + 3 THEN PRINT "list: its 3 items, then the fonts; third: "; ITEM_READ$(7, 3)
FONT_NAMES_LOAD 7
IF COUNT(7) = COUNT(8) THEN PRINT "list: the fonts alone"
FONT_NAMES_LOAD 4
IF COUNT(4) = COUNT(8) THEN PRINT "memo: a line a font"

BAR_NONE 4
BAR_HORIZONTAL 4
BAR_VERTICAL 5
BAR_BOTH 5
DROP_DOWN 3
DROP_DOWN 9
PRINT "done"
END

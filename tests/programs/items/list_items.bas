' The items of a LIST, a COMBO and a DLIST, numbered from 1: added, inserted before an item
' and after the last one, deleted, selected and read back through COUNT, ITEM_READ$,
' ITEM_INDEX and ITEM_INDEX$, then emptied by CLEAR. Items keep every byte, NUL included.
DIM K%, I%, T$, R$

LIST 1
COMBO 2
DLIST 3
FOR K% = 1 TO 3
  PRINT "object "; K%; ", kind "; OBJECT_TYPE(K%)
  SHOW_ITEMS(K%)
  ITEM_ADD K%, "beta"
  ITEM_ADD K%, "delta"
  ITEM_INSERT K%, 1, "alpha"
  ITEM_INSERT K%, 3, "gamma"
  ITEM_INSERT K%, COUNT(K%) + 1, "epsilon"
  ITEM_ADD K%, ""
  SHOW_ITEMS(K%)
  ITEM_DELETE K%, 1
  ITEM_DELETE K%, COUNT(K%)
  SHOW_ITEMS(K%)
  IF K% < 3
    PRINT "selected before: "; ITEM_INDEX(K%); " ["; ITEM_INDEX$(K%); "]"
    ITEM_SELECT K%, 3
    PRINT "selected: "; ITEM_INDEX(K%); " ["; ITEM_INDEX$(K%); "]"
    ITEM_SELECT K%, COUNT(K%)
    PRINT "last selected: "; ITEM_INDEX(K%); " ["; ITEM_INDEX$(K%); "]"
  END_IF
  CLEAR K%
  SHOW_ITEMS(K%)
NEXT K%

' A text with line ends stays one item; bytes 128 to 255 and NUL come back unchanged.
T$ = "two" + CHR$(13) + CHR$(10) + "lines"
FOR I% = 0 TO 255
  T$ = T$ + CHR$(I%)
NEXT I%
FOR K% = 1 TO 3
  ITEM_ADD K%, T$
  R$ = "differs"
  IF ITEM_READ$(K%, 1) = T$ THEN R$ = "the same"
  PRINT "object "; K%; ": "; COUNT(K%); " item of "; LEN(ITEM_READ$(K%, 1)); " bytes, "; R$
NEXT K%

' A COMBO emptied by CLEAR loses the text of its field too.
TEXT 2, "typed"
CLEAR 2
PRINT "combo text after CLEAR: ["; TEXT$(2); "]"
END

SUB SHOW_ITEMS(N%)
  DIM_LOCAL I%, L$
  L$ = STR$(COUNT(N%)) + " items:"
  WHILE I% < COUNT(N%)
    I% = I% + 1
    L$ = L$ + " [" + ITEM_READ$(N%, I%) + "]"
  END_WHILE
  PRINT L$
END_SUB

' SORT puts the items of a LIST, a COMBO or a DLIST in order once: letters without regard to
' case (accented letters too), then byte by byte. SORT_ON keeps them in order: later items,
' inserted ones and printed ones go to their place, after the items equal to them; SORT_OFF
' and SORT stop that. 100,000 items sort as well.
DIM K%, I%, N%, BAD%, A$, B$
LIST 1
COMBO 2
DLIST 3
FOR K% = 1 TO 3
  CLEAR K%
  RESTORE
  FOR I% = 1 TO 9
    READ A$
    ITEM_ADD K%, A$
  NEXT I%
  SORT K%
  SHOW_ITEMS(K%)
  ITEM_ADD K%, "Apple"
  PRINT "after SORT, added last: ["; ITEM_READ$(K%, COUNT(K%)); "]"
  SORT_ON K%
  ITEM_ADD K%, "apple"
  ITEM_ADD K%, "b"
  ITEM_INSERT K%, 1, "zulu"
  ITEM_ADD K%, ""
  SHOW_ITEMS(K%)
  SORT_OFF K%
  ITEM_ADD K%, "aaa"
  PRINT "after SORT_OFF, added last: ["; ITEM_READ$(K%, COUNT(K%)); "]"
NEXT K%
DATA "pear", "Banana", "apple", "éclair", "Zebra", "10", "9", "PEAR", "eclair"

' PRINT into a sorted list puts the line at its place too.
SORT_ON 1
PRINT_TARGET_IS 1
PRINT "Cherry"
PRINT_TARGET_IS 0
SHOW_ITEMS(1)

' 100,000 items in reverse order, sorted, then checked one by one.
CLEAR 3
FOR I% = 100000 TO 1 STEP -1
  ITEM_ADD 3, RIGHT$("00000" + STR$(I%), 6)
NEXT I%
SORT 3
N% = COUNT(3)
FOR I% = 1 TO N%
  IF VAL(ITEM_READ$(3, I%)) <> I% THEN BAD% = BAD% + 1
NEXT I%
PRINT N%; " items, first "; ITEM_READ$(3, 1); ", last "; ITEM_READ$(3, N%); ", out of order: "; BAD%
END

SUB SHOW_ITEMS(N%)
  DIM_LOCAL I%, L$
  WHILE I% < COUNT(N%)
    I% = I% + 1
    L$ = L$ + " [" + ITEM_READ$(N%, I%) + "]"
  END_WHILE
  PRINT "object "; N%; ":"; L$
END_SUB

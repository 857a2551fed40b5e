' FILE_LOAD, FILE_ADD and FILE_SAVE on the text and list kinds. fruit.txt ends its lines with
' CR LF, LF and CR, holds an empty line and has no end after its last one.
DIM I%, K%
LABEL SHOW_ITEMS
MEMO 1
LIST 2
COMBO 3
DLIST 4
MEMO_RICH 5
LIST 6
FOR K% = 1 TO 5
  FILE_LOAD K%, "fruit.txt"
  GOSUB SHOW_ITEMS
NEXT K%
' Loading replaces what was there; adding appends.
ITEM_ADD 2, "gone"
FILE_LOAD 2, "more.txt"
FILE_ADD 2, "fruit.txt"
K% = 2 : GOSUB SHOW_ITEMS
FILE_ADD 1, "more.txt"
K% = 1 : GOSUB SHOW_ITEMS
' A sorted list puts each added line at its place.
SORT_ON 6
FILE_ADD 6, "fruit.txt"
FILE_ADD 6, "more.txt"
K% = 6 : GOSUB SHOW_ITEMS
' Every byte comes through: NUL, and those above 127.
FILE_LOAD 4, "bytes.bin"
PRINT COUNT(4); " lines of "; LEN(ITEM_READ$(4, 1)); ", "; LEN(ITEM_READ$(4, 2)); ", ";
PRINT LEN(ITEM_READ$(4, 3)); " bytes; "; ASC(MID$(ITEM_READ$(4, 1), 2, 1)); " ";
PRINT ASC(ITEM_READ$(4, 2)); " "; ASC(ITEM_READ$(4, 3))
FILE_SAVE 4, "bytes_again.bin"
' An empty file empties the object.
FILE_SAVE 6, "sorted.txt"
CLEAR 6
FILE_SAVE 6, "empty.txt"
FILE_LOAD 1, "empty.txt"
PRINT "after the empty file: "; COUNT(1)
FILE_SAVE 3, "combo.txt"
FILE_SAVE 5, "rich.txt"
END

SHOW_ITEMS:
PRINT K%; ":"; COUNT(K%);
FOR I% = 1 TO COUNT(K%)
  PRINT " ["; ITEM_READ$(K%, I%); "]";
NEXT I%
PRINT
RETURN

' The clipboard of objects: a memo copies, cuts and pastes its selected text, a list adds the
' clipboard's text as an item, pictures and images copy and paste whole images.
MEMO 1
LIST 2
PICTURE 3
IMAGE 4
TEXT 1, "alpha beta gamma"
SELECT_TEXT 1, 6, 4
CLIPBOARD_COPY 1
PRINT "copied ["; CLIPBOARD_STRING_PASTE$; "], memo ["; TEXT$(1); "]"
SELECT_TEXT 1, 10, 6
CLIPBOARD_CUT 1
PRINT "cut ["; CLIPBOARD_STRING_PASTE$; "], memo ["; TEXT$(1); "]"
' A paste goes in at the caret, or over the selection.
CARET_POSITION 1, 0
CLIPBOARD_PASTE 1
PRINT "pasted at the start ["; TEXT$(1); "]"
SELECT_TEXT 1, 1, 5
CLIPBOARD_STRING_COPY "BETA"
CLIPBOARD_PASTE 1
PRINT "pasted over the selection ["; TEXT$(1); "]"
CLIPBOARD_PASTE 2
CLIPBOARD_STRING_COPY "two words"
CLIPBOARD_PASTE 2
PRINT "list: "; COUNT(2); " items, ["; ITEM_READ$(2, 1); "] ["; ITEM_READ$(2, 2); "]"
' An empty clipboard adds no item.
CLIPBOARD_STRING_COPY ""
CLIPBOARD_PASTE 2
PRINT "list after an empty clipboard: "; COUNT(2)
' A picture pasted while the clipboard holds only text stays as it was.
FILE_LOAD 3, "tiles.bmp"
CLIPBOARD_STRING_COPY "only text"
CLIPBOARD_PASTE 3
FILE_SAVE 3, "kept.bmp"
' The picture copied is the image pasted.
CLIPBOARD_COPY 3
CLIPBOARD_PASTE 4
FILE_SAVE 4, "pasted.bmp"
END

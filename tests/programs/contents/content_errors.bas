' The errors of FILE_LOAD, FILE_ADD, FILE_SAVE and the clipboard statements, each trapped:
' the case number, then the error number and message, or "ok". The object number comes
' first (46, 47), then the file name (52), existence (51), the kind (50, the main window
' too), then the file (140, 99, 105).
DIM K%
LABEL NEXT_CASE, TRAP, DONE
MEMO 1
PICTURE 2
IMAGE 3
BUTTON 4
LIST 5
BUTTON_PICTURE 6
EDIT 7
ITEM_ADD 5, "stays"
NEXT_CASE:
K% = K% + 1
ON_ERROR_GOTO TRAP
IF K% = 1 THEN FILE_LOAD 1+, "fruit.txt"
IF K% = 2 THEN FILE_LOAD 36, "fruit.txt"
IF K% = 3 THEN FILE_LOAD 30, 1+
IF K% = 4 THEN FILE_LOAD 30, "fruit.txt"
IF K% = 5 THEN FILE_LOAD 4, "fruit.txt"
IF K% = 6 THEN FILE_LOAD 0, "fruit.txt"
IF K% = 7 THEN FILE_LOAD 7, "fruit.txt"
IF K% = 8 THEN FILE_LOAD 5, "missing.txt"
IF K% = 9 THEN FILE_LOAD 5, "a_folder"
IF K% = 10 THEN FILE_LOAD 2, "tiles.png"
IF K% = 11 THEN FILE_LOAD 2, "photo.jpeg"
IF K% = 12 THEN FILE_LOAD 2, "photo.bmp"
IF K% = 13 THEN FILE_LOAD 2, "not_an_image.bmp"
IF K% = 14 THEN FILE_LOAD 3, "fruit.txt"
IF K% = 15 THEN FILE_LOAD 6, "missing.bmp"
IF K% = 16 THEN FILE_ADD 2, "fruit.txt"
IF K% = 17 THEN FILE_ADD 5, "missing.txt"
IF K% = 18 THEN FILE_ADD 0, "fruit.txt"
IF K% = 19 THEN FILE_ADD 5
IF K% = 20 THEN FILE_SAVE 6, "glyph.bmp"
IF K% = 21 THEN FILE_SAVE 5, "no_such_folder/list.txt"
IF K% = 22 THEN FILE_SAVE 5, "a_folder"
IF K% = 23 THEN FILE_SAVE 3, "never_loaded.bmp"
IF K% = 24 THEN FILE_SAVE 30, 1+
IF K% = 25 THEN FILE_SAVE 0-1, "x.txt"
IF K% = 26 THEN CLIPBOARD_COPY 1+
IF K% = 27 THEN CLIPBOARD_COPY 36
IF K% = 28 THEN CLIPBOARD_COPY 30
IF K% = 29 THEN CLIPBOARD_COPY 5
IF K% = 30 THEN CLIPBOARD_COPY 0
IF K% = 31 THEN CLIPBOARD_CUT 5
IF K% = 32 THEN CLIPBOARD_CUT 2
IF K% = 33 THEN CLIPBOARD_PASTE 7
IF K% = 34 THEN CLIPBOARD_PASTE 0
IF K% = 35 THEN CLIPBOARD_CUT 0
IF K% = 36 THEN GOTO DONE
PRINT K%; " ok"
GOTO NEXT_CASE
TRAP:
PRINT K%; " "; ERROR_NUMBER; " "; ERROR_TYPE$
GOTO NEXT_CASE

' What the failures left: the list, the folder and the file in it.
DONE:
PRINT "list: "; COUNT(5); " "; ITEM_READ$(5, 1)
PRINT "folder: "; DIR_EXISTS("a_folder"); ", "; FILE_EXISTS("a_folder/kept.txt")
PRINT "written: "; FILE_EXISTS("glyph.bmp"); " "; FILE_EXISTS("never_loaded.bmp"); " "; FILE_EXISTS("list.txt")
END

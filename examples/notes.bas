REM Notes: a small text editor. File opens a text file into the page and saves the page
REM under a name, through the file dialogs; Edit cuts, copies and pastes the selected text
REM through the clipboard, which other programs share.
REM   velmora notes.bas
DIM F$
LABEL OPEN_FILE, SAVE_FILE, QUIT, CUT, COPY, PASTE
CAPTION 0, "Notes"
WIDTH 0, 420
HEIGHT 0, 300
MAIN_MENU 1
SUB_MENU 2
CAPTION 2, "&File"
PARENT 2, 1
SUB_MENU 3
CAPTION 3, "&Open..."
PARENT 3, 2
SUB_MENU 4
CAPTION 4, "&Save as..."
PARENT 4, 2
SUB_MENU 5
CAPTION 5, "&Quit"
PARENT 5, 2
SUB_MENU 6
CAPTION 6, "&Edit"
PARENT 6, 1
SUB_MENU 7
CAPTION 7, "Cu&t"
PARENT 7, 6
SUB_MENU 8
CAPTION 8, "&Copy"
PARENT 8, 6
SUB_MENU 9
CAPTION 9, "&Paste"
PARENT 9, 6
MEMO 10
FULL_SPACE 10
OPEN_DIALOG 11
FILTER 11, "Text files|*.txt|All files|*"
SAVE_DIALOG 12
FILTER 12, "Text files|*.txt|All files|*"
ON_CLICK 3, OPEN_FILE
ON_CLICK 4, SAVE_FILE
ON_CLICK 5, QUIT
ON_CLICK 7, CUT
ON_CLICK 8, COPY
ON_CLICK 9, PASTE
SET_FOCUS 10
END

' A cancelled dialog gives "_": nothing is opened or saved then.
OPEN_FILE:
  F$ = FILE_NAME$(11)
  IF F$ = "_" THEN RETURN
  FILE_LOAD 10, F$
  CAPTION 0, "Notes - " + FILE_EXTRACT_NAME$(F$)
  FILE_DIALOG 12, F$
RETURN

SAVE_FILE:
  F$ = FILE_NAME$(12)
  IF F$ = "_" THEN RETURN
  FILE_SAVE 10, F$
  CAPTION 0, "Notes - " + FILE_EXTRACT_NAME$(F$)
RETURN

QUIT:
  TERMINATE
RETURN

CUT:
  CLIPBOARD_CUT 10
RETURN

COPY:
  CLIPBOARD_COPY 10
RETURN

PASTE:
  CLIPBOARD_PASTE 10
RETURN

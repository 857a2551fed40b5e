REM To-do: a list of things to do, kept in todo.txt beside the program. Type a task and press
REM Add; right-click the window for the pop-up menu that marks the chosen task done or
REM deletes it. The menu bar saves the list, sorts it, and can keep it sorted.
REM   velmora todo.bas
DIM I%, D%, T$
LABEL ADD_TASK, MARK_DONE, DELETE_TASK, SAVE_LIST, QUIT, SORT_NOW, KEEP_SORTED, SHOW_COUNT
CAPTION 0, "To-do"
WIDTH 0, 360
HEIGHT 0, 330
MAIN_MENU 1
SUB_MENU 2
CAPTION 2, "&File"
PARENT 2, 1
SUB_MENU 3
CAPTION 3, "&Save"
PARENT 3, 2
SUB_MENU 4
CAPTION 4, "&Quit"
PARENT 4, 2
SUB_MENU 5
CAPTION 5, "&List"
PARENT 5, 1
SUB_MENU 6
CAPTION 6, "Sort now"
PARENT 6, 5
SUB_MENU 7
CAPTION 7, "Keep sorted"
PARENT 7, 5
MAIN_MENU_POP 8
SUB_MENU 9
CAPTION 9, "Done"
PARENT 9, 8
SUB_MENU 10
CAPTION 10, "Delete"
PARENT 10, 8
EDIT 11
LEFT 11, 10
TOP 11, 10
WIDTH 11, 250
BUTTON 12
CAPTION 12, "Add"
LEFT 12, 270
TOP 12, 8
LIST 13
LEFT 13, 10
TOP 13, 40
WIDTH 13, 330
HEIGHT 13, 200
ALPHA 14
LEFT 14, 10
TOP 14, 250
WIDTH 14, 330
ON_CLICK 12, ADD_TASK
ON_CLICK 9, MARK_DONE
ON_CLICK 10, DELETE_TASK
ON_CLICK 3, SAVE_LIST
ON_CLICK 4, QUIT
ON_CLICK 6, SORT_NOW
ON_CLICK 7, KEEP_SORTED
IF FILE_EXISTS("todo.txt") = 1 THEN FILE_LOAD 13, "todo.txt"
GOSUB SHOW_COUNT
END

ADD_TASK:
  T$ = TRIM$(TEXT$(11))
  IF T$ <> "" THEN ITEM_ADD 13, T$
  TEXT 11, ""
  SET_FOCUS 11
  GOSUB SHOW_COUNT
RETURN

' The task chosen in the list is marked done, or deleted.
MARK_DONE:
  I% = ITEM_INDEX(13)
  IF I% = 0 THEN RETURN
  T$ = ITEM_READ$(13, I%)
  IF LEFT$(T$, 4) <> "[x] "
    ITEM_DELETE 13, I%
    ITEM_INSERT 13, I%, "[x] " + T$
  END_IF
  GOSUB SHOW_COUNT
RETURN

DELETE_TASK:
  I% = ITEM_INDEX(13)
  IF I% > 0 THEN ITEM_DELETE 13, I%
  GOSUB SHOW_COUNT
RETURN

SAVE_LIST:
  FILE_SAVE 13, "todo.txt"
  CAPTION 14, "Saved " + STR$(COUNT(13)) + " tasks in todo.txt"
RETURN

QUIT:
  TERMINATE
RETURN

SORT_NOW:
  SORT 13
RETURN

' The menu item's mark shows whether the list keeps itself sorted.
KEEP_SORTED:
  IF CHECKED(7) = 1
    MARK_OFF 7
    SORT_OFF 13
  ELSE
    MARK_ON 7
    SORT 13
    SORT_ON 13
  END_IF
RETURN

SHOW_COUNT:
  D% = 0
  FOR I% = 1 TO COUNT(13)
    IF LEFT$(ITEM_READ$(13, I%), 4) = "[x] " THEN D% = D% + 1
  NEXT I%
  CAPTION 14, STR$(COUNT(13)) + " tasks, " + STR$(D%) + " done"
RETURN

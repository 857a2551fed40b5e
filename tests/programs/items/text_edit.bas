' Selecting and editing the text of an EDIT, a COMBO, a MEMO and a MEMO_RICH: positions
' count from 0 and each line end counts 2 (CR LF), as in TEXT$. Positions past the end stop
' at the end. FIND selects what it finds, REPLACE replaces it; both count from 1.
DIM K%, CRLF$, P%
CRLF$ = CHR$(13) + CHR$(10)
EDIT 1
COMBO 2
MEMO 3
MEMO_RICH 4
FOR K% = 1 TO 4
  PRINT "object "; K%; ", kind "; OBJECT_TYPE(K%)
  IF K% < 3 THEN TEXT K%, "Hello wide world"
  IF K% > 2 THEN TEXT K%, "Hell" + CRLF$ + "wide world"
  PRINT "  caret "; CARET_POSITION(K%); ", nothing selected ["; SELECT_READ$(K%); "]"
  SELECT_TEXT K%, 6, 4
  PRINT "  selected ["; SELECT_READ$(K%); "] from "; CARET_POSITION(K%)
  SELECT_DELETE K%
  SHOW_TEXT(K%)
  TEXT_INSERT K%, 6, "big"
  SHOW_TEXT(K%)
  TEXT_INSERT K%, 1000, "!"
  TEXT_INSERT K%, 0, ">"
  SHOW_TEXT(K%)
  TEXT_DELETE K%, 1, 4
  SHOW_TEXT(K%)
  TEXT_DELETE K%, 3, 0
  TEXT_DELETE K%, 100, 5
  SHOW_TEXT(K%)
  CARET_POSITION K%, 9
  PRINT "  caret "; CARET_POSITION(K%); ", line "; CARET_Y_POSITION(K%); ", column "; CARET_X_POSITION(K%)
  CARET_POSITION K%, 99999999999
  PRINT "  caret at the end: "; CARET_POSITION(K%); ", line "; CARET_Y_POSITION(K%); ", column "; CARET_X_POSITION(K%)
  SELECT_TEXT K%, 3, 1000
  PRINT "  selected to the end ["; SELECT_READ$(K%); "]"
  P% = FIND("r", K%, 1)
  PRINT "  FIND r: "; P%; " ["; SELECT_READ$(K%); "]; again from "; P% + 1; ": "; FIND("r", K%, P% + 1); "; none: "; FIND("xyz", K%, 1); "; empty: "; FIND("", K%, 1); "; past the end: "; FIND("r", K%, 1000)
  P% = REPLACE("world", "planet", K%, 1)
  PRINT "  REPLACE: "; P%; ", again: "; REPLACE("world", "planet", K%, 1)
  SHOW_TEXT(K%)
NEXT K%

' A SPIN edits its digits the same way.
SPIN 5
POSITION 5, 1234
SELECT_TEXT 5, 1, 2
PRINT "spin: ["; SELECT_READ$(5); "] of "; TEXT$(5)
TEXT_DELETE 5, 1, 2
PRINT "spin after TEXT_DELETE: "; TEXT$(5); ", caret "; CARET_POSITION(5)
END

SUB SHOW_TEXT(N%)
  DIM_LOCAL T$
  T$ = TEXT$(N%)
  WHILE INSTR(T$, CRLF$) > 0
    T$ = LEFT$(T$, INSTR(T$, CRLF$) - 1) + "|" + MID$(T$, INSTR(T$, CRLF$) + 2, LEN(T$))
  END_WHILE
  PRINT "  text ["; T$; "], caret "; CARET_POSITION(N%)
END_SUB

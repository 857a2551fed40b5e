' The lines of a MEMO and a MEMO_RICH as items, numbered from 1: each line end of the text
' starts a line, an empty text has none, and a text with line ends adds several lines.
' ITEM_SELECT selects a line of a MEMO, its start counting each line end as CR LF; a
' MEMO_RICH accepts it and selects nothing.
DIM K%, CRLF$
CRLF$ = CHR$(13) + CHR$(10)
MEMO 1
MEMO_RICH 2
FOR K% = 1 TO 2
  PRINT "object "; K%; ", kind "; OBJECT_TYPE(K%)
  SHOW_LINES(K%)
  ITEM_ADD K%, "one"
  ITEM_ADD K%, "three"
  ITEM_INSERT K%, 2, "two"
  ITEM_INSERT K%, 4, "four"
  SHOW_LINES(K%)
  ITEM_DELETE K%, 4
  ITEM_DELETE K%, 1
  SHOW_LINES(K%)
  ITEM_ADD K%, "five" + CRLF$ + "six"
  ITEM_ADD K%, ""
  SHOW_LINES(K%)
  ITEM_DELETE K%, COUNT(K%)
  ITEM_SELECT K%, 3
  PRINT "selected ["; SELECT_READ$(K%); "] from "; CARET_POSITION(K%); ", line "; CARET_Y_POSITION(K%)
  TEXT K%, "a" + CRLF$ + CRLF$ + "b" + CRLF$
  SHOW_LINES(K%)
  CLEAR K%
  SHOW_LINES(K%)
NEXT K%
END

SUB SHOW_LINES(N%)
  DIM_LOCAL I%, L$, T$
  L$ = STR$(COUNT(N%)) + " lines:"
  WHILE I% < COUNT(N%)
    I% = I% + 1
    L$ = L$ + " [" + ITEM_READ$(N%, I%) + "]"
  END_WHILE
  T$ = TEXT$(N%)
  WHILE INSTR(T$, CRLF$) > 0
    T$ = LEFT$(T$, INSTR(T$, CRLF$) - 1) + "|" + MID$(T$, INSTR(T$, CRLF$) + 2, LEN(T$))
  END_WHILE
  PRINT L$; ", text ["; T$; "]"
END_SUB

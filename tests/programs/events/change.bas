' Change events of an EDIT: from the program's TEXT while the main program runs (a GOSUB
' entered after the statement), then from the person's typing and erasing after END.
LABEL CHANGED
PRINT "before: "; NUMBER_CHANGE
EDIT 1
ON_CHANGE 1, CHANGED
TEXT 1, "go"
PRINT "after TEXT"
END

CHANGED:
  PRINT "change "; NUMBER_CHANGE; " ["; TEXT$(1); "]"
RETURN

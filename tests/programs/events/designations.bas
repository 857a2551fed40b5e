' The designation variables name the object of the last event of their kind that found a
' label, each kind on its own: -1 in a new run, then set by a click, a double click, a change,
' keys and the showing of a form. The user event that asks for the report sets none.
LABEL H, REPORT
PRINT NUMBER_CLICK; " "; NUMBER_DOUBLE_CLICK; " "; NUMBER_CHANGE; " "; NUMBER_SHOW; " "; NUMBER_KEY_DOWN; " "; NUMBER_KEY_UP; " "; NUMBER_EVENTS
BUTTON 1
EDIT 2
EDIT 3
LIST 4
TOP 2, 40
TOP 3, 80
TOP 4, 120
FORM 5
ON_CLICK 1, H
ON_CHANGE 2, H
ON_KEY_DOWN 3, H
ON_KEY_UP 3, H
ON_DOUBLE_CLICK 4, H
ON_SHOW 5, H
ON_USER_EVENT REPORT
HIDE 5
SHOW 5
PRINT "show "; NUMBER_SHOW
END

H:
RETURN

REPORT:
  PRINT "click "; NUMBER_CLICK; " double "; NUMBER_DOUBLE_CLICK; " change "; NUMBER_CHANGE; " show "; NUMBER_SHOW; " key "; NUMBER_KEY_DOWN; " "; NUMBER_KEY_UP; " queued "; NUMBER_EVENTS
RETURN

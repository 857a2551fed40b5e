' Closing a FORM runs its ON_CLOSE handler, then the form closes; closing the main window
' without CLOSE_INACTIVE runs its handler and ends the run.
LABEL SHUT, BYE
FORM 1
ON_CLOSE 1, SHUT
ON_CLOSE 0, BYE
END

SHUT:
  PRINT "closing form "; SHOW(1)
RETURN

BYE:
  PRINT "closing the main window; form shown "; SHOW(1)
RETURN

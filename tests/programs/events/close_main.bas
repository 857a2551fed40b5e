' CLOSE_INACTIVE with ON_CLOSE 0: the main window asks the program. Answered No, the window
' stays open (the button still takes clicks); answered Yes, the handler's CLOSE_ACTIVE lets
' this very close request through and the run ends.
LABEL ASK, STILL
CLOSE_INACTIVE
ON_CLOSE 0, ASK
BUTTON 1
ON_CLICK 1, STILL
PRINT "ready"
END

ASK:
  IF MESSAGE_CONFIRMATION_YES_NO("Quit now?") = 1 THEN CLOSE_ACTIVE
  PRINT "asked"
RETURN

STILL:
  PRINT "still open"
RETURN

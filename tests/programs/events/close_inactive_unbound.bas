' CLOSE_INACTIVE alone does not keep the main window open: without ON_CLOSE 0 the window
' closes and the run ends (the click after the close is never played).
LABEL PRESSED
CLOSE_INACTIVE
BUTTON 1
ON_CLICK 1, PRESSED
PRINT "ready"
END

PRESSED:
  PRINT "clicked"
RETURN

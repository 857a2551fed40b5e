' TRIGGER_CLICK run over and over in loops: 0.4 is the main window (nothing happens), 1.4
' the button, whose handler runs each time; once the handler has taken its label away the
' statement fails with 172.
DIM I%, N%
LABEL COUNTED
BUTTON 1
ON_CLICK 1, COUNTED
FOR I% = 1 TO 10
  TRIGGER_CLICK MOD(I%, 2) + 0.4
NEXT I%
PRINT "handlers "; N%
FOR I% = 1 TO 10
  TRIGGER_CLICK 1
  PRINT "after "; I%; " handlers "; N%
NEXT I%
END

COUNTED:
  N% = N% + 1
  IF N% = 8 THEN OFF_CLICK 1
RETURN

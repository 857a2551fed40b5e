' User events from another program: before ON_USER_EVENT they are ignored; the handler reads
' USER_EVENT_WPARAM and USER_EVENT_LPARAM, which outside a user event's handler are an
' error; one arriving while the main program waits is a GOSUB, later ones are queued, and
' after OFF_USER_EVENT they are ignored again.
DIM SEEN%
LABEL USER, READY, WAIT_USER, T1, T2
ON_ERROR_GOTO T1
PRINT USER_EVENT_WPARAM
T1:
PRINT ERROR_NUMBER; " "; ERROR_TYPE$
OFF_ERROR_GOTO
ON_ERROR_GOTO T2
ON_USER_EVENT NOWHERE
T2:
PRINT ERROR_NUMBER; " "; ERROR_TYPE$
OFF_ERROR_GOTO
BUTTON 1
ON_CLICK 1, READY
WAIT_USER:
  PAUSE 10
  IF SEEN% = 0 THEN GOTO WAIT_USER
PRINT "main done"
END

READY:
  ON_USER_EVENT USER
  PRINT "bound"
RETURN

USER:
  SEEN% = SEEN% + 1
  PRINT "user "; USER_EVENT_WPARAM; " "; USER_EVENT_LPARAM
  IF SEEN% = 3 THEN OFF_USER_EVENT
RETURN

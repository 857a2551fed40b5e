' TIMER_INTERVAL takes values above 0 (79 for 0 and below); 0.4 is above 0 and rounds to an
' interval of 0, which the timer never fires: nothing can start a handler, the run ends.
LABEL TICK, T1, T2
TIMER 1
ON_TIMER 1, TICK
ON_ERROR_GOTO T1
TIMER_INTERVAL 1, 0
T1:
PRINT ERROR_NUMBER; " "; ERROR_TYPE$
ON_ERROR_GOTO T2
TIMER_INTERVAL 1, -5
T2:
PRINT ERROR_NUMBER; " "; ERROR_TYPE$
OFF_ERROR_GOTO
TIMER_INTERVAL 1, 0.4
PRINT "interval 0"
END

TICK:
  PRINT "tick"
  TIMER_OFF 1
RETURN

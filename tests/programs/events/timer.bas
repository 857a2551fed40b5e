' A TIMER with its label: the run stays alive while the timer can start the handler, and
' ends by itself once the handler has switched the timer off.
DIM N%
LABEL TICK
TIMER 1
TIMER_INTERVAL 1, 30
ON_TIMER 1, TICK
PRINT "waiting"
END

TICK:
  N% = N% + 1
  PRINT "tick "; N%
  IF N% = 3
    TIMER_OFF 1
    PRINT "off"
  END_IF
RETURN

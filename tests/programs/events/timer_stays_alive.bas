' A headless run whose TIMER keeps its label and stays enabled never ends by itself: the
' --timeout (here 1 second) ends it with status 124.
DIM N%
LABEL TICK
TIMER 1
TIMER_INTERVAL 1, 50
ON_TIMER 1, TICK
END

TICK:
  N% = N% + 1
  IF N% = 3 THEN PRINT "ticking"
RETURN

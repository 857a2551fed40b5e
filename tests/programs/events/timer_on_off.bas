' TIMER_OFF, TIMER_ON and TIMER_OFF_ALL: timer 2 starts timer 1 and stops itself; timer 1
' ticks three times and switches every timer off, among them 3, which has no ON_TIMER label
' (its ON_CLICK is accepted and never runs), and 500, numbered far past the others, which
' would first fire after its 1000 ms.
DIM N%
LABEL TICK, START, NEVER, LATE
TIMER 1
TIMER_OFF 1
TIMER_INTERVAL 1, 20
ON_TIMER 1, TICK
TIMER 2
TIMER_INTERVAL 2, 40
ON_TIMER 2, START
TIMER 3
ON_CLICK 3, NEVER
TIMER 500
ON_TIMER 500, LATE
PRINT "waiting"
END

START:
  PRINT "start"
  TIMER_OFF 2
  TIMER_ON 1
RETURN

TICK:
  N% = N% + 1
  PRINT "tick "; N%
  IF N% = 3
    TIMER_OFF_ALL
    PRINT "all off"
  END_IF
RETURN

NEVER:
  PRINT "never"
RETURN

LATE:
  PRINT "late"
RETURN

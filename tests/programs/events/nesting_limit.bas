' A click handler that raises its own click and never returns: every TRIGGER_CLICK enters
' one more handler as a GOSUB, and the 1000th pending return is structure error 27.
DIM N%
LABEL AGAIN
BUTTON 1
ON_CLICK 1, AGAIN
TRIGGER_CLICK 1
PRINT "never here"
END

AGAIN:
  N% = N% + 1
  IF N% >= 998 THEN PRINT "handler "; N%
  TRIGGER_CLICK 1
RETURN

' GOSUBs and injected handlers share the 1000 pending returns: 990 GOSUBs deep, the tenth
' nested handler is one too many.
DIM N%, M%
LABEL DEEPER, AGAIN
BUTTON 1
ON_CLICK 1, AGAIN
GOSUB DEEPER
PRINT "never here"
END

DEEPER:
  N% = N% + 1
  IF N% < 990 THEN GOSUB DEEPER
  TRIGGER_CLICK 1
RETURN

AGAIN:
  M% = M% + 1
  PRINT "handler "; M%
  TRIGGER_CLICK 1
RETURN

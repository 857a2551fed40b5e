' While the main program runs, an event's handler is a GOSUB entered after the statement
' that let the event through (here the PAUSE of a loop inside a subroutine); its RETURN
' goes back into the loop, and the subroutine's own RETURN still finds its caller. Once the
' main program has ended with END, handlers are queued and each runs on its own. (Only the
' PAUSE lets the person act: the third click cannot come before the main program ends.)
DIM CLICKS%
LABEL PRESSED, WAIT_CLICKS
BUTTON 1
ON_CLICK 1, PRESSED
PRINT "waiting"
GOSUB WAIT_CLICKS
PRINT "main done"
END

WAIT_CLICKS:
  PAUSE 10
  IF CLICKS% < 2 THEN GOTO WAIT_CLICKS
  PRINT "both clicks seen"
RETURN

PRESSED:
  CLICKS% = CLICKS% + 1
  PRINT "click "; CLICKS%; " queued "; NUMBER_EVENTS
RETURN

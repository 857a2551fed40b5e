' Clicks on buttons bound with ON_CLICK: each runs the handler once, from the queue, after
' END. CLICKED reads and clears an object's flag; a click sets it also on a button without
' a label (3) or whose label OFF_CLICK took away (2), and NUMBER_CLICK follows only clicks
' that found a label.
LABEL PRESSED
PRINT "before any click: "; NUMBER_CLICK
BUTTON 1
BUTTON 2
BUTTON 3
TOP 2, 40
TOP 3, 80
ON_CLICK 1, PRESSED
ON_CLICK 2, PRESSED
PRINT "ready"
END

PRESSED:
  PRINT "click "; NUMBER_CLICK; " flags "; CLICKED(1); CLICKED(2); CLICKED(3); " then "; CLICKED(1); CLICKED(2); CLICKED(3); " queued "; NUMBER_EVENTS
  IF NUMBER_CLICK = 2 THEN OFF_CLICK 2
RETURN

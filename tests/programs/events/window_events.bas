REM Window events a person causes: the window system resizes and moves windows (only the
REM main window reports moves), a form hidden and shown again is shown, a form brought to
REM the front is activated.
LABEL RESIZED, MOVED, SHOWN, ACTIVATED, AGAIN
FORM 1
FORM 3
ON_RESIZE 1, RESIZED
ON_MOVE 1, MOVED
ON_SHOW 3, SHOWN
ON_ACTIVATE 1, ACTIVATED
ON_RESIZE 0, RESIZED
ON_MOVE 0, MOVED
BUTTON 2
ON_CLICK 2, AGAIN
PRINT "ready"
END
RESIZED:
PRINT "resized: form ";WIDTH(1);" x ";HEIGHT(1);", main window ";WIDTH(0);" x ";HEIGHT(0)
RETURN
MOVED:
PRINT "moved ";LEFT(0);" ";TOP(0)
RETURN
SHOWN:
PRINT "shown ";NUMBER_SHOW
RETURN
ACTIVATED:
PRINT "activated ";NUMBER_ACTIVATE
RETURN
AGAIN:
HIDE 3
SHOW 3
TO_FOREGROUND 1
RETURN

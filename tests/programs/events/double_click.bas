' A double click is a click, then the double click: the first press and release click the
' object, the second press is the double click and its release no click. DOUBLE_CLICKED
' reads and clears the flag; NUMBER_DOUBLE_CLICK names the object.
LABEL ONE, TWO
PRINT "before: "; NUMBER_DOUBLE_CLICK
EDIT 1
LIST 2
TOP 2, 40
ON_CLICK 1, ONE
ON_DOUBLE_CLICK 1, TWO
ON_DOUBLE_CLICK 2, TWO
END

ONE:
  PRINT "click "; NUMBER_CLICK
RETURN

TWO:
  PRINT "double "; NUMBER_DOUBLE_CLICK; " flag "; DOUBLE_CLICKED(NUMBER_DOUBLE_CLICK); DOUBLE_CLICKED(NUMBER_DOUBLE_CLICK); " clicked "; CLICKED(NUMBER_DOUBLE_CLICK)
RETURN

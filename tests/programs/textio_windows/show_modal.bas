' SHOW_MODAL holds the program until the form is closed; a click on the form's button is
' handled once the statement is done. Only a FORM (or the main window) can be shown modally.
LABEL CLICKED, E1, E2, E3, E4, GO_ON
GOTO GO_ON
CLICKED:
PRINT "button handled, form shown ";SHOW(1)
RETURN

GO_ON:
FORM 1
CAPTION 1, "Modal"
COMMAND_TARGET_IS 1
BUTTON 2
CAPTION 2, "Press"
COMMAND_TARGET_IS 0
ON_CLICK 2, CLICKED
PRINT "before"
SHOW_MODAL 1
PRINT "after, form shown ";SHOW(1)
' The main window is the application's own: showing it modally goes on at once.
SHOW_MODAL 0
PRINT "main window accepted"
ON_ERROR_GOTO E1
SHOW_MODAL 2
E1:
PRINT "button: ";ERROR_NUMBER;" ";ERROR_TYPE$
ON_ERROR_GOTO E2
SHOW_MODAL 3
E2:
PRINT "missing: ";ERROR_NUMBER;" ";ERROR_TYPE$
ON_ERROR_GOTO E3
SHOW_MODAL 10000
E3:
PRINT "out of range: ";ERROR_NUMBER;" ";ERROR_TYPE$
ON_ERROR_GOTO E4
SHOW_MODAL 1 +
E4:
PRINT "expression: ";ERROR_NUMBER;" ";ERROR_TYPE$
OFF_ERROR_GOTO
END

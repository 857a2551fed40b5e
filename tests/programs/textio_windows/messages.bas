' The message boxes and input boxes, each answered from standard input: OK, Cancel, Yes and
' No in any case, typed texts, and the defaults once the input has ended.
DIM N, T$
MESSAGE "A plain box"
MESSAGE "two" + CHR$(13) + CHR$(10) + "lines"
PRINT "ok boxes: ";MESSAGE_INFORMATION_OK("Information");MESSAGE_WARNING_OK("Warning");
PRINT MESSAGE_ERROR_OK("Error");MESSAGE_CONFIRMATION_OK("Confirmation")
PRINT "yes/no boxes: ";MESSAGE_INFORMATION_YES_NO("Yes?");MESSAGE_WARNING_YES_NO("No?");
PRINT MESSAGE_ERROR_YES_NO("Cancel?");MESSAGE_CONFIRMATION_YES_NO("NO?")
N = MESSAGE_INPUT("Title", "Type a text", "the default")
PRINT "input box ";N;" [";MESSAGE_TEXT$;"]"
N = MESSAGE_INPUT("Title", "Cancel me", "the default")
PRINT "cancelled ";N;" [";MESSAGE_TEXT$;"]"
T$ = MESSAGE_INPUT$("Title", "Type nothing", "kept?")
PRINT "empty answer [";T$;"] [";MESSAGE_TEXT$;"]"
T$ = MESSAGE_INPUT$("Title", "Cancel again", "the default")
PRINT "cancelled text [";T$;"]"
T$ = MESSAGE_INPUT$("Title", "Accents", "")
PRINT "accents [";T$;"] ";LEN(T$)
INPUT "Then INPUT";N
PRINT "INPUT read ";N
PRINT "after the end: ";MESSAGE_WARNING_YES_NO("Default Yes");MESSAGE_ERROR_OK("Default OK")
T$ = MESSAGE_INPUT$("Title", "Default text", "the default")
N = MESSAGE_INPUT("Title", "Default confirmed", "second default")
PRINT T$;", ";N;" ";MESSAGE_TEXT$
MESSAGE "last box"
PRINT "done"

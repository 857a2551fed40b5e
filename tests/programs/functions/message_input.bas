DIM A
IF MESSAGE_INPUT("Greeting", "Your name?", "nobody") = 1 THEN PRINT "Hello "; MESSAGE_TEXT$
IF MESSAGE_INPUT("Greeting", "Your name?", "nobody") = 0 THEN PRINT "Cancelled, kept "; MESSAGE_TEXT$
A = MESSAGE_WARNING_YES_NO("Delete all?")
PRINT "Answer "; A
PRINT "["; MESSAGE_INPUT$("Title", "Colour?", "blue"); "]"

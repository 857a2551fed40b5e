' Characters beyond ASCII typed by a person reach an edit as the 8-bit characters they are.
LABEL READ_IT
EDIT 1
BUTTON 2
ON_CLICK 2, READ_IT
END
READ_IT:
PRINT TEXT$(1);" ";LEN(TEXT$(1));" ";ASC(MID$(TEXT$(1), 4, 1))
RETURN

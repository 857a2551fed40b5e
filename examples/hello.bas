REM Hello: prints a few lines in the main window.
DIM NAME$, N%
NAME$ = "VELMORA"
N% = 3
PRINT "Hello from ";NAME$;"!"
PRINT "Version ";VERSION$
PRINT "Three times seven is ";N% * 7
PRINT "One third is ";1/3
END

PRINT "start"
REM the next line is no statement

FOO BAR
PRINT "never"

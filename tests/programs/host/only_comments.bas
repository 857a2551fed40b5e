REM nothing
' at all


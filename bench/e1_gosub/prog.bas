REM The twin of e1_trigger: the same label entered 100,000 times with GOSUB; prints a checksum.
DIM I, S
LABEL ADD
BUTTON 1
ON_CLICK 1, ADD
FOR I = 1 TO 100000
GOSUB ADD
NEXT I
PRINT S
END
ADD:
S = S + I
RETURN

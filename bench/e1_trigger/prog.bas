REM 100,000 clicks raised with TRIGGER_CLICK on a button whose handler is a short label;
REM prints a checksum. Its twin e1_gosub does the same with GOSUB.
DIM I, S
LABEL ADD
BUTTON 1
ON_CLICK 1, ADD
FOR I = 1 TO 100000
TRIGGER_CLICK 1
NEXT I
PRINT S
END
ADD:
S = S + I
RETURN

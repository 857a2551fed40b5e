DIM K%, N%
REM The loop ends although the next value of the 32-bit variable does not fit: the end
REM test sees the sum, the variable keeps its low 32 bits.
FOR K% = 2147483645 TO 2147483647
  N% = N% + 1
NEXT K%
PRINT N%; " "; K%
N% = 0
FOR K% = -2147483646 TO -2147483648 STEP -1
  N% = N% + 1
NEXT K%
PRINT N%; " "; K%
FOR K% = 2147483647 TO 2147483647
  PRINT "once up"
NEXT K%
FOR K% = -2147483648 TO -2147483648 STEP -2
  PRINT "once down"
NEXT K%
PRINT K%
FOR K% = 2147483640 TO 2147483647 STEP 5
  PRINT K%
NEXT K%

REM Plain whole numbers, read without a scan: leading zeros, blanks, 15 digits and more.
DIM X, I
X =   007  
PRINT X
X = 999999999999999
PRINT X
X = 1234567890123456
PRINT X
X = 000000000000000012
PRINT X
FOR I = 08 TO 010 STEP 01
PRINT I
NEXT I
X = 0
PRINT X

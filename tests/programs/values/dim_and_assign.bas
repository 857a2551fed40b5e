DIM A%, B, C$, Long_Name_2%
A% = 2.5
PRINT A%
a% = 3.5
PRINT A%
A% = 7/2
PRINT A%
A% = 5/2
PRINT A%
A% = -2.5
PRINT A%
A% = 4294967297
PRINT A%
A% = 2147483648
PRINT A%
B = 1 + 2
PRINT B
C$ = "Mixed " + "Case"
PRINT C$
Long_Name_2% = 99
PRINT long_name_2%
PRINT NUMBER_VARIABLES

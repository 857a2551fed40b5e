DIM A, B
REM A text below the least normal number reads back as 0, so a result that small is worth 0
REM to the next operation.
A = 1E-4000
PRINT (A / 1E940) * 1E4000
PRINT 1E4000 * (-1E-4000 / 1E940)
B = A / 1E940
PRINT B; " "; B * 1E4000
PRINT (A / 1E940) * 1E4000 + 1

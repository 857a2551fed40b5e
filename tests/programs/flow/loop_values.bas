DIM I, X, Y, N%, S$, Q$, R$, P, K
DIM A(5), B%(2,2), C$(3)
LABEL SHOW
Q$ = CHR$(34) + "ab" + CHR$(34)
X = 0
FOR I = 1 TO 6
X = X + 0.1
N% = I / 2
Y = INT(0 - I / 4) + ABS(2 - I) * 1000 / 7
S$ = MID$("abcdef", I, 2) + LEFT$("xyz", I - 1) + RIGHT$("uvw", 6 - I) + "|" + Q$
R$ = Q$ + S$
A(I - 1) = I * I - 1 / 3
B%(I - 3 * INT(I / 3), 2) = A(I - 1) * 2
C$(I / 2) = S$ + C$(INT(I / 2))
PRINT X; " "; N%; " "; Y; " "; S$; " "; R$; " "; LEN(S$)
IF A(I - 1) > 10 AND NOT (I = 5) OR S$ = "ef|ab" THEN K = K + I
NEXT I
PRINT K; " "; B%(0, 2); " "; B%(1, 2); " "; B%(2, 2); " "; C$(1); " "; C$(3)
P = 7
GOSUB SHOW
TWICE(3)
I = 0
WHILE I < 3 OR I = 4
I = I + 1
IF I / 2 = INT(I / 2)
PRINT "even "; I
ELSE
PRINT "odd "; I
END_IF
END_WHILE
FOR I = 1 TO 3
Y = 1.5 * I
PRINT Y
IF I = 2 THEN SEPARATOR_IS_COMMA
NEXT I
SEPARATOR_IS_POINT
FOR X = 0 TO 0.35 STEP 0.1
Y = X * 3
PRINT Y
NEXT X
END
SHOW:
K = P * 10
PRINT "P*10 = "; K
RETURN
SUB TWICE(P)
FOR K = 1 TO 2
GOSUB SHOW
NEXT K
END_SUB

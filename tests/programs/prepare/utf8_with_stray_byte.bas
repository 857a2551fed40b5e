DIM A$
A$ = "cafÃ© ÿ"
PRINT A$
PRINT LEN(A$)

REM Texts joined in chains, in lines compiled from their third run: the same variable on
REM both sides of a join, functions' results, literals and variables mixed; a join that
REM takes over the text on its left must leave every other text as it was.
DIM I, S$, T$, U$
S$ = "ab"
T$ = "-"
FOR I = 1 TO 5
  U$ = S$ + T$ + S$ + "|" + LEFT$(S$, 1) + MID$(S$, 2, 1) + T$
  S$ = LEFT$(S$ + S$ + "x", 6) + T$
  T$ = T$ + T$
  PRINT I; " "; U$; " "; S$; " "; T$; " "; LEN(U$ + S$ + U$)
NEXT I

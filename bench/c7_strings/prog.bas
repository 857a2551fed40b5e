REM c7 strings: builds N product codes from a word list, letters and numbers (UPPER$, CHR$,
REM STR$), then works on each as a SELECT on a character code decides: a shift of its
REM letters (ASC, CHR$), a count of vowels (INSTR, MID$), a reversal, or a splice (LEFT$,
REM MID$, RIGHT$); prints a checksum of the codes and results.
DIM N, I, J, K, A, CHK, W$(7), T$, U$, C$
W$(0) = "apple"
W$(1) = "pear"
W$(2) = "banana"
W$(3) = "cherry"
W$(4) = "plum"
W$(5) = "melon"
W$(6) = "grape"
W$(7) = "lime"
N = 240000
CHK = 0
FOR I = 1 TO N
  T$ = UPPER$(W$(MOD(I, 8))) + "-" + CHR$(65 + MOD(I, 26)) + CHR$(65 + MOD(I * 7, 26))
  T$ = T$ + STR$(100 + MOD(I * 31, 900))
  CHK = CHK + LEN(T$) + INSTR(T$, "A") + INSTR(T$, "-")
  SELECT MOD(ASC(RIGHT$(T$, 1)), 4)
  CASE 0
    U$ = ""
    FOR J = 1 TO 4
      A = ASC(MID$(T$, J, 1)) + 3
      IF A > 90 THEN A = A - 26
      U$ = U$ + CHR$(A)
    NEXT J
    CHK = CHK + ASC(U$) + ASC(RIGHT$(U$, 1))
  CASE 1
    K = 0
    FOR J = 1 TO LEN(T$)
      IF INSTR("AEIOU", MID$(T$, J, 1)) > 0 THEN K = K + 1
    NEXT J
    CHK = CHK + K * 5
  CASE 2
    U$ = ""
    FOR J = LEN(T$) TO 1 STEP -1
      U$ = U$ + MID$(T$, J, 1)
    NEXT J
    CHK = CHK + INSTR(U$, "-") * 3 + ASC(U$)
  CASE 3
    C$ = LEFT$(T$, 2) + MID$(T$, INSTR(T$, "-"), 3) + RIGHT$(T$, 2)
    CHK = CHK + LEN(C$) + ASC(MID$(C$, 3, 1)) + VAL(RIGHT$(C$, 2))
  END_SELECT
NEXT I
PRINT CHK
END

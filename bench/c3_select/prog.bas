REM c3 lexer: a state machine reads a program text character by character (a class table,
REM a SELECT on the state holding a SELECT on the class, a WHILE left by EXIT_WHILE at the
REM end mark) and counts names, keywords, numbers, operators and punctuation, ROUNDS times.
DIM ROUNDS, R, I, T$, L, P, C$, K, STATE, START, NUMV, WORD$
DIM NIDS, NKEYS, NNUMS, NOPS, NPUNCT, NUMSUM, CHK, KIND%(255), OPS$
REM The class of each character: 1 letter, 2 digit, 3 blank, 4 operator, 5 punctuation, 6 end.
FOR I = 0 TO 255
  KIND%(I) = 5
NEXT I
FOR I = 65 TO 90
  KIND%(I) = 1
  KIND%(I + 32) = 1
NEXT I
KIND%(95) = 1
FOR I = 48 TO 57
  KIND%(I) = 2
NEXT I
KIND%(32) = 3
OPS$ = "+-*/=<>"
FOR I = 1 TO LEN(OPS$)
  KIND%(ASC(MID$(OPS$, I, 1))) = 4
NEXT I
KIND%(35) = 6
REM The text: twenty lines of a small program, each with its own numbers.
T$ = ""
FOR I = 1 TO 20
  T$ = T$ + "LET total" + STR$(I) + " = " + STR$(I * 17) + " + rate*(3-x2) ; "
  T$ = T$ + "PRINT total" + STR$(I) + ", " + STR$(1000 - I) + " : GOTO end99 ; "
NEXT I
T$ = T$ + "#"
L = LEN(T$)
ROUNDS = 900
FOR R = 1 TO ROUNDS
  P = 0
  STATE = 0
  WHILE P <= L
    P = P + 1
    C$ = MID$(T$, P, 1)
    K = KIND%(ASC(C$))
    SELECT STATE
    CASE 0
      SELECT K
      CASE 1
        STATE = 1
        START = P
      CASE 2
        STATE = 2
        NUMV = ASC(C$) - 48
      CASE 4
        NOPS = NOPS + 1
        CHK = CHK + ASC(C$)
      CASE 5
        NPUNCT = NPUNCT + 1
      CASE 6
        EXIT_WHILE
      END_SELECT
    CASE 1
      IF K <> 1 AND K <> 2
        WORD$ = MID$(T$, START, P - START)
        IF WORD$ = "LET" OR WORD$ = "PRINT" OR WORD$ = "GOTO"
          NKEYS = NKEYS + 1
        ELSE
          NIDS = NIDS + 1
          CHK = CHK + LEN(WORD$) * 3
        END_IF
        STATE = 0
        P = P - 1
      END_IF
    CASE 2
      SELECT K
      CASE 2
        NUMV = NUMV * 10 + ASC(C$) - 48
      CASE 1
        STATE = 1
      CASE 3
        NNUMS = NNUMS + 1
        NUMSUM = NUMSUM + NUMV
        STATE = 0
      CASE 4
        NNUMS = NNUMS + 1
        NUMSUM = NUMSUM + NUMV
        STATE = 0
        P = P - 1
      CASE 5
        NNUMS = NNUMS + 1
        NUMSUM = NUMSUM + NUMV
        STATE = 0
        P = P - 1
      CASE 6
        NNUMS = NNUMS + 1
        NUMSUM = NUMSUM + NUMV
        STATE = 0
        P = P - 1
      END_SELECT
    END_SELECT
  END_WHILE
NEXT R
PRINT "names ";NIDS;", keywords ";NKEYS;", numbers ";NNUMS;", operators ";NOPS;", punctuation ";NPUNCT
PRINT NUMSUM + CHK + NIDS * 7 + NKEYS * 11 + NNUMS * 13 + NOPS * 17 + NPUNCT * 19
END

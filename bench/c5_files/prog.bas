REM c5 files: writes an order list of N lines (item number, quantity, a price with two
REM decimals, a name) to a scratch file, reads it back and parses each line with INSTR,
REM MID$ and VAL, ROUNDS times; prints a checksum of the totals.
DIM ROUNDS, N, R, I, Q, C, P, P2, P3, CENTS, GRAND, CHK, F$, L$, NAME$
F$ = "/tmp/velmora_bench_c5.txt"
ROUNDS = 80
N = 2000
GRAND = 0
CHK = 0
FOR R = 1 TO ROUNDS
  FILE_OPEN_WRITE 1, F$
  FOR I = 1 TO N
    Q = MOD(I * 7 + R, 13) + 1
    C = MOD(I * 389 + R * 11, 10000) + 5
    L$ = "item " + STR$(I) + ";qty=" + STR$(Q) + ";price=" + STR$(INT(C / 100)) + "."
    L$ = L$ + RIGHT$("0" + STR$(MOD(C, 100)), 2) + ";name=part" + STR$(MOD(I, 97))
    FILE_WRITELN 1, L$
  NEXT I
  FILE_CLOSE 1
  FILE_OPEN_READ 1, F$
  WHILE FILE_EOF(1) = 0
    FILE_READLN 1, L$
    P = INSTR(L$, ";qty=")
    P2 = INSTR(L$, ";price=")
    P3 = INSTR(L$, ";name=")
    I = VAL(MID$(L$, 6, P - 6))
    Q = VAL(MID$(L$, P + 5, P2 - P - 5))
    CENTS = INT(VAL(MID$(L$, P2 + 7, P3 - P2 - 7)) * 100 + 0.5)
    NAME$ = MID$(L$, P3 + 6, LEN(L$) - P3 - 5)
    GRAND = GRAND + Q * CENTS
    CHK = CHK + I + LEN(NAME$) + VAL(MID$(NAME$, 5, 3))
  END_WHILE
  FILE_CLOSE 1
NEXT R
FILE_DELETE F$
PRINT GRAND + CHK
END

REM Calculator: digits and operations on buttons, the number in an edit field.
REM   velmora calculator.bas
DIM I%, X%, Y%, P%, OP%, FRESH%, ACC, V, KEYS$, LAYOUT$, K$
LABEL PRESSED, DIGIT, OPERATION, COMPUTE
KEYS$ = "0123456789+-*/=C"
LAYOUT$ = "789/456*123-C0=+"
CAPTION 0, "Calculator"
WIDTH 0, 226
HEIGHT 0, 260
EDIT 20
LEFT 20, 10
TOP 20, 10
WIDTH 20, 186
TEXT 20, "0"
FOR I% = 1 TO 16
  BUTTON I%
  X% = MOD(I% - 1, 4)
  Y% = INT((I% - 1) / 4)
  LEFT I%, 10 + 48 * X%
  TOP I%, 45 + 40 * Y%
  WIDTH I%, 44
  HEIGHT I%, 34
  CAPTION I%, MID$(LAYOUT$, I%, 1)
  ON_CLICK I%, PRESSED
NEXT I%
FRESH% = 1
END

REM A button was clicked: its caption says which.
PRESSED:
  K$ = CAPTION$(NUMBER_CLICK)
  P% = INSTR(KEYS$, K$)
  IF P% <= 10
    GOSUB DIGIT
  ELSE
    GOSUB OPERATION
  END_IF
RETURN

DIGIT:
  IF FRESH% = 1
    TEXT 20, K$
  ELSE
    TEXT 20, TEXT$(20) + K$
  END_IF
  FRESH% = 0
RETURN

REM + - * / wait for their second number; = and the next operation compute.
OPERATION:
  IF P% = 16
    ACC = 0
    OP% = 0
    TEXT 20, "0"
    FRESH% = 1
    RETURN
  END_IF
  V = VAL(TEXT$(20))
  GOSUB COMPUTE
  OP% = P%
  IF P% = 15 THEN OP% = 0
  FRESH% = 1
RETURN

COMPUTE:
  IF OP% = 14
    IF V = 0
      TEXT 20, "Error"
      ACC = 0
      RETURN
    END_IF
  END_IF
  SELECT OP%
  CASE 0
    ACC = V
  CASE 11
    ACC = ACC + V
  CASE 12
    ACC = ACC - V
  CASE 13
    ACC = ACC * V
  CASE 14
    ACC = ACC / V
  END_SELECT
  TEXT 20, STR$(ACC)
RETURN

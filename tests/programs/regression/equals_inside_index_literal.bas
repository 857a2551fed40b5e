REM An "=" inside a string literal of the index does not end the target.
DIM A%(5), B$(3), I
A%(LEN("a=b")) = 7
PRINT A%(3)
B$(INSTR("x=y", "=")) = "p=q"
PRINT B$(2)
FOR I = 1 TO 3
  A%(LEN("==")) = A%(LEN("==")) + I
NEXT I
PRINT A%(2)

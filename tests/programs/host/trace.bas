DIM A
TRACE_ON "trace.txt"
A = 1
PRINT A
END

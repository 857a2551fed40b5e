TRACE_ON "t.txt"
TRACE_ON "t.txt"

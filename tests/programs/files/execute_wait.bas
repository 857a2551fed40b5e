DIM A$
FILE_OPEN_WRITE 2, "run.sh"
FILE_WRITE 2, "printf waited > out.txt"
FILE_CLOSE 2
EXECUTE_WAIT "sh|run.sh"
FILE_OPEN_READ 1, "out.txt"
FILE_READLN 1, A$
PRINT A$
EXECUTE_WAIT "no_such_program_anywhere"

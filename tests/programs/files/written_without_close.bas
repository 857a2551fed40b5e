FILE_OPEN_WRITE 1, "kept.txt"
FILE_WRITELN 1, "line one"
FILE_WRITELN 1, "line two"
END

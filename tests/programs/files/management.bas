DIM A$
DIR_MAKE "sub dir"
FILE_OPEN_WRITE 1, "sub dir\café.txt"
FILE_WRITELN 1, "hello"
FILE_CLOSE 1
FILE_COPY "sub dir/café.txt", "copy.txt"
PRINT FILE_EXISTS("copy.txt")
FILE_RENAME "copy.txt", "renamed.txt"
FILE_MOVE "renamed.txt", "sub dir/moved.txt"
DIR_CHANGE "sub dir"
FILE_OPEN_READ 2, "moved.txt"
FILE_READLN 2, A$
FILE_CLOSE 2
PRINT A$
FILE_DELETE "moved.txt"
FILE_DELETE "café.txt"
DIR_CHANGE ".."
DIR_REMOVE "sub dir"
PRINT DIR_EXISTS("sub dir")
PRINT "ok"

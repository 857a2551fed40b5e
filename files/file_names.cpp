// File names of programs mapped to paths of this system, and whole-file reads.
#include "files/files.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "state/state.h"

// The backslashes are swapped after the conversion, and UTF-8 never uses that byte inside a
// multi-byte character, so only separators change: "DIR\A.TXT" becomes "DIR/A.TXT".
std::string Host_File_Name(const std::string& Name)
{
    std::string Path = Cp1252_To_Utf8(Name);
    for (char& C : Path)
        if (C == '\\') C = '/';
    return Path;
}

bool Read_Whole_File(const std::string& Name, std::string& Bytes)
{
    std::string Path = Host_File_Name(Name);
    struct stat Info;
    // Only regular files are read, because a directory or other special file can open like a file
    // on this system.
    if (stat(Path.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode)) return false;
    std::ifstream In(Path, std::ios::binary);
    if (!In) return false;
    Bytes.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    // The copy stops at the end of the file, so only a stream error counts as failure here.
    return !In.bad();
}

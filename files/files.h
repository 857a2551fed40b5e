// Files and the system around the program.
#pragma once

#include <string>
#include <vector>

struct TForm1;

struct TFunction_Entry;

// The rows of the function table that read the file tables (FILE_EOF, FILE_READ$ ...).
const std::vector<TFunction_Entry>& File_Functions();

// The file-system path of a file name as a program writes it: "\" separates directories
// as "/" does, and the 8-bit name is converted to the file system's UTF-8.
std::string Host_File_Name(const std::string& Name);
// Reads a whole file; false when it cannot be read.
bool Read_Whole_File(const std::string& Name, std::string& Bytes);

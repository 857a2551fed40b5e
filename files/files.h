// Files and the system around the program: text and binary files by number, directories
// and file management, the clipboard, other programs and mail.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct TForm1;
struct TFunction_Entry;

// One numbered file (Tableau_Fichiers): text and binary files have tables of their own.
struct Tableau_Fichiers {
    std::string Mode;               // "R" open for reading, "W" for writing, empty when free
    std::string Name;               // the name exactly as the program gave it
    std::FILE* Handle = nullptr;    // the open file, nullptr when none
};

// Both file tables; entry 0 of each is unused, capacity = size - 1.
struct TFile_Tables {
    std::vector<Tableau_Fichiers> Text = std::vector<Tableau_Fichiers>(6);
    std::vector<Tableau_Fichiers> Binary = std::vector<Tableau_Fichiers>(6);
};

// The directory search of FILE_FIND_FIRST$ / FILE_FIND_NEXT$.
struct TFind_State {
    bool Started = false;            // a search is open
    std::vector<std::string> Names;  // entries of the directory, "." and ".." included
    size_t Next = 0;                 // index of the next name to give
};

// --- Tables ----------------------------------------------------------------------------
// Flushes and closes every open file and frees all numbers (capacity 5 again). Called at
// each run start and when the process ends, so that nothing written is lost.
void Close_All_Files(TForm1& F);

// --- Text files ------------------------------------------------------------------------
void Execute_File_Open_Read(TForm1& F);    // 55, 78, 122, 52, 93
void Execute_File_Open_Write(TForm1& F);   // 55, 78, 122, 52
void Execute_File_Open_Append(TForm1& F);  // 55, 78, 122, 52
void Execute_File_Close(TForm1& F);        // 55, 78, 108
void Execute_File_Write(TForm1& F);        // 55, 78, 109, 52
void Execute_File_Writeln(TForm1& F);      // 55, 78, 109, 52
void Execute_File_Writebuf(TForm1& F);     // 55, 78, 109, 52, 29, 79
void Execute_File_Read(TForm1& F);         // 55, 78, 103, 28, 48
void Execute_File_Readln(TForm1& F);       // 55, 78, 103, 28, 48
void Execute_File_Readbuf(TForm1& F);      // 55, 78, 103, 28, 117, 29, 79
void Execute_File_Variables(TForm1& F);    // 52
// The rest of the current line of an open text file; Next_Line moves past its line end.
std::string Read_Text_Line(std::FILE* File, bool Next_Line);
// What FILE_WRITE (Line_End false) and FILE_WRITELN write into an entry open for writing.
void Write_Text_To(Tableau_Fichiers& E, const std::string& Text, bool Line_End);

// --- Binary files ----------------------------------------------------------------------
void Execute_Filebin_Open_Read(TForm1& F);    // 55, 78, 122, 52
void Execute_Filebin_Open_Write(TForm1& F);   // 55, 78, 122, 52
void Execute_Filebin_Close(TForm1& F);        // 55, 78, 108
void Execute_Filebin_Position(TForm1& F);     // 55, 78, 108, 29, 125
void Execute_Filebin_Write(TForm1& F);        // 55, 78, 109, 29, 75
void Execute_Filebin_Read(TForm1& F);         // 55, 78, 103, 28
void Execute_Filebin_Hexa_Write(TForm1& F);   // 55, 52, 109, 72, 38, 48
void Execute_Filebin_Hexa_Read(TForm1& F);    // 55, 103, 72, 28, 117
void Execute_Filebin_Block_Write(TForm1& F);  // 55, 109, 79, 28, 145, 30, 75
void Execute_Filebin_Block_Read(TForm1& F);   // 55, 103, 79, 28, 145, 30
// Reads one byte; 0 at the end of the file (nothing is read then).
int Read_Byte(std::FILE* File);
// N bytes as two upper-case hexadecimal digits each.
std::string Read_Hexadecimal(std::FILE* File, int32_t N);

// --- Directories and file management ---------------------------------------------------
void Execute_Dir_Make(TForm1& F);      // 52, 102
void Execute_Dir_Change(TForm1& F);    // 52, 161
void Execute_Dir_Remove(TForm1& F);    // 52, 139
void Execute_File_Copy(TForm1& F);     // 52, 113, 63
void Execute_File_Move(TForm1& F);     // 52, 63
void Execute_File_Rename(TForm1& F);   // 52, 113, 93
void Execute_File_Delete(TForm1& F);   // 52, 93, 63
// The attribute statements: set or clear read-only, hidden, system or archive.
void Execute_File_Read_Only(TForm1& F);
void Execute_File_Read_Only_Off(TForm1& F);
void Execute_File_Hide(TForm1& F);
void Execute_File_Hide_Off(TForm1& F);
void Execute_File_System(TForm1& F);
void Execute_File_System_Off(TForm1& F);
void Execute_File_Archive(TForm1& F);
void Execute_File_Archive_Off(TForm1& F);
void Execute_File_Find_Close(TForm1& F);
// FILE_FIND_FIRST$: starts a search of the current directory; "_" when it is empty.
std::string File_Find_First(TForm1& F);
// FILE_FIND_NEXT$: the next name, "_" after the last; false before any FILE_FIND_FIRST$.
bool File_Find_Next(TForm1& F, std::string& Name);

// --- Clipboard, programs and mail ------------------------------------------------------
void Execute_Clipboard_String_Copy(TForm1& F);  // 52
void Execute_Execute(TForm1& F);                // 52
void Execute_Execute_Wait(TForm1& F);           // 52, 97
void Execute_Mail_Send(TForm1& F);              // 52, 126, 127
void Execute_Message_Send(TForm1& F);

// --- Names and whole files -------------------------------------------------------------
// The file-system path of a file name as a program writes it: "\" separates directories
// as "/" does, and the 8-bit name is converted to the file system's UTF-8.
std::string Host_File_Name(const std::string& Name);
// Reads a whole file; false when it cannot be read.
bool Read_Whole_File(const std::string& Name, std::string& Bytes);
// The rows of the function table that read the file tables (FILE_EOF, FILE_READ$ ...).
const std::vector<TFunction_Entry>& File_Functions();

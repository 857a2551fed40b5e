// Shared steps of the numbered-file statements: evaluating file numbers, growing a table,
// checking names, and the platform failures that end a statement as exceptions.
#pragma once

#include <string>
#include <vector>

#include "files/files.h"

struct TForm1;
struct TTarget;

// Numbers above this are refused (78) instead of growing a table to that size.
constexpr int32_t Max_File_Number = 1000000;

// Evaluates a file number and rounds it; false after error 55.
bool File_Number(TForm1& F, const std::string& Text, int32_t& N);
// The file number of a value: rounded, and kept out of range without overflowing when far
// beyond any table.
int32_t File_Number_Of(double X);
// Checks 1 <= N <= capacity; false after error 78.
bool In_Range(TForm1& F, const std::vector<Tableau_Fichiers>& Table, int32_t N);
// The entry of N when it is in range and open with Mode, else nullptr.
Tableau_Fichiers* Open_Entry(std::vector<Tableau_Fichiers>& Table, int32_t N, const char* Mode);
// The common start of an open statement (number 55, 78, growth, 122, name 52, 122); false
// after an error. Name receives the evaluated file name.
bool Prepare_Open(TForm1& F, std::vector<Tableau_Fichiers>& Table, int32_t& N, std::string& Name);
// Closes the handle and frees the entry.
void Free_Entry(Tableau_Fichiers& E);
// Ends the statement with a platform input/output failure: the run's handler of unhandled
// exceptions reports it.
// The reason is the system's text for errno unless one is given.
[[noreturn]] void Input_Output_Failure(const std::string& What, const std::string& Name,
                                       const char* Reason = nullptr);
// Stores Text into a resolved target by its type (string as is, integer and real read
// from the text); false when the text does not convert.
bool Store_Text(TForm1& F, const TTarget& Target, const std::string& Text);
// Stores a number into a resolved numeric target (integer rounded).
void Store_Number(TForm1& F, const TTarget& Target, double Value);

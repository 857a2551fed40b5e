// Program preparation: comments, statement cutting, one-line IF rewriting, labels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TForm1;

// One declared label (index 0 of the table is never used).
struct Tableau_Labels {
    std::string Name;   // upper case, without the colon
    int32_t Line = 0;   // index in Program_Lines of the label line
};

// --- Comments and line preparation -----------------------------------------------------
// Empty the lines that are REM comments and cut ": REM ..." tails, in Source_Lines.
void Strip_Rem_Comments(TForm1& F);
// The same for apostrophe comments.
void Strip_Quote_Comments(TForm1& F);
// Fills Program_Lines and Line_Numbers from Source_Lines; raises Error_Flag and shows the
// unclosed-string message when a cut line holds an unclosed string.
void Prepare_Lines(TForm1& F);
// Cuts Text at its first statement colon (rewriting a one-line IF); may set Split_Pending
// and Split_Remainder. False when the walk ended inside a string (unclosed string).
bool Split_Statement(TForm1& F, std::string& Text);

// --- Labels ----------------------------------------------------------------------------
// Empties the label table (capacity 40).
void Reset_Labels(TForm1& F);
// True with the line when Name (exact, case-sensitive) is a declared label.
bool Is_Label(TForm1& F, const std::string& Name, int32_t& Line);
// Every character but the last is a letter, digit or "_".
bool Syntaxe_Label(const std::string& Name);
// Index of the only Program_Lines entry equal (upper case) to Name + ":"; -1 none, -2 several.
int32_t Cherche_Label_Dans_Source(TForm1& F, const std::string& Name);
// Appends a label.
void Insere_Label(TForm1& F, const std::string& Name, int32_t Line);
// Cuts the next comma-separated name off List; false when List is empty.
bool Extrait_Gauche_LABEL(std::string& List, std::string& Name);
// LABEL statement: 68, 70, 149.
void Execute_Label(TForm1& F);

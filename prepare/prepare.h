// Program preparation: comments, statement cutting, one-line IF rewriting, labels.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct TForm1;

// One declared label (index 0 of the table is never used).
struct Tableau_Labels {
    std::string Name;   // upper case, without the colon
    int32_t Line = 0;   // index in Program_Lines of the label line
};

// Pairs of block lines found before the run; all lines are Program_Lines indexes, 0 = none.
struct TIf_Entry {
    int32_t If_Line = 0, Else_Line = 0, End_If_Line = 0;
};
struct Tableau_Boucles_For {
    std::string Variable;       // loop variable, empty until the FOR runs
    int32_t Variable_Type = 0;  // 1 integer, 3 real
    int32_t For_Line = 0, Next_Line = 0;
    double End_Value = 0.0;
    double Step = 1.0;
};
struct TWhile_Entry {
    int32_t While_Line = 0, End_While_Line = 0;
    int32_t Loop_Back_Line = 0;  // the WHILE line, or the first call line inserted before it
};
struct TRepeat_Entry {
    int32_t Repeat_Line = 0, Until_Line = 0;
};
struct TSelect_Entry {
    int32_t Select_Line = 0, End_Select_Line = 0;
    std::vector<int32_t> Case_Lines;   // in program order
    std::vector<int32_t> Case_Values;  // parallel to Case_Lines
};
// A SUB (Tableau_Sub) or an FNC (Tableau_Fnc) declaration.
struct TRoutine_Entry {
    int32_t Line = 0, End_Line = 0;
    int32_t Result_Type = 0;               // FNC only: 1 integer, 2 string, 3 real
    std::string Name;                      // upper case
    std::vector<std::string> Parameters;   // OWNER!PARAMETER, upper case
    std::vector<int32_t> Parameter_Types;  // 1 integer, 2 string, 3 real
    std::string Result_Variable;           // FNC only: set at each call
};

// The tables of the structure passes; entry 0 of each is unused.
struct TStructure_Tables {
    std::vector<TIf_Entry> Ifs{1};
    std::vector<Tableau_Boucles_For> Fors{1};
    std::vector<TWhile_Entry> Whiles{1};
    std::vector<TRepeat_Entry> Repeats{1};
    std::vector<TSelect_Entry> Selects{1};
    std::vector<std::pair<int32_t, int32_t>> Case_Ends;  // (CASE line, its END_SELECT line), by line
    std::vector<TRoutine_Entry> Subs{1};
    std::vector<TRoutine_Entry> Fncs{1};
    std::vector<std::string> Result_Variables;  // made by the call expansion, in order
    // Entries found at run time by one of their lines: a table's lines of one kind are
    // indexed the first time a statement looks one up (a bit of Fields_Indexed each), and
    // the index goes with the tables.
    std::unordered_map<uint64_t, size_t> Entries_By_Line;
    uint32_t Fields_Indexed = 0;
};

// --- Comments and line preparation -----------------------------------------------------
// Empty the lines that are REM comments and cut ": REM ..." tails, in Source_Lines.
void Strip_Rem_Comments(TForm1& F);
// The same for apostrophe comments.
void Strip_Quote_Comments(TForm1& F);
// Fills Program_Lines and Line_Numbers from Source_Lines, taking their texts (Source_Lines
// is left empty); raises Error_Flag and shows the unclosed-string message when a
// cut line holds an unclosed string.
void Prepare_Lines(TForm1& F);
// Copy of Text with every character inside double quotes replaced by a blank (the quotes
// stay), so positions found in the copy are valid in Text.
std::string Mask_Strings(const std::string& Text);
// 0-based position of the first Word in Text that starts a word: at the start of Text or
// after a blank or a colon, never inside a name; npos when none.
size_t Find_Word(const std::string& Text, const std::string& Word);

// Trimmed, upper-cased text of every program line that starts with one of Starts (upper
// case; the line's case does not matter), empty for the others: what a pass compares. Only
// those lines are kept, so that a pass does not copy a long program.
class TBlock_Lines {
public:
    size_t size() const { return Slot.size(); }
    const std::string& operator[](size_t Line) const { return Slot[Line] < 0 ? Empty : Texts[static_cast<size_t>(Slot[Line])]; }
    void Add(int32_t Text_Slot) { Slot.push_back(Text_Slot); }
    std::vector<std::string> Texts;

private:
    std::vector<int32_t> Slot;  // per line: its text in Texts, -1 when empty
    std::string Empty;
};
TBlock_Lines Block_Lines(const TForm1& F, std::initializer_list<std::string_view> Starts);

// --- Structure passes ------------------------------------------------------------------
// Each pass fills its table; an imbalance or a bad declaration is reported (structure
// errors, or run-time errors on the line examined) and raises Error_Flag.
void Fnc_Pass(TForm1& F);     // 214, 215, 216, 48, 27, 35, 37; structure 29, 30, 32
void If_Pass(TForm1& F);      // 210, 211; structure 5, 6, 7, 8 and the open-IF message
void For_Pass(TForm1& F);     // structure 9, 10
void While_Pass(TForm1& F);   // structure 12, 13
void Repeat_Pass(TForm1& F);  // structure 16, 17
void Select_Pass(TForm1& F);  // structure 18, 19, 22, 23
void Sub_Pass(TForm1& F);     // 155, 150, 151, 48, 27, 35, 37; structure 25, 26, 31
// Hoists every FNC call out of the statements that contain it onto call lines of its own.
void Expand_Fnc_Calls(TForm1& F);  // 40
// True when a line (upper case) is a block IF: "IF " with no " THEN " outside strings.
bool Is_Block_If(const std::string& Upper);
// 1-based position of " THEN " outside string literals, 0 when none.
size_t Then_Outside_Strings(const std::string& Upper);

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

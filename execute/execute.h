// Statement execution: keyword recognition and dispatch, parameter splitting, the diagnostic
// TEST statements.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TForm1;
struct Tableau_Variables;
struct Tableau_Boucles_For;

// How a keyword entry matches a line.
enum class TKeyword_Form : uint8_t {
    Whole,   // the whole line equals the keyword
    Prefix,  // the line starts with the keyword and one blank, and has more after it
};

// What runs before the handler.
enum class TPrelude : uint8_t {
    None,      // the handler reads the line itself
    End,       // the statement ends here (comments, DATA)
    P1,        // P1 := the line as written after its first blank, trimmed
    P1_Upper,  // the same, upper-cased
    Split2, Split3, Split4, Split5,
    For,       // the FOR header split
    If,        // the IF decision (block or one-line)
};

using THandler = void (*)(TForm1& F);

// One row of the keyword table (ORDER KEYWORDS).
struct TKeyword {
    const char* Text;     // keyword without a trailing blank, upper case
    TKeyword_Form Form;
    TPrelude Prelude;
    THandler Handler;     // nullptr: recognised, does nothing
};

// Command codes with a fixed meaning; all others are 1000 * length + ordinal.
constexpr int32_t Code_Block_If = 2001;
constexpr int32_t Code_One_Line_If = 2002;
constexpr int32_t Code_Dll_Command = 99999;

// What recognition and the prelude make of a line: a function of its text alone, so the
// fast path keeps it per program line instead of finding it again at every execution.
struct TPrepared {
    const TKeyword* Keyword = nullptr;  // nullptr: no keyword
    int32_t Code = 0;                   // Command_Code
    bool Go_On = true;                  // the prelude lets the handler run
    bool Parameter_Error = false;       // the prelude reports 24
};

struct TCompiled_Line;

// The prepared form of one program line, with the fields its prelude filled, and once it has
// run, its compiled form (compiled_lines.cpp).
struct TLine_Memo {
    bool Valid = false;
    std::string Upper;
    TPrepared Prepared;
    std::string P[7];
    size_t Then_Position = 0;
    std::shared_ptr<TCompiled_Line> Compiled;
    int Compile_Tries = 0;  // attempts that found no plan yet; 3 means never
};

// Runs the current program line through its compiled form; false when the line has none (yet)
// or hands over, and then Analyse_Ligne_Du_Source must run it, nothing having happened.
bool Run_Compiled_Line(TForm1& F);
// Runs program lines from the current one for as long as each has a compiled form that does
// its statement, stopping at the first line the ordinary path must run (or past the last
// line). True when the run must end: an error, a stop request, TERMINATE.
bool Run_Compiled_Lines(TForm1& F);
// Lets the window's messages through from a loop test, at most once per coarse clock tick.
void Let_Messages_Through(TForm1& F);
// True at most once per tick of the coarse clock: whether messages are due again.
bool Messages_Due(TForm1& F);

// --- Keyword table ---------------------------------------------------------------------
// The whole table in its recognition order (decreasing entry length, whole before prefix).
const TKeyword* Keyword_Table(int32_t& Count);
// Finds the entry matching an upper-cased line; nullptr when none. Sets Code to its code.
const TKeyword* Recognise_Keyword(const std::string& Upper_Line, int32_t& Code);
// Handler for keywords whose statements are not built yet: error 32.
void Execute_Not_Built(TForm1& F);

// --- Dispatch --------------------------------------------------------------------------
// Executes F.Current_Text (one prepared line): recognition, prelude, handler, or the
// no-keyword forms (assignment, label line, SUB call, FNC call, DLL command, error 32).
void Analyse_Ligne_Du_Source(TForm1& F);

// --- Parameter splitting ---------------------------------------------------------------
// Characters of Text from 1-based position P to the end.
std::string Extract_Right_From(const std::string& Text, size_t P);
// Cut Text into N = 2..6 parts at commas outside parentheses (quotes not considered) into
// P1..PN; Param_Error when there are too few parts.
void Separe_Expression(TForm1& F, const std::string& Text, int N);
// 1-based position of the first comma outside quotes and parentheses, 0 when none.
size_t Position_Virgule_Entre_Parametres(const std::string& Text);
// Item before the first comma outside quotes (parentheses not considered).
std::string Extrait_Gauche_READ(const std::string& Text);
// Where the item that starts at Start ends by that rule: its comma, or the end of Text.
size_t Read_Item_End(const std::string& Text, size_t Start);
// Cuts the next DIM item (parenthesis flag, not depth); false when the list is empty.
bool Extrait_Gauche_DIM(std::string& List, std::string& Item);
// The next item of a comma list read from List at Position (0 for a list that is not empty,
// npos for one that is), trimmed; false when the list is over. In time linear in the list's
// length: a long DIM or LABEL line is not copied at each item. Parentheses: commas inside
// them do not cut (a flag, not a depth).
bool Next_List_Item(const std::string& List, size_t& Position, std::string& Item, bool Parentheses);
// The items Extrait_Gauche_DIM cuts, by Next_List_Item.
bool Next_Dim_Item(const std::string& List, size_t& Position, std::string& Item);
// Cuts the next PRINT item; 1 at a comma, 2 at a semicolon, 0 when no separator.
int Extrait_Gauche_PRINT(std::string& List, std::string& Item);
// Trims blanks and control characters at both ends.
std::string Trim(const std::string& Text);
std::string Trim_Left(const std::string& Text);
std::string Upper_Case(const std::string& Text);

// --- Branching and loops --------------------------------------------------------------
void Execute_Goto(TForm1& F);         // 56
void Execute_Gosub(TForm1& F);        // 56; structure 27
void Execute_Return(TForm1& F);       // 83
void Execute_If(TForm1& F);           // 33, 34 (block IF); 33 (one-line IF)
void Execute_Else(TForm1& F);         // 65
void Execute_For(TForm1& F);          // 25, 26, 28, 41, 42, 44, 45
// The parts of a FOR header (upper case): 0, or the error 25 or 26 it has.
struct TFor_Header {
    std::string Name, Start, End, Step;
};
int32_t For_Header(const std::string& Upper, TFor_Header& H);
void Execute_Next(TForm1& F);         // 28, 58
// The step of NEXT: adds Loop's step to V (an integer or real loop variable) and answers
// whether the loop goes on. An integer variable keeps the low 32 bits of the sum, but the
// end test sees the whole sum, so a loop that reaches the end of the range still ends.
bool Next_Goes_On(Tableau_Variables& V, const Tableau_Boucles_For& Loop);
void Execute_While(TForm1& F);        // 33, 66
void Execute_End_While(TForm1& F);    // 106
void Execute_Until(TForm1& F);        // 33, 67
void Execute_Select(TForm1& F);       // 29, 64
void Execute_Case(TForm1& F);         // 64
void Execute_Exit_For(TForm1& F);     // 94
void Execute_Exit_While(TForm1& F);   // 95
void Execute_Exit_Repeat(TForm1& F);  // 96
// The line the EXIT statement of handler Exit on Line leaves its loop for (the loop's last
// line), and the END_SELECT line a CASE on Line goes to; 0 when there is none.
int32_t Exit_Line(const TForm1& F, THandler Exit, int32_t Line);
int32_t Case_End_Line(const TForm1& F, int32_t Line);

// --- Subroutines and user functions ----------------------------------------------------
// The SUB and FNC call forms of a line without keyword; false when the line is no call.
bool Try_Routine_Call(TForm1& F);     // 29, 52, 156, 218; structure 27
// The pieces of a SUB call that a compiled line keeps. Sub_Call_Parts: the SUB entry and
// the argument texts of a line written as a SUB call whose arguments cut cleanly.
bool Sub_Call_Parts(TForm1& F, const std::string& Written, size_t& Entry, std::vector<std::string>& Arguments);
bool Sub_Call_Allowed(const TForm1& F);  // below the limit of active calls
// Evaluates an argument into its parameter; false after error 29 or 52.
bool Assign_Argument(TForm1& F, const std::string& Parameter, int32_t Type, const std::string& Argument);
void Store_Argument(TForm1& F, const std::string& Parameter, int32_t Type, double X);
void Store_Argument(TForm1& F, const std::string& Parameter, std::string S);
void Enter_Sub(TForm1& F, size_t Entry);
// The same for an FNC call line: the FNC entry, its argument texts and the name (upper case)
// of the variable that receives its result; false when a SUB has the name.
bool Fnc_Call_Parts(TForm1& F, const std::string& Written, size_t& Entry, std::vector<std::string>& Arguments,
                    std::string& Result_Variable);
// Enters FNC Entry, whose arguments are assigned, delivering its result into Result_Variable.
void Enter_Fnc(TForm1& F, size_t Entry, const std::string& Result_Variable);
void Execute_Result(TForm1& F);       // 29, 52
void Execute_End_Sub(TForm1& F);      // 152 (also EXIT_SUB)
void Execute_End_Fnc(TForm1& F);      // 217 (also EXIT_FNC)
void Execute_Dim_Local(TForm1& F);    // 153, 154 and those of DIM

// --- DATA ------------------------------------------------------------------------------
// The items of one DATA line, cut once per run, with the compiled forms READ made of them
// (a number and a text form).
struct TCompiled_Expression;
struct TData_Item {
    std::string Text;
    std::shared_ptr<TCompiled_Expression> Forms[2];
    int Tries[2] = {0, 0};
};
struct TData_Items {
    std::vector<TData_Item> Items;
};
// Finds the first DATA line at or after Start and makes it the reading position.
void Set_Up_Data(TForm1& F, int32_t Start);
TData_Items& Data_Items_Of(TForm1& F, int32_t Line);
// Where the next READ takes its item, the reading position left as it is (the next DATA
// line once the current one is read); false when the data are out.
bool Peek_Data(TForm1& F, int32_t& Line, size_t& Index);
// Takes the item at that position and moves past it; a line without items gives "".
const std::string& Take_Data(TForm1& F, int32_t Line, size_t Index);
// Evaluates Item by the element type of target T (a text for strings, a number rounded to
// an integer for integers) and stores it there; false after error 29 or 52.
struct TTarget;
bool Store_Item(TForm1& F, const TTarget& T, const std::string& Item);
void Execute_Read(TForm1& F);           // 59, 28, 60, 29, 52
void Execute_Restore(TForm1& F);        // 59
void Execute_Restore_Label(TForm1& F);  // 56

// --- Diagnostic statements -------------------------------------------------------------
void Execute_Testiii(TForm1& F);  // 29
void Execute_Testrrr(TForm1& F);  // 29
void Execute_Testsss(TForm1& F);  // 52

// --- The main loop -----------------------------------------------------------------------
// Runs program lines from Current_Line until the program ends, Error_Flag is raised (END, an
// untrapped error, the end of a queued handler), TERMINATE, or a stop request.
void Run_Lines(TForm1& F);
// Run_Lines with the handler of unhandled exceptions around it: a C++ exception from a
// library abandons the run (Gestion_Erreurs_Externes) instead of leaving the interpreter.
void Run_Lines_Guarded(TForm1& F);
// Handler of unhandled exceptions: its two message boxes; the run is abandoned and the
// process carries on as after END.
void Gestion_Erreurs_Externes(TForm1& F, const std::string& Message);
// Counts the statement about to run against F.Statement_Budget (1, plus the square of its
// length / 4096 for long lines); true, without counting, when the budget left cannot pay
// for it: the run then ends as after END. Always false without a budget (the fuzzer alone sets one).
bool Statement_Budget_Spent(TForm1& F);

// --- Run-control statements ------------------------------------------------------------
void Execute_End(TForm1& F);
void Execute_Stop(TForm1& F);       // 61
void Execute_Terminate(TForm1& F);
void Execute_Chain(TForm1& F);      // 52, 99
void Execute_Wait(TForm1& F);       // 29, 57
void Execute_Pause(TForm1& F);      // 29, 57
void Execute_Trace_On(TForm1& F);   // 52, 146
void Execute_Trace_Off(TForm1& F);  // 147

// Expressions: tokenizer, reduction passes, number format and the evaluation entry points.
#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

struct TForm1;

// Raised by the number readers for a text they reject. It leaves the evaluator and the
// statement, and the run loop hands it to the handler of unhandled exceptions: the
// language defines these failures as such.
struct EConversion_Error {
    std::string Message;
};

// A numeric function of the F family: reads the argument tokens of its pattern and writes
// the result token. Returns false with Expression_Error set on failure.
using TFunction_Handler = bool (*)(TForm1& F, const std::vector<std::string>& Args,
                                   std::string& Result);

// An argument of a function's direct form: a number as the number reader takes it from the
// argument's text (and the strict integer that text reads as, when it does), or a text.
struct TDirect_Value {
    long double Number = 0;
    bool Strict_Ok = false;
    int32_t Strict = 0;
    const std::string* Text = nullptr;
};
// The direct form of a function without effects: the same result on values rather than
// texts, a number in Number (which the caller rounds as the number format would) or a text
// in Text. It returns false wherever the function would fail or throw, and the caller then
// runs the handler, which reports what the function reports.
using TDirect_Handler = bool (*)(const TForm1& F, const TDirect_Value* Args, long double& Number,
                                 std::string& Text);
// The number form of a function of one number to a number computed in double precision
// (SIN, SQR, LOG...): the direct form on the argument rounded to double precision, without
// the argument records. False where the function would fail; it never throws.
using TNumber_Handler = bool (*)(const TForm1& F, double X, double& Result) noexcept;

// One row of the function table: the family of its name (F numeric, W string), the name,
// the argument letters it serves (e.g. "N", "NN", "TN"), the letter of its result, its
// handler and, for some functions without effects, its direct form and its number form.
// The function library fills the table.
struct TFunction_Entry {
    char Family;
    const char* Name;
    const char* Pattern;
    char Result;
    TFunction_Handler Handler;
    TDirect_Handler Direct = nullptr;
    TNumber_Handler Number = nullptr;
};

// --- Number format ---------------------------------------------------------------------
// General format, 15 significant digits, the current decimal separator; INF, -INF, NAN.
std::string Format_Number(const TForm1& F, long double Value);
// True when Value is a whole number of at most 15 digits (or zero): its own 15-digit form.
inline bool Whole_Below_1E15(long double Value)
{
    if (!(Value > -1e15L && Value < 1e15L)) return false;
    // Below 1E15 a whole number is exact in double precision and in a 64-bit integer, and
    // only a whole number comes back unchanged through both.
    long long Whole = static_cast<long long>(static_cast<double>(Value));
    return static_cast<long double>(Whole) == Value;
}
// True when Value is a binary fraction (a double) whose decimal expansion, exactly j digits
// after the point for j bits, has at most 15 significant digits: its text is exact, so it
// reads back as itself. Infinities, NaN and subnormals fail the bit count.
inline bool Short_Binary_Fraction_Double(double D)
{
    uint64_t Bits;
    __builtin_memcpy(&Bits, &D, sizeof Bits);
    int Biased = static_cast<int>((Bits >> 52) & 0x7ff);
    uint64_t Mantissa = (Bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    int Fraction_Bits = 52 - (Biased - 1023) - __builtin_ctzll(Mantissa);
    if (Fraction_Bits < 1 || Fraction_Bits > 15) return false;
    static constexpr double Limits[16] = {1e15, 1e14, 1e13, 1e12, 1e11, 1e10, 1e9, 1e8,
                                          1e7,  1e6,  1e5,  1e4,  1e3,  1e2,  1e1, 1e0};
    return __builtin_fabs(D) < Limits[Fraction_Bits];
}
inline bool Short_Binary_Fraction(long double Value)
{
    double D = static_cast<double>(Value);
    return static_cast<long double>(D) == Value && Short_Binary_Fraction_Double(D);
}
// The number that the 15-digit text of a finite Value reads back as (the same whatever the
// separator): what a pass result is worth to the next pass.
long double Canonical_Fraction(long double Value);
inline long double Canonical_Number(long double Value)
{
    // A negative zero is written "0", which reads back positive: adding zero makes it so.
    return Whole_Below_1E15(Value) ? Value + 0.0L : Canonical_Fraction(Value);
}
// The same results by the library conversions alone: the reference the fast paths of
// Format_Number and Try_Read_Number are checked against.
std::string Format_Number_Reference(const TForm1& F, long double Value);
bool Try_Read_Number_Reference(const TForm1& F, const std::string& Text, long double& Value);
// The number reader: blanks, sign, digits with at most one current separator, exponent.
// Throws EConversion_Error when the text is not a number.
long double Read_Number(const TForm1& F, const std::string& Text);
// The same without throwing; false when the text is not a number.
bool Try_Read_Number(const TForm1& F, const std::string& Text, long double& Value);
// The strict integer reader: optional sign, decimal digits or "$"/"0x" hexadecimal, 32-bit
// range. Throws EConversion_Error otherwise.
int32_t Read_Strict_Integer(const std::string& Text);
// Letter case in the Windows-1252 code page (UPPER$, LOWER$): ASCII letters, the accented
// letters 0xC0..0xDE / 0xE0..0xFE but the signs 0xD7 and 0xF7, S, OE and Z with caron and Y
// with diaeresis; every other byte is its own case.
unsigned char Upper_Letter(unsigned char C);
unsigned char Lower_Letter(unsigned char C);
// Rewrites the first decimal mark of a number token to the current separator.
void Localize_Number(const TForm1& F, std::string& Token);

// --- Tokenizer -------------------------------------------------------------------------
// Scans Text into Token_List / Type_String and runs the substitution steps; on a bad
// character raises Expression_Error with "Sequence error, bad character".
void Tokenize_Expression(TForm1& F, const std::string& Text);
// Token texts end to end in one text, each ending where its entry of Ends says. (A program
// line, which a text to scan comes from, is far below 4 GB.)
struct TToken_Ends {
    std::string Chars;
    std::vector<uint32_t> Ends;
};
// The scan alone (no substitution): appends to Token_List (or, with Ends given, there) and
// Type_String; false on a bad character.
bool Scan_Tokens(TForm1& F, const std::string& Text, TToken_Ends* Ends = nullptr);
// The decimal text of the storage address of a variable's value (ADR); false when Name is
// not a variable.
bool Variable_Address(TForm1& F, const std::string& Name, std::string& Address);
void Substitute_Addresses(TForm1& F);
void Substitute_Variables(TForm1& F);
// Letter F for numeric functions, W for string functions, V otherwise (name upper-cased).
char Classify_Name(TForm1& F, const std::string& Upper_Name);
// True when Upper_Name is a built-in or declared function name.
bool Is_Function_Name(TForm1& F, const std::string& Upper_Name);

// --- Reduction -------------------------------------------------------------------------
// One function pass: the family of its names, the argument letters, the pattern searched
// ("F(N,N)") and the letter of the result.
struct TFunction_Pass_Info {
    char Family;
    std::string Arguments;
    std::string Pattern;
    char Result;
    TFunction_Pass_Info(char F, const char* A, char R);
};
// The function passes in their order.
const std::vector<TFunction_Pass_Info>& Function_Pass_List();
// Where the addition (Op '+') or subtraction (Op '-') pass reduces, by its context rules;
// npos when nowhere. Inverted: the operation follows a leading minus.
size_t Find_Additive_Position(const std::string& Type_String, char Op, bool& Inverted);
// Where the parentheses pass unwraps an (N), npos when nowhere.
size_t Numeric_Parenthesis_Position(const std::string& Type_String);
void Numeric_Passes(TForm1& F);
void Logical_Passes(TForm1& F);
// Replaces Count tokens at Position (0-based) by one token with its letter.
void Replace_Tokens(TForm1& F, size_t Position, size_t Count, const std::string& Token, char Letter);
// Whether the joining of two texts of these lengths fits the memory budget; when it does
// not, raises Expression_Error with "Error in function" and returns false. Both engines join
// through it and refuse with the same error; since the budget counts all the process holds,
// the copies an engine keeps meanwhile can move the point of refusal near the limit.
bool Concatenation_Fits(TForm1& F, size_t Left_Length, size_t Right_Length);
// Sets Expression_Error with the English or French message.
void Set_Expression_Error(TForm1& F, const char* English, const char* French);

// --- Function table (filled by the function library) -----------------------------------
// Every function handler of the library: the parts below, gathered.
const std::vector<TFunction_Entry>& Function_Table();
// The rows of each part of the library. Numeric_Functions gathers the text searches with
// Math_Functions and Query_Functions; String_Functions gathers the text functions with
// Dialog_Functions and System_Functions.
const std::vector<TFunction_Entry>& Numeric_Functions();
const std::vector<TFunction_Entry>& String_Functions();
// ABS .. WRAP_VALUE, RND, ADR, MAX, MIN, MOD, POWER, BIN_*, CURVE_*.
const std::vector<TFunction_Entry>& Math_Functions();
// Message boxes, input boxes and the FTEST...$ diagnostics.
const std::vector<TFunction_Entry>& Dialog_Functions();
// Object (HANDLE_FORM too), 3D object, sprite, DLL, parallel-port, spreadsheet and LIBRARY$
// queries.
const std::vector<TFunction_Entry>& Query_Functions();
// Files and directories, disks, serial ports, PEEK and PARAM_VALUE$.
const std::vector<TFunction_Entry>& System_Functions();
// The handler of Name (upper case) for Family and argument letters; nullptr when none.
const TFunction_Entry* Find_Function(char Family, const std::string& Name, const std::string& Pattern);

// --- Entry points ----------------------------------------------------------------------
// Each clears Expression_Error; the caller tests it and reports its own error number.
double Evaluate_Numeric(TForm1& F, const std::string& Text);
std::string Evaluate_String(TForm1& F, const std::string& Text);
bool Evaluate_Logical(TForm1& F, const std::string& Text);

// The judgement of an entry point on the tokens a reduction left in Token_List: exactly one
// token, else Expression_Error. String: its text without enclosing quotes. Logical: "T" or
// "F", anything else raises Expression_Error.
std::string String_Result(TForm1& F);
bool Logical_Result(TForm1& F);
// The comparisons of the logic loop: false for an operator they do not know (such as "==").
bool Compare_Numbers(const std::string& Op, double A, double B, bool& Result);
bool Compare_Texts(const std::string& Op, const std::string& A, const std::string& B, bool& Result);
// The literal engine: every number written as text between the passes. The reference.
double Literal_Evaluate_Numeric(TForm1& F, const std::string& Text);
std::string Literal_Evaluate_String(TForm1& F, const std::string& Text);
bool Literal_Evaluate_Logical(TForm1& F, const std::string& Text);
// The fast path of the same three (see fast_engine.cpp), used unless VELMORA_REFERENCE is set.
double Fast_Evaluate_Numeric(TForm1& F, const std::string& Text);
std::string Fast_Evaluate_String(TForm1& F, const std::string& Text);
bool Fast_Evaluate_Logical(TForm1& F, const std::string& Text);
// True when the environment variable VELMORA_REFERENCE selects the literal engine.
bool Reference_Mode();
// Selects either path in-process, so tests can compare both on the same programs.
void Set_Reference_Mode(bool Reference);
// Empties the fast path's cache of scanned texts and their plans; a run starts with it. No
// evaluation may be in progress.
void Forget_Scans();
size_t Cached_Scans();  // texts in that cache

// --- Compiled expressions (compiled_expressions.cpp) ---
struct TCompiled_Expression;
// The compiled form of Text for the entry point 'N', 'S' or 'L', built from the plan its
// last clean evaluation recorded for the current variable kinds and separator; nullptr when
// there is none yet, or when the text needs what only the engine does (system variables,
// ADR, functions with effects).
std::shared_ptr<TCompiled_Expression> Compile_Expression(TForm1& F, const std::string& Text, char Entry);
// Runs a compiled form of the matching entry. False when the engine must evaluate the text
// instead: a variable kind or the separator changed, or a value leads to an error, a message
// or an exception. Nothing has happened then that the engine would do differently.
bool Run_Compiled(TForm1& F, TCompiled_Expression& E, double& Number);       // 'N'
bool Run_Compiled(TForm1& F, TCompiled_Expression& E, std::string& Text);  // 'S'
bool Run_Compiled(TForm1& F, TCompiled_Expression& E, bool& Truth);        // 'L'
// A numeric form's result as the reduction's last token writes it (PRINT prints that text).
bool Run_Compiled_Number_Text(TForm1& F, TCompiled_Expression& E, std::string& Text);
// The arena what runs read of finished compiled forms lives in, one after the other in the
// order they are made; compiled lines are placed there too, just before their forms. Each object placed
// there counts itself in (Enter) when made and out (Leave) when destroyed; the arena is
// emptied when something is placed there while nothing is in.
std::pmr::memory_resource& Compiled_Arena();
void Compiled_Arena_Enter();
void Compiled_Arena_Leave();

// --- Statements ------------------------------------------------------------------------
void Execute_Separator_Is_Point(TForm1& F);
void Execute_Separator_Is_Comma(TForm1& F);
void Execute_Degrees(TForm1& F);
void Execute_Radians(TForm1& F);

// Values: the variable table, arrays, assignment, DIM/FREE and the system variables.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct TForm1;

// --- Memory budget ---------------------------------------------------------------------
// A budget in bytes from a text: decimal digits with an optional K, M or G suffix (binary
// multiples, either case). Default_Memory_Budget for a missing, zero or unreadable text.
uint64_t Parse_Memory_Budget(const char* Text);
// The budget named by VELMORA_MEMORY_BUDGET, read with Parse_Memory_Budget.
uint64_t Memory_Budget_From_Environment();
// True when Bytes more bytes fit the budget: what the process has allocated, plus Bytes,
// stays within F.Memory.Limit. An admitted request counts until the next measure. Reports
// no error: each caller refuses with the error of its statement or function.
bool Memory_Fits(TForm1& F, uint64_t Bytes);
// True when a new text of Length bytes fits the budget together with the copies it makes on
// its way into a variable (the result, its token, the quoted token, the variable's own):
// Text_Copies times its length. Reports no error, like Memory_Fits.
inline constexpr uint64_t Text_Copies = 4;
bool Text_Fits(TForm1& F, uint64_t Length);

// Kind codes of Variable_Table entries; the numbering is visible to programs indirectly
// (element passes, address substitution), so it is fixed.
enum : int32_t {
    Kind_None = 0,
    Kind_Integer = 1, Kind_String = 2, Kind_Real = 3,
    Kind_Int_Array1 = 4, Kind_String_Array1 = 5, Kind_Real_Array1 = 6,
    Kind_Int_Array2 = 7, Kind_String_Array2 = 8, Kind_Real_Array2 = 9,
    Kind_Int_Array3 = 10, Kind_String_Array3 = 11, Kind_Real_Array3 = 12,
};

// Element type of a kind: 0 integer, 1 string, 2 real (the column of the triples below).
inline int Element_Type_Of_Kind(int32_t Kind) { return (Kind - 1) % 3; }
// Number of dimensions of a kind: 0 for scalars, 1 to 3 for arrays.
inline int Dimensions_Of_Kind(int32_t Kind) { return Kind <= 3 ? 0 : (Kind - 1) / 3; }

// One variable, array or system variable. Arrays own their elements (row-major, the last
// index contiguous) instead of sharing pools: the indexes, defaults and FREE semantics are
// the same and no array can disturb another.
struct Tableau_Variables {
    std::string Name;            // upper case; locals are OWNER + "!" + NAME
    int32_t Kind = 0;            // 1..12, 0 for an unused entry
    std::string Spare_Text;      // kept and moved with the entry, never read
    int32_t Integer_Value = 0;   // kind 1
    std::string String_Value;    // kind 2
    double Real_Value = 0.0;     // kind 3
    int32_t Extent[3] = {0, 0, 0};  // index values per dimension (upper bound + 1); 0 unused
    std::vector<int32_t> Int_Elements;     // kinds 4, 7, 10
    std::vector<std::string> Str_Elements; // kinds 5, 8, 11
    std::vector<double> Real_Elements;     // kinds 6, 9, 12
};

// The variable table: entries 1 .. Next_Free_Variable - 1 are in use, entry 0 never.
struct TVariable_Table {
    std::vector<Tableau_Variables> Entries;  // length >= Next_Free_Variable + 1
    int32_t Capacity = 68;                   // grows as the table grows
    int32_t Next_Free_Variable = 1;
    // Name -> index of the first entry with that name: the linear search's answer, kept in
    // step by every declaration and removal.
    std::unordered_map<std::string, int32_t> Index;
    // What a name finds depends on the entries and on the active SUB and FNC. Epoch names
    // the entries' names and kinds, index by index; Scope identifies the active SUB and FNC
    // entries. Compiled lines keep the indexes they looked up for as long as both stay the
    // same.
    uint64_t Epoch = 0;
    uint64_t Scope = 0;
    // A declaration on top of the entries of one epoch always leads to the same next epoch,
    // and removing the last entry goes back to the epoch it was declared on: a routine whose
    // DIM_LOCAL names come and go at every call leaves every lookup made around it valid.
    uint64_t Next_Epoch = 1;
    std::vector<uint64_t> Epoch_Of_Size;  // by Next_Free_Variable, along the current entries; 0: none
    std::unordered_map<std::string, uint64_t> Successors;  // epoch, kind and name -> epoch
    // No DIM_LOCAL name stands below this entry (INT32_MAX before the first one): a routine's
    // end looks for its locals from here up.
    int32_t First_Local = INT32_MAX;
};

// Where a value goes: the result of Resolve_Target.
struct TTarget {
    std::string Name;       // upper case, as written
    int32_t Kind = 0;       // kind of the variable found
    int32_t Index = 0;      // index in Variable_Table
    int32_t I = 0, J = 0, K = 0;  // element indexes (arrays)
    std::string Message;    // failure text when Resolve_Target returns false
};

// The memory budget of a run: the process may have allocated at most Limit bytes when a
// program's data grows (DIM, texts built by functions and by joining).
constexpr uint64_t Default_Memory_Budget = uint64_t(4) << 30;
struct TMemory_Budget {
    uint64_t Limit = Memory_Budget_From_Environment();  // bytes, never 0
    uint64_t Reading = 0;    // bytes allocated at the last measure
    uint64_t Requested = 0;  // bytes admitted since that measure (frees are not counted)
    bool Measured = false;   // Reading holds a measure
    uint64_t Refusals = 0;   // requests refused so far
};

// --- Variable table -------------------------------------------------------------------
// Empties the table (capacity 68, Next_Free_Variable 1).
void Reset_Variables(TForm1& F);
// Naming rules: first a letter, then letters, digits, "_", last may be "$" or "%"; max 200.
bool Is_Legal_Name(const std::string& Upper_Name);
// Looks a name up (SUB scope, then FNC scope, then global); returns the index or 0.
int32_t Find_Variable(TForm1& F, const std::string& Name);
// Find_Variable for a name already in upper case.
int32_t Find_Variable_Upper(TForm1& F, const std::string& Upper);
// True when Upper is one of the system variables (whose readers compute the value).
bool Is_System_Variable_Name(const std::string& Upper);
// Index of the entry named exactly Name (no scope prefix, no case change), 0 when none.
int32_t Find_Exact_Variable(const TForm1& F, const std::string& Name);
// Kind of the variable found for Name, 0 when not declared.
int32_t Variable_Kind(TForm1& F, const std::string& Name);
// Appends a scalar entry of kind 1, 2 or 3 with its default value; returns its index.
int32_t Declare_Scalar(TForm1& F, const std::string& Name, int32_t Kind);
// Appends an array entry (kind 4..12) with Upper bounds per dimension; all elements default.
int32_t Declare_Array(TForm1& F, const std::string& Name, int32_t Kind, const int32_t Upper[3]);
// Removes entry Index, moving the later entries down by one.
void Free_Variable(TForm1& F, int32_t Index);
// Value readers by name: system variables are computed first; 0 / empty when not found.
// A failing system variable raises Expression_Error with its message.
int32_t Get_Integer_Value(TForm1& F, const std::string& Name);
std::string Get_String_Value(TForm1& F, const std::string& Name);
double Get_Real_Value(TForm1& F, const std::string& Name);
// Renumbers the scope after the active SUB or FNC changed.
void Scope_Changed(TForm1& F);
// Number of variables the program declared (entries after the system variables).
int32_t Program_Variable_Count(TForm1& F);

// --- Arrays ----------------------------------------------------------------------------
// True when each index lies in 0 .. extent - 1 of its dimension; a scalar's extents count
// as 1; an undeclared name fails.
bool Check_Index(TForm1& F, int32_t Index, int Count, int32_t I, int32_t J, int32_t K);
// The same check on the entry itself (inline: every element access makes it).
inline bool Index_Fits(const Tableau_Variables& V, int Count, int32_t I, int32_t J, int32_t K)
{
    const int32_t Indexes[3] = {I, J, K};
    const bool Array = V.Kind >= Kind_Int_Array1;
    for (int D = 0; D < Count; ++D) {
        const int32_t Extent = Array ? V.Extent[D] : 1;  // a scalar only accepts index 0
        if (Indexes[D] < 0 || Indexes[D] > Extent - 1) return false;
    }
    return true;
}
// Position of element (I, J, K) in the entry's element vector (indexes already checked).
inline size_t Element_Offset(const Tableau_Variables& V, int32_t I, int32_t J, int32_t K)
{
    size_t Offset = static_cast<size_t>(I);
    const int Dimensions = Dimensions_Of_Kind(V.Kind);
    if (Dimensions >= 2) Offset = Offset * static_cast<size_t>(V.Extent[1]) + static_cast<size_t>(J);
    if (Dimensions >= 3) Offset = Offset * static_cast<size_t>(V.Extent[2]) + static_cast<size_t>(K);
    return Offset;
}

// --- Assignment and targets ------------------------------------------------------------
// Tries the assignment form of a line with no keyword. Returns false when the line is not an
// assignment (the caller tries its next forms); true when handled, with any error reported
// (27, 28, 29, 30, 31, 52).
bool Try_Assignment(TForm1& F, const std::string& Upper, const std::string& Written);
// 0-based position of the "=" that ends an assignment's target: the first one outside string
// literals, so that A%(LEN("a=b")) = 7 is cut after its index. npos when none.
size_t Assignment_Equals(const std::string& Line);
// Cuts the index text of an array target into Count parts at the commas outside
// parentheses; false when a comma is missing.
bool Cut_Index_Texts(const std::string& Text, int Count, std::string Parts[3]);
// Parses a variable reference; false with Target.Message set on failure (empty message for
// a scalar written with an index).
bool Resolve_Target(TForm1& F, const std::string& Text, TTarget& Target);
// Converts a number to an integer parameter: nearest, halves to even, low 32 bits; a value
// beyond the 64-bit range, an infinity or NaN gives 0.
int32_t Round_To_Int32(double Value);
// The same rounding for parameters wider than 32 bits (file positions): the whole 64-bit
// value; beyond the 64-bit range, an infinity or NaN gives INT64_MIN.
int64_t Round_To_Int64(double Value);

// --- Declarations ----------------------------------------------------------------------
// The owner of DIM_LOCAL declarations: names get Prefix ("OWNER!"); Parameters are refused.
struct TLocal_Owner {
    std::string Prefix;
    const std::vector<std::string>* Parameters;
};
// Declares a DIM list (scalars and arrays); the items before a failing one stay declared.
void Declare_List(TForm1& F, const std::string& Declarations, const TLocal_Owner* Owner);  // 27, 35, 36, 37, 38, 39, 154

// --- Statements ------------------------------------------------------------------------
void Execute_Dim(TForm1& F);   // 27, 35, 36, 37, 38, 39
void Execute_Free(TForm1& F);  // 28

// --- System variables ------------------------------------------------------------------
// Registers the 55 system variables, in their fixed order, at run start.
void Declare_System_Variables(TForm1& F);
// Computed values of the system variables; false when Name is not one of them.
bool System_String_Value(TForm1& F, const std::string& Name, std::string& Value);
bool System_Real_Value(TForm1& F, const std::string& Name, double& Value);

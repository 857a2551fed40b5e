// The SUB and FNC declaration passes: each declaration is checked, its parameters are declared
// as OWNER!PARAMETER variables, and its closing line is found (no nesting).
#include "prepare/prepare.h"

#include "errors/errors.h"
#include "execute/execute.h"
#include "expressions/expressions.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// The error numbers that differ between the two declaration kinds.
struct TRoutine_Kind {
    // The keyword carries its trailing blank, so Routine_Pass can match it as a line prefix and
    // Declare_Routine can skip it with substr(4).
    const char* Keyword;       // "SUB " or "FNC "
    const char* End_Keyword;   // "END_SUB" or "END_FNC"
    int32_t No_Parenthesis;    // 155 / 214
    int32_t Bad_Name;          // 150 / 215
    int32_t Name_Used;         // 151 / 216
    int32_t Array_Parameter;   // 155 / 214
    // This and the next two are structure error numbers, passed to Report_Structure_Error rather
    // than Report_Error.
    int32_t End_Missing;       // structure 31 / 32
    int32_t More_Ends;         // structure 25 / 29
    int32_t More_Starts;       // structure 26 / 30
    // Set only for FNC: the declared name's suffix then gives the result type.
    bool Has_Result;
};

const TRoutine_Kind Sub_Kind = {"SUB ", "END_SUB", 155, 150, 151, 155, 31, 25, 26, false};
const TRoutine_Kind Fnc_Kind = {"FNC ", "END_FNC", 214, 215, 216, 214, 32, 29, 30, true};

// Called only on names that Is_Legal_Name accepted. For example, "COUNT%" gives Kind_Integer,
// "NAME$" gives Kind_String, and any other ending gives Kind_Real.
int32_t Type_Of_Name(const std::string& Name)
{
    char Last = Name.back();
    return Last == '%' ? Kind_Integer : Last == '$' ? Kind_String : Kind_Real;
}

// Checks one declaration line and declares its parameters; false after an error.
bool Declare_Routine(TForm1& F, const TRoutine_Kind& K, std::vector<TRoutine_Entry>& Table,
                     const std::string& U, TRoutine_Entry& E)
{
    std::string Text = Trim(U.substr(4));
    size_t Open = Text.find('(');
    if (Open == std::string::npos) { Report_Error(F, K.No_Parenthesis); return false; }
    E.Name = Text.substr(0, Open);
    if (!Is_Legal_Name(E.Name)) { Report_Error(F, K.Bad_Name); return false; }
    // Entry 0 is the placeholder that Routine_Pass puts in, so the comparison starts at 1 and
    // covers only earlier declarations of the same kind.
    for (size_t I = 1; I < Table.size(); ++I)
        if (Table[I].Name == E.Name) { Report_Error(F, K.Name_Used); return false; }
    if (K.Has_Result) E.Result_Type = Type_Of_Name(E.Name);
    if (Text.back() != ')') { Report_Error(F, 48); return false; }  // Not correct expression
    // The text between the first '(' and the final ')'. For example, "AREA(W,H)" has Open 4,
    // giving substr(5, 3) = "W,H".
    const std::string List = Text.substr(Open + 1, Text.size() - Open - 2);
    std::string P;
    // An empty list, as in "NAME()", starts at npos instead of 0.
    size_t Position = List.empty() ? std::string::npos : 0;
    while (Next_Dim_Item(List, Position, P)) {
        if (!P.empty() && P.back() == ')') { Report_Error(F, K.Array_Parameter); return false; }
        if (!Is_Legal_Name(P)) { Report_Error(F, 27); return false; }  // Illegal variable name
        // Each parameter becomes a variable named after its owner, such as AREA!W.
        std::string Local = E.Name + "!" + P;
        if (Find_Variable(F, Local) != 0) { Report_Error(F, 35); return false; }  // already defined
        if (Is_Function_Name(F, P)) { Report_Error(F, 37); return false; }  // a function name
        E.Parameters.push_back(Local);
        E.Parameter_Types.push_back(Type_Of_Name(P));
        Declare_Scalar(F, Local, Type_Of_Name(P));
    }
    return true;
}

void Routine_Pass(TForm1& F, const TRoutine_Kind& K, std::vector<TRoutine_Entry>& Table)
{
    // The table is rebuilt on each pass, with entry 0 left empty.
    Table.assign(1, TRoutine_Entry());
    TBlock_Lines U = Block_Lines(F, {K.Keyword, K.End_Keyword});
    int32_t Starts = 0, Ends = 0;
    for (size_t I = 0; I < U.size(); ++I) {
        if (U[I] == K.End_Keyword) ++Ends;
        // At least one character must follow the keyword for the line to count as a declaration.
        if (!(U[I].size() >= 5 && U[I].rfind(K.Keyword, 0) == 0)) continue;
        ++Starts;
        F.Current_Line = static_cast<int32_t>(I);
        TRoutine_Entry E;
        E.Line = static_cast<int32_t>(I);
        bool Ok = Declare_Routine(F, K, Table, U[I], E);
        // The entry is kept even after an error, and the pass then stops.
        Table.push_back(E);
        if (!Ok) return;
        // The first closing keyword after the declaration ends it. End_Line stays 0 while none is
        // found, since a closing line always has J > I ≥ 0.
        for (size_t J = I + 1; J < U.size() && Table.back().End_Line == 0; ++J)
            if (U[J] == K.End_Keyword) Table.back().End_Line = static_cast<int32_t>(J);
        if (Table.back().End_Line == 0) {
            Report_Structure_Error(F, K.End_Missing);
            return;
        }
    }
    // Counts are compared only when every declaration found its closing line.
    if (Ends > Starts) Report_Structure_Error(F, K.More_Ends);
    else if (Starts > Ends) Report_Structure_Error(F, K.More_Starts);
}

}  // namespace

void Fnc_Pass(TForm1& F) { Routine_Pass(F, Fnc_Kind, F.Blocks.Fncs); }

void Sub_Pass(TForm1& F) { Routine_Pass(F, Sub_Kind, F.Blocks.Subs); }

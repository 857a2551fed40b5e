// FOR/NEXT, WHILE/END_WHILE, REPEAT/UNTIL, SELECT/CASE and the EXIT statements. Partner lines
// come from the tables of the structure passes.
#include "execute/execute.h"
#include "execute/block_entries.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "prepare/prepare.h"
#include "state/form1.h"
#include "values/values.h"

namespace {


// Characters First..Last (1-based, inclusive) of Text, trimmed; empty when out of range.
std::string Slice(const std::string& Text, size_t First, size_t Last)
{
    if (First < 1 || First > Last || First > Text.size()) return std::string();
    return Trim(Text.substr(First - 1, Last - First + 1));
}

// The closing line of the closest loop around Line: Open < Line < Close with the smallest
// span; 0 when none.
template <typename TEntry>
int32_t Enclosing(const std::vector<TEntry>& Table, int32_t TEntry::*Open, int32_t TEntry::*Close, int32_t Line)
{
    const TEntry* Best = nullptr;
    for (size_t I = 1; I < Table.size(); ++I) {
        const TEntry& E = Table[I];
        if (!(E.*Open < Line && Line < E.*Close)) continue;
        if (Best == nullptr || E.*Close - E.*Open < Best->*Close - Best->*Open) Best = &E;
    }
    return Best == nullptr ? 0 : Best->*Close;
}

// Evaluates a loop condition written from 1-based character Start; false after error 33.
bool Condition_From(TForm1& F, size_t Start, bool& Value)
{
    Let_Messages_Through(F);  // an event handler may change what the loop waits for
    Value = Evaluate_Logical(F, Extract_Right_From(F.Written_Line, Start));
    if (F.Expression_Error) { Report_Error(F, 33); return false; }  // logical expression
    return true;
}

}  // namespace

int32_t For_Header(const std::string& U, TFor_Header& H)
{
    size_t E = U.find('=');
    if (E == std::string::npos) return 25;  // "=" is missing
    // TO and STEP are searched outside string literals, and STEP only as a word, so that
    // neither " TO " in a text nor a name such as LASTSTEP cuts the header.
    const std::string M = Mask_Strings(U);
    size_t T = M.find(" TO ");
    if (T == std::string::npos) return 26;  // "TO" is missing
    ++E;  // 1-based positions from here on
    ++T;
    H.Name = Slice(U, 5, E - 1);
    H.Start = Slice(U, E + 1, T);
    size_t S = Find_Word(M, "STEP ");
    if (S != std::string::npos) {
        ++S;
        H.End = Slice(U, T + 4, S - 1);
        H.Step = Slice(U, S + 5, U.size());
    } else {
        H.End = Slice(U, T + 3, U.size());
        H.Step = std::string(1, '1');  // no STEP: 1
    }
    return 0;
}

void Execute_For(TForm1& F)
{
    TFor_Header H;
    if (int32_t Error = For_Header(F.Current_Text, H)) { Report_Error(F, Error); return; }
    const std::string &Name = H.Name, &Start = H.Start, &End_Text = H.End, &Step_Text = H.Step;
    int32_t Index = Find_Variable(F, Name);
    if (Index == 0) { Report_Error(F, 28); return; }  // Not defined variable (DIM)
    int32_t Kind = F.Variables.Entries[static_cast<size_t>(Index)].Kind;
    if (Kind != Kind_Integer && Kind != Kind_Real) { Report_Error(F, 41); return; }
    double Start_Value = Evaluate_Numeric(F, Start);
    if (F.Expression_Error) { Report_Error(F, 42); return; }  // not correct START expression
    Index = Find_Variable(F, Name);
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Index)];
    if (Kind == Kind_Integer) V.Integer_Value = Round_To_Int32(Start_Value);
    else V.Real_Value = Start_Value;
    Tableau_Boucles_For* Loop = Entry_By(F, F.Blocks.Fors, &Tableau_Boucles_For::For_Line, 0);
    if (Loop == nullptr) { Report_Error(F, 42); return; }
    Loop->Variable = Name;
    Loop->Variable_Type = Kind;
    double End_Value = Evaluate_Numeric(F, End_Text);
    if (F.Expression_Error) { Report_Error(F, 44); return; }  // not correct END expression
    Loop->End_Value = End_Value;
    double Step = Evaluate_Numeric(F, Step_Text);
    if (F.Expression_Error) { Report_Error(F, 45); return; }  // not correct STEP expression
    Loop->Step = Step;
}

void Execute_Next(TForm1& F)
{
    int32_t Index = Find_Variable(F, F.P[1]);
    if (Index == 0) { Report_Error(F, 28); return; }
    Tableau_Boucles_For* Loop = Entry_By(F, F.Blocks.Fors, &Tableau_Boucles_For::Next_Line, 1);
    if (Loop == nullptr || Loop->Variable != F.P[1]) { Report_Error(F, 58); return; }
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Index)];
    if (Next_Goes_On(V, *Loop)) F.Current_Line = Loop->For_Line;
}

bool Next_Goes_On(Tableau_Variables& V, const Tableau_Boucles_For& Loop)
{
    double Value;
    if (V.Kind == Kind_Integer) {
        // The step is rounded first, halves to even: STEP 0.5 never advances.
        int64_t Sum = static_cast<int64_t>(V.Integer_Value) + Round_To_Int32(Loop.Step);
        V.Integer_Value = static_cast<int32_t>(static_cast<uint32_t>(Sum));
        Value = static_cast<double>(Sum);
    } else {
        V.Real_Value += Loop.Step;
        Value = V.Real_Value;
    }
    return Loop.Step > 0 ? !(Value > Loop.End_Value) : !(Value < Loop.End_Value);
}

void Execute_While(TForm1& F)
{
    bool Value;
    if (!Condition_From(F, 7, Value) || Value) return;
    TWhile_Entry* Loop = Entry_By(F, F.Blocks.Whiles, &TWhile_Entry::While_Line, 2);
    if (Loop == nullptr) { Report_Error(F, 66); return; }  // No Corresponding END_WHILE found
    F.Current_Line = Loop->End_While_Line;
}

void Execute_End_While(TForm1& F)
{
    TWhile_Entry* Loop = Entry_By(F, F.Blocks.Whiles, &TWhile_Entry::End_While_Line, 3);
    if (Loop == nullptr) { Report_Error(F, 106); return; }  // No corresponding WHILE found
    F.Current_Line = Loop->Loop_Back_Line - 1;
}

void Execute_Until(TForm1& F)
{
    bool Value;
    if (!Condition_From(F, 7, Value) || Value) return;
    TRepeat_Entry* Loop = Entry_By(F, F.Blocks.Repeats, &TRepeat_Entry::Until_Line, 4);
    if (Loop == nullptr) { Report_Error(F, 67); return; }  // No Corresponding REPEAT found
    F.Current_Line = Loop->Repeat_Line;
}

void Execute_Select(TForm1& F)
{
    double X = Evaluate_Numeric(F, F.P[1]);
    if (F.Expression_Error) { Report_Error(F, 29); return; }
    int32_t Value = Round_To_Int32(X);
    TSelect_Entry* S = Entry_By(F, F.Blocks.Selects, &TSelect_Entry::Select_Line, 5);
    if (S == nullptr) { Report_Error(F, 64); return; }  // Error in SELECT / END_SELECT structure
    for (size_t I = 0; I < S->Case_Values.size(); ++I) {
        if (S->Case_Values[I] == Value) {
            F.Current_Line = S->Case_Lines[I];
            return;
        }
    }
    F.Current_Line = S->End_Select_Line;
}

int32_t Case_End_Line(const TForm1& F, int32_t Line)
{
    const auto& Ends = F.Blocks.Case_Ends;
    auto Found = std::lower_bound(Ends.begin(), Ends.end(), std::pair<int32_t, int32_t>(Line, INT32_MIN));
    return Found != Ends.end() && Found->first == Line ? Found->second : 0;
}

// Reached at the end of the previous CASE's lines: no fall-through.
void Execute_Case(TForm1& F)
{
    int32_t End = Case_End_Line(F, F.Current_Line);
    if (End == 0) { Report_Error(F, 64); return; }
    F.Current_Line = End;
}

int32_t Exit_Line(const TForm1& F, THandler Exit, int32_t Line)
{
    const TStructure_Tables& B = F.Blocks;
    if (Exit == Execute_Exit_For) return Enclosing(B.Fors, &Tableau_Boucles_For::For_Line, &Tableau_Boucles_For::Next_Line, Line);
    if (Exit == Execute_Exit_While) return Enclosing(B.Whiles, &TWhile_Entry::While_Line, &TWhile_Entry::End_While_Line, Line);
    return Enclosing(B.Repeats, &TRepeat_Entry::Repeat_Line, &TRepeat_Entry::Until_Line, Line);
}

namespace {

void Exit_Loop(TForm1& F, THandler Exit, int32_t Error)
{
    int32_t Line = Exit_Line(F, Exit, F.Current_Line);
    if (Line == 0) { Report_Error(F, Error); return; }
    F.Current_Line = Line;
}

}  // namespace

void Execute_Exit_For(TForm1& F) { Exit_Loop(F, Execute_Exit_For, 94); }        // No loop FOR / NEXT
void Execute_Exit_While(TForm1& F) { Exit_Loop(F, Execute_Exit_While, 95); }    // No loop WHILE / END_WHILE
void Execute_Exit_Repeat(TForm1& F) { Exit_Loop(F, Execute_Exit_Repeat, 96); }  // No loop REPEAT / UNTIL

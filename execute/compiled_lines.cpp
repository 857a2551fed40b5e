// Program lines compiled once into what their statement does: the hot statements of loops
// (assignments, NEXT, the IF and WHILE forms, GOTO, GOSUB, RETURN) with their expressions
// compiled from the plans the fast path recorded while the line ran the ordinary way.
//
// A compiled line either does all of its statement or nothing: whenever a guard fails (a
// variable kind changed, a value leads to an error), it hands the line to
// Analyse_Ligne_Du_Source, which then runs it exactly as it always does. Every expression
// part of a compiled line is free of effects, so nothing has happened by then.
#include <algorithm>
#include <ctime>
#include <memory>
#include <memory_resource>
#include <string>

#include "execute/execute.h"
#include "files/file_numbers.h"
#include "files/files.h"
#include "events/events.h"
#include "errors/errors.h"
#include "expressions/expressions.h"
#include "state/form1.h"
#include "state/state.h"
#include "prepare/prepare.h"
#include "textio/textio.h"
#include "values/values.h"

namespace {

enum class TForm : uint8_t {
    Nothing,         // a recognised keyword without handler (END_IF, comments...)
    Assign,          // NAME = expression
    Assign_Element,  // NAME(i[,j[,k]]) = expression
    For,
    Next,
    Block_If,
    One_Line_If,
    Jump,            // ELSE, END_WHILE, GOTO, CASE, the EXIT of a loop: always to one line
    While,           // WHILE, UNTIL: on to the next line, or to Line when false
    Gosub,
    Return,
    Sub_Call,        // NAME(arguments) of a SUB
    Fnc_Call,        // NAME(arguments, result variable) of an FNC
    Result,          // RESULT expression
    End_Sub,         // END_SUB, EXIT_SUB
    End_Fnc,         // END_FNC, EXIT_FNC
    Select,          // SELECT expression: to the CASE of its value, or END_SELECT
    Read,            // READ target: the next DATA item, compiled once it was read
    Restore,         // RESTORE, and RESTORE_LABEL with its DATA line in Line
    Trigger_Click,   // TRIGGER_CLICK n: the handler entered as the ordinary path enters it
    Print,           // PRINT: its items, each text or numeric, printed as one text
    File_Write,      // FILE_WRITE, FILE_WRITELN: the file number in Value, the text in Indexes[2]
    File_Read,       // FILE_READ, FILE_READLN into a text variable or element; number in Value
};

// A variable looked up once per epoch of the table.
struct TVariable_Reference {
    int32_t Kind = 0;  // the kind the line was compiled for
    int32_t Index = 0;
    uint64_t Epoch = ~uint64_t(0);
    uint64_t Scope = 0;
    std::string Name;  // upper case

    // The entry, when the name still finds one of the compiled kind.
    bool Find(TForm1& F)
    {
        if (Epoch == F.Variables.Epoch && Scope == F.Variables.Scope) return Index != 0;
        Index = Find_Variable_Upper(F, Name);
        if (Index != 0 && F.Variables.Entries[static_cast<size_t>(Index)].Kind != Kind) Index = 0;
        Epoch = F.Variables.Epoch;
        Scope = F.Variables.Scope;
        return Index != 0;
    }
};

}  // namespace

// What only calls, PRINT, FOR and the one-line IF read: kept out of the line, so that a
// loop through thousands of compiled lines reads a short stretch of memory for each.
struct TLine_Extras {
    std::string Body_Text;   // one-line IF: the statement after THEN; FNC call: its result
    std::shared_ptr<TCompiled_Line> Body;
    int Body_Tries = 0;
    std::vector<std::string> Arguments;  // SUB or FNC call: argument texts; FOR: end and step
    std::vector<std::shared_ptr<TCompiled_Expression>> Argument_Forms;  // and PRINT's items
    std::vector<int32_t> Parameters;     // their entries, found at Parameters_Epoch
    uint64_t Parameters_Epoch = ~uint64_t(0);
    std::vector<std::pair<int32_t, int32_t>> Cases;  // SELECT: case value and line, by value
    std::vector<bool> Text_Items;        // PRINT: which of Argument_Forms are text items
};

// What every run reads comes first: a loop through thousands of compiled lines touches as
// few cache lines of each as it can.
struct TCompiled_Line {
    TForm Form = TForm::Nothing;
    uint8_t Count = 0;       // dimensions of an element target
    uint16_t Fallbacks = 0;  // consecutive hand-overs to the ordinary path
    int32_t Line = 0;        // the line a jump goes to (before the one that runs next)
    std::shared_ptr<TCompiled_Expression> Value;  // right side, or the condition
    TVariable_Reference Variable;
    std::shared_ptr<TCompiled_Expression> Indexes[3];  // FOR: end and step in 0 and 1
    size_t Loop = 0;         // NEXT: its entry in the FOR table
    size_t Sub = 0;          // SUB or FNC call: its entry
    bool Stay_On_Line = false;  // PRINT: a trailing ";"
    bool Line_End = false;      // FILE_WRITELN, FILE_READLN
    std::unique_ptr<TLine_Extras> Extras;

    TLine_Extras& Extra()
    {
        if (Extras == nullptr) Extras = std::make_unique<TLine_Extras>();
        return *Extras;
    }
};

namespace {

enum class TCompile_Result { Compiled, Not_Yet, Never };

// The routine a SUB or FNC call line enters.
const TRoutine_Entry& Routine_Of(const TForm1& F, const TCompiled_Line& L)
{
    return (L.Form == TForm::Fnc_Call ? F.Blocks.Fncs : F.Blocks.Subs)[L.Sub];
}


// Names are short: comparing them in place beats a library call.
bool Same_Text(const std::string& A, const std::string& B)
{
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (A[I] != B[I]) return false;
    return true;
}

// The target of an assignment or a READ (upper case): a variable or an element, with its
// index expressions.
TCompile_Result Compile_Target(TForm1& F, const std::string& Target, TCompiled_Line& L)
{
    std::string Name = Target;
    std::string Parts[3];
    if (!Target.empty() && Target.back() == ')') {
        size_t Q = Target.find('(');
        if (Q == std::string::npos) return TCompile_Result::Never;
        Name = Target.substr(0, Q);
        if (!Is_Legal_Name(Name)) return TCompile_Result::Never;
        int32_t Index = Find_Variable_Upper(F, Name);
        if (Index == 0) return TCompile_Result::Not_Yet;
        L.Count = static_cast<uint8_t>(Dimensions_Of_Kind(F.Variables.Entries[static_cast<size_t>(Index)].Kind));
        if (L.Count == 0 || !Cut_Index_Texts(Target.substr(Q + 1, Target.size() - Q - 2), L.Count, Parts))
            return TCompile_Result::Never;
        L.Form = TForm::Assign_Element;
    } else {
        if (!Is_Legal_Name(Name)) return TCompile_Result::Never;
        L.Form = TForm::Assign;
    }
    L.Variable.Name = Name;
    L.Variable.Index = Find_Variable_Upper(F, Name);
    if (L.Variable.Index == 0) return TCompile_Result::Not_Yet;
    L.Variable.Kind = F.Variables.Entries[static_cast<size_t>(L.Variable.Index)].Kind;
    L.Variable.Epoch = F.Variables.Epoch;
    L.Variable.Scope = F.Variables.Scope;
    if (L.Form == TForm::Assign && L.Variable.Kind > Kind_Real) return TCompile_Result::Never;
    for (int D = 0; D < L.Count; ++D)
        if (!(L.Indexes[D] = Compile_Expression(F, Parts[D], 'N'))) return TCompile_Result::Not_Yet;
    return TCompile_Result::Compiled;
}

TCompile_Result Compile_Assignment(TForm1& F, const std::string& Upper, const std::string& Written, TCompiled_Line& L)
{
    size_t P = Assignment_Equals(Upper);
    if (P == std::string::npos) return TCompile_Result::Never;
    std::string Expression = Written.substr(P + 1);
    TCompile_Result Target = Compile_Target(F, Trim(Upper.substr(0, P)), L);
    if (Target != TCompile_Result::Compiled) return Target;
    char Entry = Element_Type_Of_Kind(L.Variable.Kind) == 1 ? 'S' : 'N';
    L.Value = Compile_Expression(F, Expression, Entry);
    return L.Value ? TCompile_Result::Compiled : TCompile_Result::Not_Yet;
}

// The line the first entry of Table whose Field is Line names through Target; 0 when none.
template <typename TEntry>
const TEntry* Entry_For(const std::vector<TEntry>& Table, int32_t TEntry::*Field, int32_t Line)
{
    for (size_t I = 1; I < Table.size(); ++I)
        if (Table[I].*Field == Line) return &Table[I];
    return nullptr;
}

TCompile_Result Compile_Line(TForm1& F, size_t Line, const TLine_Memo& M, TCompiled_Line& L)
{
    const std::string& Written = F.Program_Lines[Line];
    const int32_t Here = static_cast<int32_t>(Line);
    const TKeyword* K = M.Prepared.Keyword;
    if (K == nullptr) {
        if (M.Upper.find('=') != std::string::npos) return Compile_Assignment(F, M.Upper, Written, L);
        if (M.Upper.empty() || M.Upper.back() != ')') return TCompile_Result::Never;
        TLine_Extras& More = L.Extra();
        if (Sub_Call_Parts(F, Written, L.Sub, More.Arguments)) L.Form = TForm::Sub_Call;
        else if (Fnc_Call_Parts(F, Written, L.Sub, More.Arguments, More.Body_Text)) L.Form = TForm::Fnc_Call;
        else return TCompile_Result::Never;
        const TRoutine_Entry& R = Routine_Of(F, L);
        for (size_t A = 0; A < More.Arguments.size(); ++A)
            More.Argument_Forms.push_back(Compile_Expression(F, More.Arguments[A], R.Parameter_Types[A] == Kind_String ? 'S' : 'N'));
        return TCompile_Result::Compiled;
    }
    if (M.Prepared.Parameter_Error) return TCompile_Result::Never;
    if (!M.Prepared.Go_On || K->Handler == nullptr) {
        L.Form = TForm::Nothing;
        return TCompile_Result::Compiled;
    }
    if (K->Handler == Execute_For) {
        TFor_Header H;
        if (For_Header(M.Upper, H) != 0) return TCompile_Result::Never;
        for (size_t I = 1; I < F.Blocks.Fors.size() && L.Loop == 0; ++I)
            if (F.Blocks.Fors[I].For_Line == Here) L.Loop = I;
        L.Variable.Name = H.Name;
        L.Variable.Index = Find_Variable_Upper(F, H.Name);
        if (L.Loop == 0 || L.Variable.Index == 0) return TCompile_Result::Never;
        L.Variable.Kind = F.Variables.Entries[static_cast<size_t>(L.Variable.Index)].Kind;
        L.Variable.Epoch = ~uint64_t(0);
        if (L.Variable.Kind != Kind_Integer && L.Variable.Kind != Kind_Real) return TCompile_Result::Never;
        L.Form = TForm::For;
        L.Extra().Arguments = {H.End, H.Step};
        L.Value = Compile_Expression(F, H.Start, 'N');
        L.Indexes[0] = Compile_Expression(F, H.End, 'N');
        L.Indexes[1] = Compile_Expression(F, H.Step, 'N');
        return L.Value ? TCompile_Result::Compiled : TCompile_Result::Not_Yet;
    }
    if (K->Handler == Execute_Next) {
        L.Form = TForm::Next;
        L.Variable.Name = M.P[1];
        for (size_t I = 1; I < F.Blocks.Fors.size() && L.Loop == 0; ++I)
            if (F.Blocks.Fors[I].Next_Line == Here) L.Loop = I;
        return L.Loop == 0 ? TCompile_Result::Never : TCompile_Result::Compiled;
    }
    if (K->Handler == Execute_If && M.Prepared.Code == Code_Block_If) {
        const TIf_Entry* E = Entry_For(F.Blocks.Ifs, &TIf_Entry::If_Line, Here);
        if (E == nullptr) return TCompile_Result::Never;
        L.Form = TForm::Block_If;
        L.Line = E->Else_Line != 0 ? E->Else_Line : E->End_If_Line;
        L.Value = Compile_Expression(F, Extract_Right_From(Written, 4), 'L');
        return L.Value ? TCompile_Result::Compiled : TCompile_Result::Not_Yet;
    }
    if (K->Handler == Execute_If) {
        size_t T = M.Then_Position;
        L.Form = TForm::One_Line_If;
        L.Extra().Body_Text = Extract_Right_From(Written, T + 6);
        L.Value = Compile_Expression(F, Written.substr(3, T - 3), 'L');
        return L.Value ? TCompile_Result::Compiled : TCompile_Result::Not_Yet;
    }
    if (K->Handler == Execute_Else) {
        const TIf_Entry* E = Entry_For(F.Blocks.Ifs, &TIf_Entry::Else_Line, Here);
        if (E == nullptr) return TCompile_Result::Never;
        L.Form = TForm::Jump;
        L.Line = E->End_If_Line;
        return TCompile_Result::Compiled;
    }
    if (K->Handler == Execute_While) {
        const TWhile_Entry* E = Entry_For(F.Blocks.Whiles, &TWhile_Entry::While_Line, Here);
        if (E == nullptr) return TCompile_Result::Never;
        L.Form = TForm::While;
        L.Line = E->End_While_Line;
        L.Value = Compile_Expression(F, Extract_Right_From(Written, 7), 'L');
        return L.Value ? TCompile_Result::Compiled : TCompile_Result::Not_Yet;
    }
    if (K->Handler == Execute_End_While) {
        const TWhile_Entry* E = Entry_For(F.Blocks.Whiles, &TWhile_Entry::End_While_Line, Here);
        if (E == nullptr) return TCompile_Result::Never;
        L.Form = TForm::Jump;
        L.Line = E->Loop_Back_Line - 1;
        return TCompile_Result::Compiled;
    }
    if (K->Handler == Execute_Goto || K->Handler == Execute_Gosub) {
        // The label as the statements find it: the upper-cased line after the keyword's
        // blank, not trimmed.
        size_t Start = K->Handler == Execute_Goto ? 6 : 7;
        std::string Name = M.Upper.size() >= Start ? M.Upper.substr(Start - 1) : std::string();
        if (!Is_Label(F, Name, L.Line)) return TCompile_Result::Never;
        L.Form = K->Handler == Execute_Goto ? TForm::Jump : TForm::Gosub;
        return TCompile_Result::Compiled;
    }
    if (K->Handler == Execute_Print || K->Handler == Execute_Print_Empty) {
        // The items as the statement cuts them; each compiles once its plan is recorded.
        L.Form = TForm::Print;
        if (K->Handler == Execute_Print_Empty) return TCompile_Result::Compiled;
        TLine_Extras& More = L.Extra();
        for (const TPrint_Item& Item : Print_Items(Written, L.Stay_On_Line)) {
            More.Text_Items.push_back(Item.Is_Text);
            More.Argument_Forms.push_back(Compile_Expression(F, Item.Text, Item.Is_Text ? 'S' : 'N'));
            if (More.Argument_Forms.back() == nullptr) return TCompile_Result::Not_Yet;
        }
        return TCompile_Result::Compiled;
    }
    if (K->Handler == Execute_File_Write || K->Handler == Execute_File_Writeln) {
        L.Form = TForm::File_Write;
        L.Line_End = K->Handler == Execute_File_Writeln;
        L.Value = Compile_Expression(F, M.P[1], 'N');
        L.Indexes[2] = Compile_Expression(F, M.P[2], 'S');
        return L.Value && L.Indexes[2] ? TCompile_Result::Compiled : TCompile_Result::Not_Yet;
    }
    if (K->Handler == Execute_File_Read || K->Handler == Execute_File_Readln) {
        // Into texts only, whose store cannot fail once the line is read. The target is cut
        // as READ cuts it, at its first ")".
        const std::string Target_Text = Upper_Case(Trim(M.P[2]));
        const size_t Close = Target_Text.find(')');
        if (Close != std::string::npos && Close + 1 != Target_Text.size()) return TCompile_Result::Never;
        TCompile_Result Target = Compile_Target(F, Target_Text, L);
        if (Target != TCompile_Result::Compiled) return Target;
        if (Element_Type_Of_Kind(L.Variable.Kind) != 1) return TCompile_Result::Never;
        L.Form = TForm::File_Read;
        L.Line_End = K->Handler == Execute_File_Readln;
        L.Value = Compile_Expression(F, M.P[1], 'N');
        return L.Value ? TCompile_Result::Compiled : TCompile_Result::Not_Yet;
    }
    if (K->Handler == Execute_Trigger_Click) {
        L.Form = TForm::Trigger_Click;
        L.Value = Compile_Expression(F, M.P[1], 'N');
        return L.Value ? TCompile_Result::Compiled : TCompile_Result::Not_Yet;
    }
    if (K->Handler == Execute_End_Sub || K->Handler == Execute_End_Fnc) {
        L.Form = K->Handler == Execute_End_Sub ? TForm::End_Sub : TForm::End_Fnc;
        return TCompile_Result::Compiled;
    }
    if (K->Handler == Execute_Result) {
        // The FNC running now: the line hands over whenever another one reaches it.
        if (F.Active_Fnc_Index == 0) return TCompile_Result::Not_Yet;
        L.Sub = static_cast<size_t>(F.Active_Fnc_Index);
        const int32_t Type = F.Blocks.Fncs[L.Sub].Result_Type;
        L.Form = TForm::Result;
        L.Variable.Kind = Type;
        L.Value = Compile_Expression(F, M.P[1], Type == Kind_String ? 'S' : 'N');
        return L.Value ? TCompile_Result::Compiled : TCompile_Result::Not_Yet;
    }
    if (K->Handler == Execute_Until) {
        const TRepeat_Entry* E = Entry_For(F.Blocks.Repeats, &TRepeat_Entry::Until_Line, Here);
        if (E == nullptr) return TCompile_Result::Never;
        L.Form = TForm::While;
        L.Line = E->Repeat_Line;
        L.Value = Compile_Expression(F, Extract_Right_From(Written, 7), 'L');
        return L.Value ? TCompile_Result::Compiled : TCompile_Result::Not_Yet;
    }
    if (K->Handler == Execute_Exit_For || K->Handler == Execute_Exit_While || K->Handler == Execute_Exit_Repeat) {
        L.Form = TForm::Jump;
        L.Line = Exit_Line(F, K->Handler, Here);
        return L.Line == 0 ? TCompile_Result::Never : TCompile_Result::Compiled;
    }
    if (K->Handler == Execute_Case) {
        L.Form = TForm::Jump;
        L.Line = Case_End_Line(F, Here);
        return L.Line == 0 ? TCompile_Result::Never : TCompile_Result::Compiled;
    }
    if (K->Handler == Execute_Read) {
        // READ cuts an index at its first ")": an index holding parentheses stays with it.
        const std::string Target_Text = Trim(M.P[1]);
        const size_t Close = Target_Text.find(')');
        if (Close != std::string::npos && Close + 1 != Target_Text.size()) return TCompile_Result::Never;
        TCompile_Result Target = Compile_Target(F, Target_Text, L);
        L.Form = TForm::Read;
        return Target;
    }
    if (K->Handler == Execute_Restore) {
        L.Form = TForm::Restore;
        return TCompile_Result::Compiled;
    }
    if (K->Handler == Execute_Restore_Label) {
        // The first DATA line from the label on, found as the statement finds it.
        const std::string Name = M.Upper.size() > 14 ? M.Upper.substr(14) : std::string();
        int32_t Label;
        if (!Is_Label(F, Name, Label)) return TCompile_Result::Never;
        for (size_t I = static_cast<size_t>(Label); I < F.Program_Lines.size() && L.Line == 0; ++I)
            if (Upper_Case(F.Program_Lines[I]).rfind("DATA ", 0) == 0 && F.Program_Lines[I].size() > 5)
                L.Line = static_cast<int32_t>(I);
        L.Form = TForm::Restore;
        return L.Line == 0 ? TCompile_Result::Never : TCompile_Result::Compiled;
    }
    if (K->Handler == Execute_Select) {
        const TSelect_Entry* E = Entry_For(F.Blocks.Selects, &TSelect_Entry::Select_Line, Here);
        if (E == nullptr) return TCompile_Result::Never;
        L.Form = TForm::Select;
        L.Line = E->End_Select_Line;
        // The first CASE of a value is the one the statement finds.
        std::vector<std::pair<int32_t, int32_t>>& Cases = L.Extra().Cases;
        for (size_t I = 0; I < E->Case_Values.size(); ++I) Cases.emplace_back(E->Case_Values[I], E->Case_Lines[I]);
        std::stable_sort(Cases.begin(), Cases.end(),
                         [](const auto& A, const auto& B) { return A.first < B.first; });
        L.Value = Compile_Expression(F, M.P[1], 'N');
        return L.Value ? TCompile_Result::Compiled : TCompile_Result::Not_Yet;
    }
    if (K->Handler == Execute_Return) {
        L.Form = TForm::Return;
        return TCompile_Result::Compiled;
    }
    return TCompile_Result::Never;
}

// Round_To_Int32 with its common case first: a whole number in range is itself.
int32_t Index_Value(double X)
{
    if (X >= -2147483648.0 && X <= 2147483647.0) {
        int32_t N = static_cast<int32_t>(X);
        if (static_cast<double>(N) == X) return N;
    }
    return Round_To_Int32(X);
}

bool Store(TForm1& F, TCompiled_Line& L, size_t Offset, TCompiled_Expression& Value);

bool Store(TForm1& F, TCompiled_Line& L, size_t Offset) { return Store(F, L, Offset, *L.Value); }

bool Store(TForm1& F, TCompiled_Line& L, size_t Offset, TCompiled_Expression& Value)
{
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(L.Variable.Index)];
    bool Array = L.Variable.Kind >= Kind_Int_Array1;
    switch (Element_Type_Of_Kind(L.Variable.Kind)) {
    case 0: {
        double X;
        if (!Run_Compiled(F, Value, X)) return false;
        int32_t N = Index_Value(X);
        if (Array) V.Int_Elements[Offset] = N;
        else V.Integer_Value = N;
        return true;
    }
    case 1: {
        std::string S;
        if (!Run_Compiled(F, Value, S)) return false;
        if (Array) V.Str_Elements[Offset] = std::move(S);
        else V.String_Value = std::move(S);
        return true;
    }
    default: {
        double X;
        if (!Run_Compiled(F, Value, X)) return false;
        if (Array) V.Real_Elements[Offset] = X;
        else V.Real_Value = X;
        return true;
    }
    }
}

// Where the target's value goes: its element (or 0 for a variable); false when the target
// is not there as compiled or an index leads to an error.
bool Target_Offset(TForm1& F, TCompiled_Line& L, size_t& Offset)
{
    Offset = 0;
    if (!L.Variable.Find(F)) return false;
    if (L.Count == 0) return true;
    int32_t Indexes[3] = {0, 0, 0};
    for (int D = 0; D < L.Count; ++D) {
        double X;
        if (!Run_Compiled(F, *L.Indexes[D], X)) return false;
        Indexes[D] = Index_Value(X);
    }
    const Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(L.Variable.Index)];
    if (!Index_Fits(V, L.Count, Indexes[0], Indexes[1], Indexes[2])) return false;
    Offset = Element_Offset(V, Indexes[0], Indexes[1], Indexes[2]);
    return true;
}

[[gnu::noinline]] bool Run_Assign_Element(TForm1& F, TCompiled_Line& L)
{
    size_t Offset;
    return Target_Offset(F, L, Offset) && Store(F, L, Offset);
}

// READ: the item is taken only once the target and the item's value are known to succeed;
// an item read for the first time goes the ordinary way, which records what compiles it.
[[gnu::noinline]] bool Run_Read(TForm1& F, TCompiled_Line& L)
{
    size_t Offset;
    int32_t Line;
    size_t Index;
    if (!F.Data_Found || !Target_Offset(F, L, Offset) || !Peek_Data(F, Line, Index)) return false;
    std::vector<TData_Item>& Items = Data_Items_Of(F, Line).Items;
    if (Index >= Items.size()) return false;
    TData_Item& Item = Items[Index];
    const int Which = Element_Type_Of_Kind(L.Variable.Kind) == 1 ? 1 : 0;
    if (Item.Forms[Which] == nullptr) {
        if (Item.Tries[Which] >= 3) return false;
        Item.Forms[Which] = Compile_Expression(F, Item.Text, Which == 1 ? 'S' : 'N');
        if (Item.Forms[Which] == nullptr) {
            ++Item.Tries[Which];
            return false;
        }
    }
    if (!Store(F, L, Offset, *Item.Forms[Which])) return false;
    Take_Data(F, Line, Index);
    return true;
}

[[gnu::noinline]] bool Run_Restore(TForm1& F, const TCompiled_Line& L)
{
    if (L.Line != 0) {
        F.Data_Found = true;
        F.First_Data_Line = L.Line;
    } else if (!F.Data_Found) {
        return false;  // the statement reports it
    }
    F.Current_Data_Line = F.First_Data_Line;
    F.Data_Item = 0;
    return true;
}

// PRINT: every item is evaluated before anything is printed, so a hand-over leaves nothing
// done.
[[gnu::noinline]] bool Run_Print(TForm1& F, TCompiled_Line& L)
{
    std::string Out, Item;
    const TLine_Extras& More = L.Extra();
    for (size_t I = 0; I < More.Argument_Forms.size(); ++I) {
        TCompiled_Expression& E = *More.Argument_Forms[I];
        if (!(More.Text_Items[I] ? Run_Compiled(F, E, Item) : Run_Compiled_Number_Text(F, E, Item))) return false;
        Out += Item;
    }
    Imprime(F, Out, L.Stay_On_Line);
    return true;
}

// The text file a compiled file statement names, open in Mode; nullptr when the number or the
// file is not right (the statement reports which).
Tableau_Fichiers* Compiled_File(TForm1& F, TCompiled_Line& L, const char* Mode)
{
    double X;
    if (!Run_Compiled(F, *L.Value, X)) return nullptr;
    int32_t N = File_Number_Of(X);
    if (N < 1 || static_cast<size_t>(N) >= F.Files.Text.size()) return nullptr;
    return Open_Entry(F.Files.Text, N, Mode);
}

[[gnu::noinline]] bool Run_File_Write(TForm1& F, TCompiled_Line& L)
{
    Tableau_Fichiers* E = Compiled_File(F, L, "W");
    std::string Text;
    if (E == nullptr || !Run_Compiled(F, *L.Indexes[2], Text)) return false;
    Write_Text_To(*E, Text, L.Line_End);
    return true;
}

// The line is read only once the file and the target are known to be right.
[[gnu::noinline]] bool Run_File_Read(TForm1& F, TCompiled_Line& L)
{
    Tableau_Fichiers* E = Compiled_File(F, L, "R");
    size_t Offset;
    if (E == nullptr || !Target_Offset(F, L, Offset)) return false;
    std::string Text = Read_Text_Line(E->Handle, L.Line_End);
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(L.Variable.Index)];
    if (L.Variable.Kind >= Kind_Int_Array1) V.Str_Elements[Offset] = std::move(Text);
    else V.String_Value = std::move(Text);
    return true;
}

// The start value is stored before the end and step are evaluated, which may read the loop
// variable: from there, a part the compiled form hands back is evaluated the ordinary way.
[[gnu::noinline]] bool Run_For(TForm1& F, TCompiled_Line& L)
{
    if (!L.Variable.Find(F)) return false;
    double Start;
    if (!Run_Compiled(F, *L.Value, Start)) return false;
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(L.Variable.Index)];
    if (L.Variable.Kind == Kind_Integer) V.Integer_Value = Round_To_Int32(Start);
    else V.Real_Value = Start;
    Tableau_Boucles_For& Loop = F.Blocks.Fors[L.Loop];
    Loop.Variable = L.Variable.Name;
    Loop.Variable_Type = L.Variable.Kind;
    static const int32_t Errors[2] = {44, 45};  // not correct END / STEP expression
    double* Targets[2] = {&Loop.End_Value, &Loop.Step};
    for (int Part = 0; Part < 2; ++Part) {
        double X;
        if (L.Indexes[Part] == nullptr || !Run_Compiled(F, *L.Indexes[Part], X)) {
            X = Evaluate_Numeric(F, L.Extra().Arguments[static_cast<size_t>(Part)]);
            if (F.Expression_Error) {
                Report_Error(F, Errors[Part]);
                return true;
            }
        }
        *Targets[Part] = X;
    }
    return true;
}

[[gnu::noinline]] bool Run_Next(TForm1& F, TCompiled_Line& L)
{
    // Either kind of loop variable: the FOR table says which it was started with.
    Tableau_Boucles_For& Loop = F.Blocks.Fors[L.Loop];
    if (!Same_Text(Loop.Variable, L.Variable.Name)) return false;
    L.Variable.Kind = Loop.Variable_Type;
    if (!L.Variable.Find(F)) {
        L.Variable.Epoch = ~uint64_t(0);  // the kind may differ next time
        return false;
    }
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(L.Variable.Index)];
    if (Next_Goes_On(V, Loop)) F.Current_Line = Loop.For_Line;
    return true;
}

[[gnu::noinline]] bool Run_Gosub(TForm1& F, const TCompiled_Line& L)
{
    if (!Push_Return(F.Events, F.Current_Line)) return false;  // the statement reports the nesting
    F.Current_Line = L.Line;
    return true;
}

[[gnu::noinline]] bool Run_Return(TForm1& F)
{
    TEvent_State& E = F.Events;
    if (E.Gosub_Depth == 0) return false;  // an event handler's end, or an error
    F.Current_Line = Pop_Return(E);
    return true;
}

// Arguments are assigned one after the other, each seeing the ones before: one that its
// compiled form hands back is evaluated by the ordinary path right there, errors included
// (false then).
bool Assign_Arguments(TForm1& F, TCompiled_Line& L)
{
    const TRoutine_Entry& R = Routine_Of(F, L);
    TLine_Extras& More = L.Extra();
    if (More.Parameters_Epoch != F.Variables.Epoch) {
        More.Parameters.assign(More.Arguments.size(), 0);
        for (size_t A = 0; A < More.Arguments.size(); ++A) More.Parameters[A] = Find_Exact_Variable(F, R.Parameters[A]);
        More.Parameters_Epoch = F.Variables.Epoch;
    }
    for (size_t A = 0; A < More.Arguments.size(); ++A) {
        TCompiled_Expression* E = More.Argument_Forms[A].get();
        const int32_t Type = R.Parameter_Types[A];
        // A parameter that is no variable takes nothing, as in the ordinary call.
        Tableau_Variables* V = More.Parameters[A] == 0 ? nullptr : &F.Variables.Entries[static_cast<size_t>(More.Parameters[A])];
        if (E != nullptr && Type == Kind_String) {
            std::string S;
            if (Run_Compiled(F, *E, S)) {
                if (V != nullptr) V->String_Value = std::move(S);
                continue;
            }
        } else if (E != nullptr) {
            double X;
            if (Run_Compiled(F, *E, X)) {
                if (V != nullptr && Type == Kind_Integer) V->Integer_Value = Round_To_Int32(X);
                else if (V != nullptr) V->Real_Value = X;
                continue;
            }
        }
        if (!Assign_Argument(F, R.Parameters[A], Type, More.Arguments[A])) return false;
    }
    return true;
}

[[gnu::noinline]] bool Run_Sub_Call(TForm1& F, TCompiled_Line& L)
{
    if (!Sub_Call_Allowed(F)) return false;  // the statement reports the nesting
    if (!Assign_Arguments(F, L)) return true;
    Enter_Sub(F, L.Sub);
    return true;
}

// The call line of an FNC: its arguments as for a SUB, then the result variable it names.
[[gnu::noinline]] bool Run_Fnc_Call(TForm1& F, TCompiled_Line& L)
{
    if (!Sub_Call_Allowed(F)) return false;  // the statement reports the nesting
    if (!Assign_Arguments(F, L)) return true;
    Enter_Fnc(F, L.Sub, L.Extra().Body_Text);
    return true;
}

// RESULT: into the variable the active call named, found again whenever the name changes.
[[gnu::noinline]] bool Run_Result(TForm1& F, TCompiled_Line& L)
{
    if (static_cast<size_t>(F.Active_Fnc_Index) != L.Sub) return false;
    const std::string& Target = F.Blocks.Fncs[L.Sub].Result_Variable;
    if (!Same_Text(Target, L.Variable.Name)) {
        L.Variable.Name = Target;
        L.Variable.Epoch = ~uint64_t(0);
    }
    return L.Variable.Find(F) && Store(F, L, 0);
}

[[gnu::noinline]] bool Run_Select(TForm1& F, TCompiled_Line& L)
{
    double X;
    if (!Run_Compiled(F, *L.Value, X)) return false;
    const int32_t Value = Round_To_Int32(X);
    const std::vector<std::pair<int32_t, int32_t>>& Cases = L.Extra().Cases;
    auto Case = std::lower_bound(Cases.begin(), Cases.end(), Value,
                                 [](const std::pair<int32_t, int32_t>& C, int32_t V) { return C.first < V; });
    F.Current_Line = Case != Cases.end() && Case->first == Value ? Case->second : L.Line;
    return true;
}

bool Run(TForm1& F, TCompiled_Line& L);

[[gnu::noinline]] bool Run_One_Line_If(TForm1& F, TCompiled_Line& L)
{
    bool Condition;
    if (!Run_Compiled(F, *L.Value, Condition)) return false;
    if (!Condition) return true;
    TLine_Extras& More = L.Extra();
    if (More.Body == nullptr) {
        // The statement after THEN is compiled once it has run the ordinary way, which
        // recorded its plans; until then the whole line runs that way.
        if (More.Body_Tries >= 3) return false;
        auto Body = std::make_shared<TCompiled_Line>();
        std::string Upper = Upper_Case(More.Body_Text);
        int32_t Code;
        if (Recognise_Keyword(Upper, Code) != nullptr || Upper.find('=') == std::string::npos) {
            More.Body_Tries = 3;
            return false;
        }
        TCompile_Result R = Compile_Assignment(F, Upper, More.Body_Text, *Body);
        if (R != TCompile_Result::Compiled) {
            More.Body_Tries = R == TCompile_Result::Never ? 3 : More.Body_Tries + 1;
            return false;
        }
        More.Body = std::move(Body);
    }
    return Run(F, *More.Body);
}

// The forms with work of their own run out of line: Run itself stays a dispatch that hands
// over to them without a frame of its own.
[[gnu::noinline]] bool Run_Assign(TForm1& F, TCompiled_Line& L)
{
    if (!L.Variable.Find(F)) return false;
    if (L.Variable.Kind != Kind_Real) return Store(F, L, 0);
    // The commonest target, stored without the general store's choices.
    double X;
    if (!Run_Compiled(F, *L.Value, X)) return false;
    F.Variables.Entries[static_cast<size_t>(L.Variable.Index)].Real_Value = X;
    return true;
}

[[gnu::noinline]] bool Run_Block_If(TForm1& F, TCompiled_Line& L)
{
    bool Condition;
    if (!Run_Compiled(F, *L.Value, Condition)) return false;
    if (!Condition) F.Current_Line = L.Line;
    return true;
}

[[gnu::noinline]] bool Run_While(TForm1& F, TCompiled_Line& L)
{
    Let_Messages_Through(F);
    return Run_Block_If(F, L);
}

[[gnu::noinline]] bool Run_Trigger_Click(TForm1& F, TCompiled_Line& L)
{
    double X;
    return Run_Compiled(F, *L.Value, X) && Trigger_Click_Directly(F, X);
}

bool Run(TForm1& F, TCompiled_Line& L)
{
    switch (L.Form) {
    case TForm::Nothing: return true;
    case TForm::Assign: return Run_Assign(F, L);
    case TForm::Assign_Element: return Run_Assign_Element(F, L);
    case TForm::For: return Run_For(F, L);
    case TForm::Next: return Run_Next(F, L);
    case TForm::Block_If: return Run_Block_If(F, L);
    case TForm::One_Line_If: return Run_One_Line_If(F, L);
    case TForm::Jump: F.Current_Line = L.Line; return true;
    case TForm::While: return Run_While(F, L);
    case TForm::Gosub: return Run_Gosub(F, L);
    case TForm::Return: return Run_Return(F);
    case TForm::Sub_Call: return Run_Sub_Call(F, L);
    case TForm::Fnc_Call: return Run_Fnc_Call(F, L);
    case TForm::Result: return Run_Result(F, L);
    case TForm::End_Sub: Execute_End_Sub(F); return true;
    case TForm::End_Fnc: Execute_End_Fnc(F); return true;
    case TForm::Select: return Run_Select(F, L);
    case TForm::Read: return Run_Read(F, L);
    case TForm::Restore: return Run_Restore(F, L);
    case TForm::Print: return Run_Print(F, L);
    case TForm::File_Write: return Run_File_Write(F, L);
    case TForm::File_Read: return Run_File_Read(F, L);
    case TForm::Trigger_Click: return Run_Trigger_Click(F, L);
    }
    return false;
}

}  // namespace

namespace {

// A compiled line placed in the arena of compiled forms counts itself in and out.
struct TArena_Line : TCompiled_Line {
    TArena_Line() { Compiled_Arena_Enter(); }
    ~TArena_Line() { Compiled_Arena_Leave(); }
    TArena_Line(const TArena_Line&) = delete;
    TArena_Line& operator=(const TArena_Line&) = delete;
};

// The compiled form of program line Line, compiling it when it has run once; nullptr when
// it has none (yet).
TCompiled_Line* Compiled_Form(TForm1& F, size_t Line)
{
    if (TCompiled_Line* Known = F.Compiled_Lines[Line]) return Known;
    // The first runs of a line go the ordinary way: they record the plans compiled here.
    if (F.Line_Memo[Line] == nullptr || !F.Line_Memo[Line]->Valid) return nullptr;
    TLine_Memo& M = *F.Line_Memo[Line];
    if (M.Compiled == nullptr) {
        if (M.Compile_Tries >= 3) return nullptr;
        // In the arena of compiled forms, just before its own: a loop through many lines
        // reads each line and its forms from one stretch of memory.
        std::shared_ptr<TCompiled_Line> L = std::allocate_shared<TArena_Line>(
            std::pmr::polymorphic_allocator<TArena_Line>(&Compiled_Arena()));
        TCompile_Result R = Compile_Line(F, Line, M, *L);
        if (R != TCompile_Result::Compiled) {
            M.Compile_Tries = R == TCompile_Result::Never ? 3 : M.Compile_Tries + 1;
            return nullptr;
        }
        M.Compiled = std::move(L);
    }
    return F.Compiled_Lines[Line] = M.Compiled.get();
}

// Runs a compiled line; false when it handed over.
bool Run_Line(TForm1& F, size_t Line, TCompiled_Line& L)
{
    if (Run(F, L)) {
        if (L.Fallbacks != 0) L.Fallbacks = 0;  // a line left clean is not written back
        return true;
    }
    // A line that keeps handing over (its variables changed kind for good) is compiled
    // again from the plans its ordinary runs record.
    if (++L.Fallbacks >= 16) {
        TLine_Memo& M = *F.Line_Memo[Line];
        F.Compiled_Lines[Line] = nullptr;
        M.Compiled.reset();
        ++M.Compile_Tries;
    }
    return false;
}

bool Memo_Fits(const TForm1& F)
{
    return F.Line_Memo.size() == F.Program_Lines.size() && F.Compiled_Lines.size() == F.Program_Lines.size();
}

}  // namespace

bool Run_Compiled_Line(TForm1& F)
{
    size_t Line = static_cast<size_t>(F.Current_Line);
    if (F.Current_Line < 0 || Line >= F.Line_Memo.size() || !Memo_Fits(F)) return false;
    TCompiled_Line* L = Compiled_Form(F, Line);
    return L != nullptr && Run_Line(F, Line, *L);
}

bool Run_Compiled_Lines(TForm1& F)
{
    if (!Memo_Fits(F)) return false;
    while (F.Current_Line <= F.Last_Line && F.Current_Line >= 0) {
        size_t Line = static_cast<size_t>(F.Current_Line);
        if (TCompiled_Line* L = F.Compiled_Lines[Line]; L != nullptr || !F.Program_Lines[Line].empty()) {
            if (L == nullptr) L = Compiled_Form(F, Line);
            if (L == nullptr) return false;
            F.Re_Execute = false;
            if (!Run_Line(F, Line, *L)) return false;
            if (F.Error_Flag || F.Terminate_Requested || Stop_Requested()) return true;
            // Events that arrived while a loop test let messages through run from here,
            // as they do after a statement of the ordinary path.
            if (!F.Events.Injected.empty()) Enter_Injected_Events(F);
        }
        ++F.Current_Line;
    }
    return false;
}

bool Messages_Due(TForm1& F)
{
    // A tight loop would spend more on the message queue than on itself: the messages go
    // through at most once per tick of the coarse clock (a few milliseconds), soon enough
    // for any event, click or repaint.
    // Reading the clock costs as much as a short statement: while it keeps showing the same
    // tick it is read at every 2nd, 4th... up to every 16th call; a new tick starts over at
    // every call, so a slow loop still looks at each of its tests.
    if (F.Messages_Skip > 0) {
        --F.Messages_Skip;
        return false;
    }
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &Now);
    int64_t Tick = static_cast<int64_t>(Now.tv_sec) * 1000000000 + Now.tv_nsec;
    if (Tick == F.Messages_Tick) {
        F.Messages_Stride = std::min(F.Messages_Stride * 2, 16);
        F.Messages_Skip = F.Messages_Stride - 1;
        return false;
    }
    F.Messages_Tick = Tick;
    F.Messages_Stride = 1;
    return true;
}

void Let_Messages_Through(TForm1& F)
{
    if (!Messages_Due(F)) return;
    TUser_Wait Wait(F);
    F.Platform->Process_Messages();
}

// DATA, READ, RESTORE and RESTORE_LABEL: values written in DATA lines, read in program order
// and evaluated only when READ assigns them.
#include "execute/execute.h"

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "state/form1.h"
#include "prepare/prepare.h"
#include "values/values.h"

namespace {

bool Is_Data_Line(const std::string& Line)
{
    return Line.size() > 5 && Upper_Case(Line.substr(0, 5)) == "DATA ";
}

// The list of a DATA line: its trimmed text as written after "DATA ".
std::string Data_List(const std::string& Line) { return Trim(Line.substr(5)); }

// The items of a list, as Extrait_Gauche_READ cuts them one after the other off what
// remains until nothing does (commas inside quotes do not cut; a last comma gives no empty
// item), in one walk over the list.
std::vector<std::string> Cut_Items(const std::string& List)
{
    std::vector<std::string> Items;
    for (size_t Start = 0; Start < List.size();) {
        const size_t End = Read_Item_End(List, Start);
        Items.push_back(List.substr(Start, End - Start));
        Start = End + 1;
    }
    return Items;
}

}  // namespace

// Stores Item, evaluated by the target's element type; false after error 29 or 52.
bool Store_Item(TForm1& F, const TTarget& T, const std::string& Item)
{
    int Type = Element_Type_Of_Kind(T.Kind);
    std::string S;
    double X = 0;
    if (Type == 1) {
        S = Evaluate_String(F, Item);
        if (F.Expression_Error) { Report_Error(F, 52); return false; }  // string expression
    } else {
        X = Evaluate_Numeric(F, Item);
        if (F.Expression_Error) { Report_Error(F, 29); return false; }  // arithmetic expression
    }
    int32_t Index = Find_Variable(F, T.Name);
    if (Index == 0) return true;
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Index)];
    bool Array = V.Kind >= Kind_Int_Array1;
    size_t Offset = Array ? Element_Offset(V, T.I, T.J, T.K) : 0;
    switch (Type) {
    case 0: (Array ? V.Int_Elements[Offset] : V.Integer_Value) = Round_To_Int32(X); break;
    case 1: (Array ? V.Str_Elements[Offset] : V.String_Value) = S; break;
    default: (Array ? V.Real_Elements[Offset] : V.Real_Value) = X; break;
    }
    return true;
}

void Set_Up_Data(TForm1& F, int32_t Start)
{
    F.Data_Found = false;
    for (size_t I = static_cast<size_t>(Start); I < F.Program_Lines.size(); ++I) {
        if (!Is_Data_Line(F.Program_Lines[I])) continue;
        F.Data_Found = true;
        F.First_Data_Line = F.Current_Data_Line = static_cast<int32_t>(I);
        F.Data_Item = 0;
        return;
    }
}

TData_Items& Data_Items_Of(TForm1& F, int32_t Line)
{
    std::shared_ptr<TData_Items>& Items = F.Data_Items[Line];
    if (Items == nullptr) {
        Items = std::make_shared<TData_Items>();
        for (std::string& Item : Cut_Items(Data_List(F.Program_Lines[static_cast<size_t>(Line)])))
            Items->Items.push_back(TData_Item{std::move(Item), {}, {0, 0}});
    }
    return *Items;
}

bool Peek_Data(TForm1& F, int32_t& Line, size_t& Index)
{
    Line = F.Current_Data_Line;
    Index = F.Data_Item;
    if (Index < Data_Items_Of(F, Line).Items.size()) return true;
    size_t Next = static_cast<size_t>(Line) + 1;
    while (Next < F.Program_Lines.size() && !Is_Data_Line(F.Program_Lines[Next])) ++Next;
    if (Next >= F.Program_Lines.size()) return false;
    Line = static_cast<int32_t>(Next);
    Index = 0;
    return true;
}

const std::string& Take_Data(TForm1& F, int32_t Line, size_t Index)
{
    static const std::string Nothing;
    const std::vector<TData_Item>& Items = Data_Items_Of(F, Line).Items;
    F.Current_Data_Line = Line;
    F.Data_Item = Index < Items.size() ? Index + 1 : Index;
    return Index < Items.size() ? Items[Index].Text : Nothing;
}

void Execute_Read(TForm1& F)
{
    if (!F.Data_Found) { Report_Error(F, 59); return; }  // No DATA found
    TTarget Target;
    // Whatever is wrong with the target, READ reports an undefined variable.
    if (!Resolve_Target(F, F.P[1], Target)) { Report_Error(F, 28); return; }
    int32_t Line;
    size_t Index;
    if (!Peek_Data(F, Line, Index)) { Report_Error(F, 60); return; }  // Out of data
    const std::string Item = Take_Data(F, Line, Index);
    Store_Item(F, Target, Item);
}

void Execute_Restore(TForm1& F)
{
    if (!F.Data_Found) { Report_Error(F, 59); return; }
    F.Current_Data_Line = F.First_Data_Line;
    F.Data_Item = 0;
}

void Execute_Restore_Label(TForm1& F)
{
    std::string Name = F.Current_Text.size() > 14 ? F.Current_Text.substr(14) : std::string();
    int32_t Line;
    if (!Is_Label(F, Name, Line)) { Report_Error(F, 56); return; }  // Not a legal label
    Set_Up_Data(F, Line);
}

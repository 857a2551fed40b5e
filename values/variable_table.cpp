// The variable table: declaration, lookup through the SUB and FNC scopes, value readers and
// removal by FREE.
#include "values/values.h"

#include "execute/execute.h"
#include "state/form1.h"

namespace {

bool Is_Letter(char C) { return C >= 'A' && C <= 'Z'; }
bool Is_Digit(char C) { return C >= '0' && C <= '9'; }

int32_t Find_Exact(const TForm1& F, const std::string& Name)
{
    auto Found = F.Variables.Index.find(Name);
    return Found == F.Variables.Index.end() ? 0 : Found->second;
}

void Rebuild_Index(TVariable_Table& T)
{
    T.Index.clear();
    for (int32_t I = 1; I < T.Next_Free_Variable; ++I)
        T.Index.emplace(T.Entries[static_cast<size_t>(I)].Name, I);  // the first one stays
}

// The epoch of the current entries, remembered for their count.
void Record_Epoch(TVariable_Table& T)
{
    const size_t Size = static_cast<size_t>(T.Next_Free_Variable);
    if (T.Epoch_Of_Size.size() <= Size) T.Epoch_Of_Size.resize(Size + 1, 0);
    T.Epoch_Of_Size[Size] = T.Epoch;
}

// A layout no epoch named before: what every change but the last entry's comings and
// goings leads to.
void New_Epoch(TVariable_Table& T)
{
    T.Epoch = T.Next_Epoch++;
    T.Epoch_Of_Size.assign(static_cast<size_t>(T.Next_Free_Variable) + 1, 0);
    Record_Epoch(T);
}

// Appends an empty entry, growing the table by its rule; returns the new index.
int32_t Append_Entry(TForm1& F, const std::string& Name, int32_t Kind)
{
    TVariable_Table& T = F.Variables;
    if (T.Next_Free_Variable >= T.Capacity) {
        T.Capacity = T.Next_Free_Variable;
        T.Entries.resize(static_cast<size_t>(T.Capacity) + 2);
    }
    int32_t Index = T.Next_Free_Variable++;
    Tableau_Variables& V = T.Entries[static_cast<size_t>(Index)];
    V = Tableau_Variables();
    V.Name = Upper_Case(Name);
    V.Kind = Kind;
    T.Index.emplace(V.Name, Index);
    // The same entries plus the same name and kind: the same epoch as last time.
    if (T.Successors.size() > 100000) T.Successors.clear();
    std::string Key = std::to_string(T.Epoch) + ' ' + std::to_string(Kind) + ' ' + V.Name;
    auto Known = T.Successors.emplace(std::move(Key), T.Next_Epoch);
    if (Known.second) ++T.Next_Epoch;
    T.Epoch = Known.first->second;
    Record_Epoch(T);
    return Index;
}

}  // namespace

void Reset_Variables(TForm1& F)
{
    F.Variables.Capacity = 68;
    F.Variables.Entries.clear();
    F.Variables.Entries.resize(static_cast<size_t>(F.Variables.Capacity) + 1);
    F.Variables.Next_Free_Variable = 1;
    F.Variables.Index.clear();
    F.Variables.First_Local = INT32_MAX;
    F.Variables.Successors.clear();
    New_Epoch(F.Variables);
}

bool Is_Legal_Name(const std::string& N)
{
    size_t L = N.size();
    if (L == 0) return false;
    if (L == 1) return Is_Letter(N[0]);
    if (L > 200) return false;
    if (!Is_Letter(N[0])) return false;
    for (size_t I = 1; I + 1 < L; ++I)
        if (!Is_Letter(N[I]) && !Is_Digit(N[I]) && N[I] != '_') return false;
    char Last = N[L - 1];
    return Is_Letter(Last) || Is_Digit(Last) || Last == '_' || Last == '$' || Last == '%';
}

int32_t Find_Variable(TForm1& F, const std::string& Name) { return Find_Variable_Upper(F, Upper_Case(Name)); }

int32_t Find_Variable_Upper(TForm1& F, const std::string& U)
{
    // A routine's own names are OWNER!NAME, written into one kept buffer: looking them up
    // allocates nothing once it has grown.
    static std::string Local;
    auto Own = [&F, &U](const std::string& Owner) {
        Local.assign(Owner);
        Local += '!';
        Local += U;
        return Find_Exact(F, Local);
    };
    if (F.Sub_Active)
        if (int32_t I = Own(F.Active_Sub_Name)) return I;
    if (F.Fnc_Active)
        if (int32_t I = Own(F.Active_Fnc_Name)) return I;
    return Find_Exact(F, U);
}

void Scope_Changed(TForm1& F)
{
    // The entry numbers stand for their names: one number, one name, so one way of finding.
    uint64_t Sub = F.Sub_Active ? static_cast<uint32_t>(F.Active_Sub_Index) + 1ull : 0;
    uint64_t Fnc = F.Fnc_Active ? static_cast<uint32_t>(F.Active_Fnc_Index) + 1ull : 0;
    F.Variables.Scope = Sub | (Fnc << 32);
}

int32_t Find_Exact_Variable(const TForm1& F, const std::string& Name) { return Find_Exact(F, Name); }

int32_t Variable_Kind(TForm1& F, const std::string& Name)
{
    int32_t I = Find_Variable(F, Name);
    return I == 0 ? Kind_None : F.Variables.Entries[static_cast<size_t>(I)].Kind;
}

int32_t Declare_Scalar(TForm1& F, const std::string& Name, int32_t Kind)
{
    return Append_Entry(F, Name, Kind);
}

int32_t Declare_Array(TForm1& F, const std::string& Name, int32_t Kind, const int32_t Upper[3])
{
    int32_t Index = Append_Entry(F, Name, Kind);
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Index)];
    int Dimensions = Dimensions_Of_Kind(Kind);
    size_t Count = 1;
    for (int D = 0; D < Dimensions; ++D) {
        V.Extent[D] = Upper[D] + 1;
        Count *= static_cast<size_t>(V.Extent[D]);
    }
    switch (Element_Type_Of_Kind(Kind)) {
    case 0: V.Int_Elements.assign(Count, 0); break;
    case 1: V.Str_Elements.assign(Count, std::string()); break;
    default: V.Real_Elements.assign(Count, 0.0); break;
    }
    return Index;
}

void Free_Variable(TForm1& F, int32_t Index)
{
    TVariable_Table& T = F.Variables;
    if (Index == T.Next_Free_Variable - 1) {
        // The last entry: the others keep their places, and the entries are again those of
        // the epoch it was declared on.
        auto Found = T.Index.find(T.Entries[static_cast<size_t>(Index)].Name);
        if (Found != T.Index.end() && Found->second == Index) T.Index.erase(Found);
        --T.Next_Free_Variable;
        T.Entries[static_cast<size_t>(Index)] = Tableau_Variables();
        const size_t Size = static_cast<size_t>(T.Next_Free_Variable);
        if (Size < T.Epoch_Of_Size.size() && T.Epoch_Of_Size[Size] != 0) T.Epoch = T.Epoch_Of_Size[Size];
        else New_Epoch(T);
        return;
    }
    // Later entries move down by one; arrays own their elements, so nothing else moves.
    if (Index < T.First_Local && T.First_Local != INT32_MAX) --T.First_Local;
    for (int32_t I = Index; I <= T.Next_Free_Variable - 2; ++I)
        T.Entries[static_cast<size_t>(I)] = std::move(T.Entries[static_cast<size_t>(I) + 1]);
    --T.Next_Free_Variable;
    T.Entries[static_cast<size_t>(T.Next_Free_Variable)] = Tableau_Variables();
    Rebuild_Index(T);
    New_Epoch(T);
}

int32_t Get_Integer_Value(TForm1& F, const std::string& Name)
{
    int32_t I = Find_Variable(F, Name);
    return I == 0 ? 0 : F.Variables.Entries[static_cast<size_t>(I)].Integer_Value;
}

std::string Get_String_Value(TForm1& F, const std::string& Name)
{
    std::string Value;
    if (System_String_Value(F, Upper_Case(Name), Value)) return Value;
    int32_t I = Find_Variable(F, Name);
    return I == 0 ? std::string() : F.Variables.Entries[static_cast<size_t>(I)].String_Value;
}

double Get_Real_Value(TForm1& F, const std::string& Name)
{
    double Value;
    if (System_Real_Value(F, Upper_Case(Name), Value)) return Value;
    int32_t I = Find_Variable(F, Name);
    return I == 0 ? 0.0 : F.Variables.Entries[static_cast<size_t>(I)].Real_Value;
}

bool Check_Index(TForm1& F, int32_t Index, int Count, int32_t I, int32_t J, int32_t K)
{
    return Index != 0 && Index_Fits(F.Variables.Entries[static_cast<size_t>(Index)], Count, I, J, K);
}

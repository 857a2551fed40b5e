// Labels: the table of declared labels and the LABEL statement that fills it.
#include "prepare/prepare.h"

#include "errors/errors.h"
#include "execute/execute.h"
#include "state/form1.h"

namespace {

bool Is_Label_Character(char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_';
}

}  // namespace

void Reset_Labels(TForm1& F)
{
    F.Label_Capacity = 40;
    F.Label_Table.assign(static_cast<size_t>(F.Label_Capacity) + 1, Tableau_Labels());
    F.Label_Count = 1;
    F.Label_Index.clear();
    F.Label_Lines.clear();
    F.Label_Lines_For = ~size_t(0);
}

bool Is_Label(TForm1& F, const std::string& Name, int32_t& Line)
{
    auto Found = F.Label_Index.find(Name);
    if (Found == F.Label_Index.end()) return false;
    Line = F.Label_Table[static_cast<size_t>(Found->second)].Line;
    return true;
}

bool Syntaxe_Label(const std::string& Name)
{
    // The last character is deliberately not tested.
    for (size_t I = 0; I + 1 < Name.size(); ++I)
        if (!Is_Label_Character(Name[I])) return false;
    return true;
}

// The label lines are found in one pass over the program, the first time a LABEL statement
// looks for one, and again whenever the program has changed size since.
int32_t Cherche_Label_Dans_Source(TForm1& F, const std::string& Name)
{
    if (F.Label_Lines_For != F.Program_Lines.size()) {
        F.Label_Lines.clear();
        for (size_t I = 0; I < F.Program_Lines.size(); ++I) {
            const std::string& Line = F.Program_Lines[I];
            if (Line.empty() || Line.back() != ':') continue;
            std::string Key = Upper_Case(Line);
            Key.pop_back();
            auto Inserted = F.Label_Lines.emplace(std::move(Key), static_cast<int32_t>(I));
            if (!Inserted.second) Inserted.first->second = -2;
        }
        F.Label_Lines_For = F.Program_Lines.size();
    }
    auto Found = F.Label_Lines.find(Name);
    return Found == F.Label_Lines.end() ? -1 : Found->second;
}

void Insere_Label(TForm1& F, const std::string& Name, int32_t Line)
{
    if (F.Label_Count >= F.Label_Capacity) {
        F.Label_Capacity = F.Label_Count;
        F.Label_Table.resize(static_cast<size_t>(F.Label_Capacity) + 2);
    }
    F.Label_Table[static_cast<size_t>(F.Label_Count)] = Tableau_Labels{Name, Line};
    F.Label_Index.emplace(Name, F.Label_Count);
    ++F.Label_Count;
}

bool Extrait_Gauche_LABEL(std::string& List, std::string& Name)
{
    size_t Position = List.empty() ? std::string::npos : 0;
    if (!Next_List_Item(List, Position, Name, false)) return false;
    List = Position == std::string::npos ? std::string() : Trim(List.substr(Position));
    return true;
}

// LABEL A, B, ...: declares each name in order; the first error ends the statement and the
// names before it stay declared.
void Execute_Label(TForm1& F)
{
    const std::string List = F.P[1];  // a copy: declaring may cut other texts into F.P
    std::string Name;
    size_t Position = List.empty() ? std::string::npos : 0;
    while (Next_List_Item(List, Position, Name, false)) {
        int32_t Line;
        if (Is_Label(F, Name, Line)) {
            Report_Error(F, 68);  // Label defined twice
            return;
        }
        if (!Syntaxe_Label(Name)) {
            Report_Error(F, 70);  // Label not defined (LABEL)
            return;
        }
        Line = Cherche_Label_Dans_Source(F, Name);
        if (Line == -2) {
            Report_Error(F, 149);  // LABEL found several times
            return;
        }
        if (Line == -1) {
            Report_Error(F, 70);
            return;
        }
        Insere_Label(F, Name, Line);
    }
}

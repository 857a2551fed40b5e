// Menus, drop-downs and dialogs after their creation: the list of the checked items of a
// menu, dropping down a combo box or a pop-up menu, and the file-type filter of dialogs.
#include "objects/objects.h"

#include <string>
#include <vector>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "objects/objects_platform.h"
#include "state/form1.h"

namespace {

constexpr TKind_Set Menu_Kinds = Kinds({Kind_Main_Menu, Kind_Sub_Menu});
constexpr TKind_Set Drop_Down_Kinds = Kinds({Kind_Combo, Kind_Main_Menu_Pop});

} // namespace

void Execute_Checked_Menu(TForm1& F)
{
    double X, Y;
    if (!Object_Number(F, F.P[1], X) || !Object_Number(F, F.P[2], Y)) return; // 46, 47
    int32_t Menu, List;
    // Both must exist before either kind is tested.
    if (!Existing_Object(F, X, All_Kinds, Menu) || !Existing_Object(F, Y, All_Kinds, List))
        return; // 51
    if (!Served_Object(F, X, Menu_Kinds, Menu) || !Served_Object(F, Y, Kinds({Kind_Dlist}), List))
        return; // 50
    std::vector<std::string> Checked;
    for (int32_t I = 1; I <= F.Objects.Capacity; ++I) {
        const TObject_Entry& E = F.Objects.Table[static_cast<size_t>(I)];
        if (E.Number != I || E.Parent != Menu || E.Kind != Kind_Sub_Menu) continue;
        if (F.Objects_Platform->Get_Property(I, TProperty::Checked) != 0)
            Checked.push_back(std::to_string(I));
    }
    Replace_Items(F, List, std::move(Checked));
}

void Execute_Drop_Down(TForm1& F)
{
    double X;
    int32_t N;
    if (!Object_Number(F, F.P[1], X) || !Served_Object(F, X, Drop_Down_Kinds, N)) return;
    F.Objects_Platform->Act(N, TObject_Action::Drop_Down);
}

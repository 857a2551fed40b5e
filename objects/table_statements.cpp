// Statements of the object table: DELETE, DELETE_ALL, PARENT, COMMAND_TARGET_IS and the
// visibility of new objects.
#include "objects/objects.h"

#include "errors/errors.h"
#include "objects/objects_platform.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// Kinds that can never be re-parented.
constexpr TKind_Set Fixed_Kinds = Kinds({Kind_Form0, Kind_Form, Kind_Main_Menu, Kind_Open_Dialog,
                                         Kind_Save_Dialog, Kind_Dlist});
// Kinds that accept PARENT without anything happening.
constexpr TKind_Set Unplaced_Kinds = Kinds({Kind_Timer, Kind_Main_Menu_Pop, Kind_Open_Dialog_Pic,
                                            Kind_Save_Dialog_Pic, Kind_Serial, Kind_Image,
                                            Kind_Form2d});

// The parent kinds a child of Kind may be linked to.
TKind_Set Parents_Of(int32_t Kind)
{
    switch (Kind) {
    case Kind_Sub_Menu: return Kinds({Kind_Main_Menu, Kind_Main_Menu_Pop, Kind_Sub_Menu});
    case Kind_Option: return Container_Kinds | Kinds({Kind_Container_Option});
    case Kind_Sound: return Kinds({Kind_Form0, Kind_Form});
    case Kind_Container_Tab: return Kinds({Kind_Form0, Kind_Form, Kind_Container, Kind_Panel});
    case Kind_Tab: return Kinds({Kind_Container_Tab});
    default: return Container_Kinds;
    }
}

}  // namespace

void Execute_Delete(TForm1& F)
{
    double X;
    if (!Object_Number(F, F.P[1], X)) return;  // 46, 47
    const int32_t N = Round_To_Int32(X);
    const TObject_State& S = F.Objects;
    if (N == 0) { Report_Error(F, 84); return; }                   // FORM0 cannot be deleted
    if (!Object_Exists(F, N)) { Report_Error(F, 51); return; }     // OBJECT does not exist
    if (N == S.Target_2D) { Report_Error(F, 85); return; }         // a 2D TARGET
    if (N == S.Command_Target) { Report_Error(F, 86); return; }    // a COMMAND TARGET
    if (N == F.Print.Target) { Report_Error(F, 87); return; }      // a PRINT TARGET
    Delete_Object(F, N);
}

void Execute_Delete_All(TForm1& F) { Delete_All_Objects(F); }

void Execute_Parent(TForm1& F)
{
    int32_t Child, Parent;
    if (!Check_Object(F, F.P[1], All_Kinds, Child)) return;  // 46, 47, 51
    const int32_t Child_Kind = F.Objects.Table[static_cast<size_t>(Child)].Kind;
    if (Child == 0 || In_Set(Fixed_Kinds, Child_Kind)) {
        Report_Error(F, 50);  // not for this kind of OBJECT
        return;
    }
    if (!Check_Object(F, F.P[2], All_Kinds, Parent)) return;  // 46, 47, 51
    if (Child == Parent) {
        Report_Error(F, 88);  // cannot be father of itself
        return;
    }
    if (In_Set(Unplaced_Kinds, Child_Kind)) return;
    if (!In_Set(Parents_Of(Child_Kind), Object_Kind(F, Parent))) {
        Report_Error(F, 89);  // Impossible to link
        return;
    }
    F.Objects_Platform->Set_Parent(Child, Parent);
    F.Objects.Table[static_cast<size_t>(Child)].Parent = Parent;
}

void Execute_Command_Target_Is(TForm1& F)
{
    int32_t N;
    if (!Check_Object(F, F.P[1], Container_Kinds, N)) return;  // 46, 47, 51, 50
    F.Objects.Command_Target = N;
}

void Execute_Create_Show(TForm1& F) { F.Objects.Create_Visible = true; }

void Execute_Create_Hide(TForm1& F) { F.Objects.Create_Visible = false; }

// Creation of objects: the protocol every creation statement follows (number, table growth,
// existence, widget under the command target, entry) and the rules of the kinds that differ.
#include "objects/objects.h"

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "objects/objects_platform.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// Initial size of each kind that has one; 0 x 0 leaves the widget's own.
struct TKind_Size {
    int32_t Kind, Width, Height;
};
// ORDER KIND_SIZES: by kind code.
const TKind_Size Sizes[] = {
    {Kind_Button, 75, 25},         {Kind_Edit, 121, 21},        {Kind_Memo, 185, 89},
    {Kind_Combo, 145, 21},         {Kind_Alpha, 65, 17},        {Kind_Form, 320, 240},
    {Kind_List, 121, 97},          {Kind_Picture, 105, 105},    {Kind_Check, 97, 17},
    {Kind_Option, 113, 17},        {Kind_Movie, 100, 80},       {Kind_Track_Bar, 150, 45},
    {Kind_Scroll_Bar, 121, 17},    {Kind_Progress_Bar, 150, 17}, {Kind_Spin, 121, 22},
    {Kind_Grid, 320, 120},         {Kind_Container, 185, 105},  {Kind_Memo_Rich, 185, 89},
    {Kind_Button_Picture, 75, 25}, {Kind_Scene2d, 200, 200},     {Kind_Panel, 185, 105},      {Kind_Container_Option, 185, 105},
    {Kind_Shape, 65, 65},          {Kind_Container_Tab, 289, 193},
};

// Kinds that have no window of their own: no geometry, no visibility at creation.
constexpr TKind_Set Windowless = Kinds({Kind_Main_Menu, Kind_Main_Menu_Pop, Kind_Dlist,
                                        Kind_Timer, Kind_Image, Kind_Sub_Menu, Kind_Form2d}) |
                                  Dialog_Kinds;
// Kinds whose entry keeps Parent -1: they belong to no container.
constexpr TKind_Set Without_Parent = Kinds({Kind_Dlist, Kind_Timer, Kind_Image});

// Reads P1 as a new object number: false after 46 or 47.
bool New_Number(TForm1& F, int32_t& N)
{
    double X = Evaluate_Numeric(F, F.P[1]);
    if (F.Expression_Error) return Report_Error(F, 46), false;  // expression in OBJECT number
    if (!(X > -1 && X < Highest_Object_Number + 1)) return Report_Error(F, 47), false;
    N = Round_To_Int32(X);
    if (N <= 0 || N > Highest_Object_Number) return Report_Error(F, 47), false;  // out of range
    return true;
}

// The table holds numbers up to N from now on.
void Grow_Table(TForm1& F, int32_t N)
{
    if (N <= F.Objects.Capacity) return;
    F.Objects.Capacity = N;
    F.Objects.Table.resize(static_cast<size_t>(N) + 1);
}

// One MAIN_MENU and one MAIN_MENU_POP per form: false after 207 or 187.
bool Menu_Allowed(TForm1& F, int32_t Kind)
{
    const int32_t Target = F.Objects.Command_Target;
    if (Target != 0 && Object_Kind(F, Target) != Kind_Form)
        return Report_Error(F, 207), false;  // impossible on the command target
    for (int32_t I = 0; I <= F.Objects.Capacity; ++I) {
        const TObject_Entry& E = F.Objects.Table[static_cast<size_t>(I)];
        if (E.Number == I && I != 0 && E.Kind == Kind && E.Parent == Target)
            return Report_Error(F, 187), false;  // one menu of a kind per FORM
    }
    return true;
}

// Kind-specific checks made before anything is created; false after their error.
bool Kind_Allowed(TForm1& F, int32_t Kind)
{
    if (Kind == Kind_Main_Menu || Kind == Kind_Main_Menu_Pop) return Menu_Allowed(F, Kind);
    if (Kind == Kind_Sub_Menu) {
        const int32_t Target = F.Objects.Command_Target;
        if (Target != 0 && Object_Kind(F, Target) != Kind_Form)
            return Report_Error(F, 50), false;  // a menu item belongs to a form
    }
    return true;
}

// Enters the new object in the table (fresh labels, flags and positions; the four button
// flags are only ever cleared by reading them) and lets pending messages through. The count
// cannot pass the capacity: every number up to it has an entry of its own.
void Allocate_Object(TForm1& F, int32_t N, int32_t Kind)
{
    TObject_Entry& E = F.Objects.Table[static_cast<size_t>(N)];
    TObject_Entry Fresh;
    Fresh.Parent = E.Parent;
    Fresh.Right_Up = E.Right_Up;
    Fresh.Right_Down = E.Right_Down;
    Fresh.Left_Up = E.Left_Up;
    Fresh.Left_Down = E.Left_Down;
    Fresh.Number = N;
    Fresh.Kind = Kind;
    E = Fresh;
    F.Objects.Dialogs.erase(N);  // a new dialog proposes nothing yet
    ++F.Objects.Object_Count;
    F.Platform->Process_Messages();
}

}  // namespace

void Create_Object(TForm1& F, int32_t Kind)
{
    int32_t N;
    if (!New_Number(F, N)) return;
    Grow_Table(F, N);
    if (Object_Exists(F, N)) {
        Report_Error(F, 62);  // OBJECT already defined
        return;
    }
    if (!Kind_Allowed(F, Kind)) return;
    TObject_State& S = F.Objects;
    ++S.Kind_Count[Kind];
    // A TIMER belongs to the main window whatever the command target.
    const int32_t Owner = Kind == Kind_Timer ? 0 : S.Command_Target;
    const bool Visible = S.Create_Visible || In_Set(Kinds({Kind_Main_Menu, Kind_Main_Menu_Pop,
                                                           Kind_Timer, Kind_Dlist, Kind_Image}),
                                                    Kind);
    // A FORM2D is an entry of the table only: nothing shows it, nothing draws on it.
    if (Kind != Kind_Form2d) F.Objects_Platform->Create(N, Kind, Owner, Visible);
    S.Table[static_cast<size_t>(N)].Parent = In_Set(Without_Parent, Kind) ? -1 : S.Command_Target;
    if (!In_Set(Windowless, Kind)) {
        F.Objects_Platform->Set_Property(N, TProperty::Left, 0);
        F.Objects_Platform->Set_Property(N, TProperty::Top, 0);
        for (const TKind_Size& Size : Sizes) {
            if (Size.Kind != Kind) continue;
            F.Objects_Platform->Set_Property(N, TProperty::Width, Size.Width);
            F.Objects_Platform->Set_Property(N, TProperty::Height, Size.Height);
        }
    }
    if (Kind == Kind_Timer) {
        // A new timer runs, once a second, from its creation on.
        F.Objects_Platform->Set_Property(N, TProperty::Timer_Interval, 1000);
        F.Objects_Platform->Set_Property(N, TProperty::Timer_Enabled, 1);
    }
    Allocate_Object(F, N, Kind);
    // The first scene made while there is no sprite target receives the sprites.
    if (Kind == Kind_Scene2d && S.Sprite_Target == 0 && Object_Exists(F, N)) S.Sprite_Target = N;
}

// The object table: existence, the standard check of object numbers, deletion (of whole
// trees for containers and menus) and the reset at run start. The main window is object 0
// and always exists.
#include "objects/objects.h"

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "graphics/sprites.h"
#include "objects/objects_platform.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// Kinds whose deletion takes every object whose Parent they are.
constexpr TKind_Set Tree_Kinds = Kinds({Kind_Form, Kind_Container, Kind_Panel,
                                        Kind_Container_Option, Kind_Container_Tab, Kind_Tab});
constexpr TKind_Set Menu_Kinds = Kinds({Kind_Main_Menu, Kind_Main_Menu_Pop});

}  // namespace

bool Object_Exists(const TForm1& F, int32_t N)
{
    return N >= 0 && N <= F.Objects.Capacity &&
           F.Objects.Table[static_cast<size_t>(N)].Number == N;
}

TObject_Entry* Existing_Entry(TForm1& F, int32_t N)
{
    return Object_Exists(F, N) ? &F.Objects.Table[static_cast<size_t>(N)] : nullptr;
}

int32_t Object_Kind(const TForm1& F, int32_t N)
{
    return Object_Exists(F, N) ? F.Objects.Table[static_cast<size_t>(N)].Kind : -1;
}

bool Object_Number(TForm1& F, const std::string& Text, double& X)
{
    X = Evaluate_Numeric(F, Text);
    if (F.Expression_Error) return Report_Error(F, 46), false;  // expression in OBJECT number
    // Tested before rounding: -0.4 is out of range, 0.4 is the main window.
    if (!(X >= 0 && X <= F.Objects.Capacity)) return Report_Error(F, 47), false;  // out of range
    return true;
}

bool Existing_Object(TForm1& F, double X, TKind_Set Accepted, int32_t& N)
{
    N = Round_To_Int32(X);
    if (!Object_Exists(F, N)) return Report_Error(F, 51), false;  // OBJECT does not exist
    if (N != 0 && !In_Set(Accepted, F.Objects.Table[static_cast<size_t>(N)].Kind))
        return Report_Error(F, 50), false;  // not for this kind of OBJECT
    return true;
}

bool Check_Object(TForm1& F, const std::string& Text, TKind_Set Accepted, int32_t& N)
{
    double X;
    return Object_Number(F, Text, X) && Existing_Object(F, X, Accepted, N);
}

bool Served_Object(TForm1& F, double X, TKind_Set Served, int32_t& N)
{
    if (!Existing_Object(F, X, Served, N)) return false;  // 51, 50
    if (N == 0 && !In_Set(Served, Kind_Form0)) return Report_Error(F, 50), false;
    return true;
}

bool Check_Served(TForm1& F, const std::string& Text, TKind_Set Served, int32_t& N)
{
    double X;
    return Object_Number(F, Text, X) && Served_Object(F, X, Served, N);
}

bool Value_Parameter(TForm1& F, const std::string& Text, double& X)
{
    X = Evaluate_Numeric(F, Text);
    if (F.Expression_Error) return Report_Error(F, 29), false;  // arithmetic expression
    return true;
}

int32_t Saturated_Value(double X)
{
    if (X >= 2147483647.0) return INT32_MAX;
    if (X <= -2147483648.0) return INT32_MIN;
    if (X != X) return 0;  // NaN
    return Round_To_Int32(X);
}

void Delete_Object(TForm1& F, int32_t N)
{
    TObject_State& S = F.Objects;
    const int32_t Kind = S.Table[static_cast<size_t>(N)].Kind;
    // Children first, in increasing order, so that a whole tree goes with its container.
    // A deletion below never raises the capacity, so the bound holds.
    if (In_Set(Tree_Kinds | Menu_Kinds | Kinds({Kind_Sub_Menu}), Kind)) {
        for (int32_t I = 1; I <= S.Capacity; ++I) {
            TObject_Entry& Child = S.Table[static_cast<size_t>(I)];
            if (Child.Number != I || Child.Parent != N || I == N) continue;
            if (Kind == Kind_Sub_Menu) {
                // Sub-items of a deleted item stay objects, detached from any menu.
                if (Child.Kind != Kind_Sub_Menu) continue;
                F.Objects_Platform->Set_Parent(I, -1);
                Child.Parent = -1;
            } else if (In_Set(Tree_Kinds, Kind) || Child.Kind == Kind_Sub_Menu) {
                Delete_Object(F, I);
            }
        }
    }
    if (Kind == Kind_Scene2d) Delete_Scene_Sprites(F, N);
    F.Objects_Platform->Destroy(N);
    TObject_Entry& E = S.Table[static_cast<size_t>(N)];
    --S.Kind_Count[Kind];
    E.Kind = 0;
    E.Number = 0;
    E.Parent = -1;
    --S.Object_Count;
}

void Delete_All_Objects(TForm1& F)
{
    for (int32_t I = 1; I <= F.Objects.Capacity; ++I)
        if (Object_Exists(F, I)) Delete_Object(F, I);
}

void Reset_Objects(TForm1& F)
{
    Reset_Sprites(F);
    if (F.Objects_Platform != nullptr) Delete_All_Objects(F);
    // The four button flags are only ever cleared by the functions that read them.
    std::vector<TObject_Entry> Table = std::move(F.Objects.Table);
    F.Objects = TObject_State();
    for (size_t I = 0; I < F.Objects.Table.size() && I < Table.size(); ++I) {
        TObject_Entry& E = F.Objects.Table[I];
        E.Right_Up = Table[I].Right_Up;
        E.Right_Down = Table[I].Right_Down;
        E.Left_Up = Table[I].Left_Up;
        E.Left_Down = Table[I].Left_Down;
    }
}

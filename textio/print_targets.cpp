// Where PRINT goes and where on it: PRINT_TARGET_IS, the print position, PRINT_CLEAR and CLS.
#include "textio/textio.h"

#include "errors/errors.h"
#include "graphics/graphics.h"
#include "objects/objects.h"
#include "objects/objects_platform.h"
#include "state/form1.h"

namespace {

constexpr TKind_Set Print_Target_Kinds =
    Kinds({Kind_Scene3d, Kind_Edit, Kind_Memo, Kind_Combo, Kind_Form, Kind_List, Kind_Picture});

}  // namespace

void Execute_Print_Target_Is(TForm1& F)
{
    int32_t N;
    if (!Check_Object(F, F.P[1], Print_Target_Kinds, N)) return;  // 46, 47, 51, 50
    F.Print.Target = N;
    F.Print.Target_Kind = N == 0 ? Kind_Form : Object_Kind(F, N);
    F.Print.X = 0;
    F.Print.Y = 0;
}

void Execute_Print_Locate(TForm1& F)
{
    double X, Y;
    if (!Value_Parameter(F, F.P[1], X) || !Value_Parameter(F, F.P[2], Y)) return;  // 29
    F.Print.X = X;  // kept unrounded: drawing rounds
    F.Print.Y = Y;
}

void Execute_Print_X_Locate(TForm1& F)
{
    double X;
    if (Value_Parameter(F, F.P[1], X)) F.Print.X = X;  // 29
}

void Execute_Print_Y_Locate(TForm1& F)
{
    double Y;
    if (Value_Parameter(F, F.P[1], Y)) F.Print.Y = Y;  // 29
}

void Execute_Print_Clear(TForm1& F)
{
    F.Print.X = 0;
    F.Print.Y = 0;
}

// CLS clears the 2D target, not the print target, as 2D_CLEAR does: what was drawn goes,
// the pen and the brush stay.
void Execute_Cls(TForm1& F)
{
    int32_t Target;
    if (!Drawing_Target(F, Target)) return;  // 50
    F.Canvas_Platform->Clear(Target);
    F.Print.X = 0;
    F.Print.Y = 0;
}

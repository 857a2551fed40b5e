// The statements that select and edit the text of edit fields, memos and combo boxes: the
// selection, the caret, insertion and deletion at a position; the search of FIND and REPLACE;
// and the scroll bars of memos and grids. Positions count from 0 in the text TEXT$ reads,
// each line end as its two characters CR LF.
#include "objects/objects.h"

#include <algorithm>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "objects/objects_platform.h"
#include "state/form1.h"

namespace {

constexpr TKind_Set Bar_Kinds = Kinds({Kind_Memo, Kind_Grid, Kind_Memo_Rich});

// P1, then the numbers of P2 and P3 (29 each), as integers.
bool Object_And_Numbers(TForm1& F, double& X, int32_t& A, int32_t& B)
{
    double First, Second;
    if (!Object_Number(F, F.P[1], X)) return false;        // 46, 47
    if (!Value_Parameter(F, F.P[2], First)) return false;  // 29
    if (!Value_Parameter(F, F.P[3], Second)) return false; // 29
    A = Saturated_Value(First);
    B = Saturated_Value(Second);
    return true;
}

void Select(TForm1& F, int32_t N, int32_t Start, int32_t Length)
{
    F.Objects_Platform->Set_Property(N, TProperty::Selection_Start, std::max(0, Start));
    F.Objects_Platform->Set_Property(N, TProperty::Selection_Length, std::max(0, Length));
}

void Replace_Selection(TForm1& F, int32_t N, const std::string& Text)
{
    F.Objects_Platform->Set_Text(N, TText_Property::Selected, Text);
}

} // namespace

void Execute_Select_Text(TForm1& F)
{
    double X;
    int32_t Start, Length;
    if (!Object_And_Numbers(F, X, Start, Length)) return; // 46, 47, 29
    if (Start < 1 || Length < 1) {
        Report_Error(F, 79); // Zero or negative value
        return;
    }
    int32_t N;
    if (!Served_Object(F, X, Edited_Kinds, N)) return; // 51, 50
    Select(F, N, Start, Length);
}

void Execute_Select_Delete(TForm1& F)
{
    double X;
    int32_t N;
    if (!Object_Number(F, F.P[1], X) || !Served_Object(F, X, Edited_Kinds, N)) return;
    Replace_Selection(F, N, "");
}

void Execute_Text_Insert(TForm1& F)
{
    double X, Position;
    if (!Object_Number(F, F.P[1], X)) return;          // 46, 47
    if (!Value_Parameter(F, F.P[2], Position)) return; // 29
    const std::string Text = Evaluate_String(F, F.P[3]);
    if (F.Expression_Error) {
        Report_Error(F, 52); // string expression
        return;
    }
    int32_t N;
    if (!Served_Object(F, X, Edited_Kinds, N)) return; // 51, 50
    Select(F, N, Saturated_Value(Position), 0);
    Replace_Selection(F, N, Text);
}

void Execute_Text_Delete(TForm1& F)
{
    double X;
    int32_t Position, Length;
    if (!Object_And_Numbers(F, X, Position, Length)) return; // 46, 47, 29
    int32_t N;
    if (!Served_Object(F, X, Edited_Kinds, N)) return; // 51, 50
    // A length of 0 or below removes nothing; the caret still goes to the position.
    Select(F, N, Position, Length);
    if (Length > 0) Replace_Selection(F, N, "");
}

void Execute_Caret_Position(TForm1& F)
{
    double X, Position;
    if (!Object_Number(F, F.P[1], X)) return;          // 46, 47
    if (!Value_Parameter(F, F.P[2], Position)) return; // 29
    const int32_t P = Saturated_Value(Position);
    if (P < 0) {
        Report_Error(F, 125); // Negative value
        return;
    }
    int32_t N;
    if (!Served_Object(F, X, Edited_Kinds, N)) return; // 51, 50
    F.Objects_Platform->Set_Property(N, TProperty::Selection_Start, P);
}

void Execute_Scroll_Bars(TForm1& F, int32_t Bars)
{
    double X;
    int32_t N;
    if (!Object_Number(F, F.P[1], X) || !Served_Object(F, X, Bar_Kinds, N)) return;
    F.Objects_Platform->Set_Property(N, TProperty::Scroll_Bars, Bars);
}

void Caret_Line_And_Column(TForm1& F, int32_t N, int32_t& Line, int32_t& Column)
{
    const std::string Text = F.Objects_Platform->Get_Text(N, TText_Property::Text);
    const int32_t Caret = F.Objects_Platform->Get_Property(N, TProperty::Selection_Start);
    const size_t End = std::min(Text.size(), static_cast<size_t>(std::max(0, Caret)));
    size_t Line_Start = 0;
    Line = 0;
    for (size_t I = 0; I < End; ++I) {
        // CR LF, LF CR, LF or CR: one line end.
        const char C = Text[I];
        if (C != '\r' && C != '\n') continue;
        if (I + 1 < Text.size() && (Text[I + 1] == '\r' || Text[I + 1] == '\n') && Text[I + 1] != C)
            ++I;
        ++Line;
        Line_Start = I + 1;
    }
    Column = static_cast<int32_t>(End > Line_Start ? End - Line_Start : 0);
}

int32_t Find_In_Text(TForm1& F, int32_t N, const std::string& What, int32_t From,
                     const std::string* Replacement)
{
    const std::string Text = F.Objects_Platform->Get_Text(N, TText_Property::Text);
    if (What.empty() || From < 1 || static_cast<size_t>(From) > Text.size()) return 0;
    const size_t At = Text.find(What, static_cast<size_t>(From) - 1);
    if (At == std::string::npos || At + What.size() > static_cast<size_t>(INT32_MAX)) return 0;
    Select(F, N, static_cast<int32_t>(At), static_cast<int32_t>(What.size()));
    if (Replacement != nullptr) Replace_Selection(F, N, *Replacement);
    return static_cast<int32_t>(At) + 1;
}

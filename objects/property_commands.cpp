// The statements that set one common property of an object: place and size, visibility,
// enabling, focus, texts, colours, fonts, cursors, window state and border, ranges, marks and
// secret edit fields. Each is a row: what it reads after the object number, the kinds it
// serves, and the action that sets the widget's property.
#include "objects/objects.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "objects/objects_platform.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// What a statement reads after its object number.
enum class TValues {
    None,
    Number,  // P2, a number (29)
    Size,    // P2, a number of at least 1 (29, 73)
    Text,    // P2, a text (52)
    Colour,  // P2, P3, P4: red, green and blue, each 0 .. 255 (29, 75)
};

// The values of one statement, read and checked.
struct TRead_Values {
    int32_t Number = 0;  // a number or a colour as 0xBBGGRR
    std::string Text;
};

struct TCommand_Row;
using TAction = void (*)(TForm1& F, const TCommand_Row& R, int32_t N, int32_t Kind,
                         const TRead_Values& V);

struct TCommand_Row {
    TProperty_Command Command;  // its own index
    TValues Values;
    TKind_Set Kinds;     // served kinds; Kind_Form0 when the main window is served
    TKind_Set Idle;      // served kinds on which the statement does nothing
    TProperty Property;  // the property a shared action sets (Own: the action names its own)
    int32_t Constant;    // the value a statement without values sets, a style bit, an action
    TAction Act;
};

// --- Kinds -------------------------------------------------------------------------------
constexpr TKind_Set Focus_Kinds =
    Kinds({Kind_Form0, Kind_Button, Kind_Edit, Kind_Memo, Kind_Combo, Kind_Form, Kind_List,
           Kind_Check, Kind_Option, Kind_Movie, Kind_Track_Bar, Kind_Scroll_Bar,
           Kind_Progress_Bar, Kind_Spin, Kind_Grid, Kind_Container, Kind_Memo_Rich,
           Kind_Button_Picture, Kind_Scene2d, Kind_Panel, Kind_Container_Option,
           Kind_Container_Tab, Kind_Tab, Kind_Synedit, Kind_Chart});
constexpr TKind_Set Colour_Kinds =
    Kinds({Kind_Form0, Kind_Scene3d, Kind_Edit, Kind_Memo, Kind_Combo, Kind_Alpha, Kind_Form,
           Kind_List, Kind_Picture, Kind_Check, Kind_Option, Kind_Movie, Kind_Spin, Kind_Grid,
           Kind_Container, Kind_Memo_Rich, Kind_Button_Picture, Kind_Scene2d, Kind_Panel,
           Kind_Container_Option, Kind_Shape, Kind_Led1, Kind_Digit1, Kind_Synedit,
           Kind_Chart});
constexpr TKind_Set Font_Kinds =
    Kinds({Kind_Form0, Kind_Button, Kind_Edit, Kind_Memo, Kind_Combo, Kind_Alpha, Kind_Form,
           Kind_List, Kind_Picture, Kind_Check, Kind_Option, Kind_Spin, Kind_Grid,
           Kind_Container, Kind_Memo_Rich, Kind_Button_Picture, Kind_Scene2d, Kind_Panel,
           Kind_Container_Option, Kind_Container_Tab, Kind_Tab, Kind_Synedit, Kind_Chart});
constexpr TKind_Set Window_Kinds = Kinds({Kind_Form0, Kind_Form});
constexpr TKind_Set Orientation_Kinds =
    Kinds({Kind_Track_Bar, Kind_Scroll_Bar, Kind_Progress_Bar});
constexpr TKind_Set Mark_Kinds =
    Kinds({Kind_Check, Kind_Option, Kind_Sub_Menu, Kind_Led1, Kind_Switch1, Kind_Tab});
constexpr TKind_Set No_Kinds = 0;
// A page control takes the focus, a font size and a font name without any effect.
constexpr TKind_Set Page_Control = Kinds({Kind_Container_Tab});

// --- Helpers -----------------------------------------------------------------------------
// Reads the values of row R from P2..P4; false after 29, 52, 73 or 75.
bool Read_Values(TForm1& F, const TCommand_Row& R, TRead_Values& V)
{
    double X;
    switch (R.Values) {
    case TValues::None: return true;
    case TValues::Number:
    case TValues::Size:
        if (!Value_Parameter(F, F.P[2], X)) return false;  // 29
        if (R.Values == TValues::Size && !(X >= 1))
            return Report_Error(F, 73), false;  // Value must be greater than 1
        V.Number = Saturated_Value(X);
        return true;
    case TValues::Text:
        V.Text = Evaluate_String(F, F.P[2]);
        if (F.Expression_Error) return Report_Error(F, 52), false;  // string expression
        return true;
    case TValues::Colour: {
        // All three are read before any is tested against its range.
        double C[3];
        for (int I = 0; I < 3; ++I)
            if (!Value_Parameter(F, F.P[2 + I], C[I])) return false;  // 29
        // Below 0 is refused before rounding; above, 255.4 passes as 255, but nothing that
        // rounds to 256 may spill into the next component.
        for (double Component : C)
            if (!(Component >= 0 && Component < 256) || Round_To_Int32(Component) > 255)
                return Report_Error(F, 75), false;  // Value must be between 0 and 255
        V.Number = Round_To_Int32(C[0]) + 256 * Round_To_Int32(C[1]) +
                   65536 * Round_To_Int32(C[2]);
        return true;
    }
    }
    return true;
}

void Set(TForm1& F, int32_t N, TProperty P, int32_t Value)
{
    F.Objects_Platform->Set_Property(N, P, Value);
}

// --- Actions -----------------------------------------------------------------------------
void Set_Constant(TForm1& F, const TCommand_Row& R, int32_t N, int32_t, const TRead_Values&)
{
    Set(F, N, R.Property, R.Constant);
}

void Set_Number(TForm1& F, const TCommand_Row& R, int32_t N, int32_t, const TRead_Values& V)
{
    Set(F, N, R.Property, V.Number);
}

void Act(TForm1& F, const TCommand_Row& R, int32_t N, int32_t, const TRead_Values&)
{
    F.Objects_Platform->Act(N, static_cast<TObject_Action>(R.Constant));
}

// LEFT, TOP, WIDTH, HEIGHT: leaving the fill-the-parent alignment first lets a FULL_SPACE
// object be placed again. The widget side resizes a PICTURE's drawing surface with it.
void Place(TForm1& F, const TCommand_Row& R, int32_t N, int32_t, const TRead_Values& V)
{
    Set(F, N, TProperty::Align_Client, 0);
    Set(F, N, R.Property, V.Number);
}

// CAPTION: the editor hears of the main window's new caption, unless the program runs on
// its own.
void Set_Caption(TForm1& F, const TCommand_Row&, int32_t N, int32_t, const TRead_Values& V)
{
    F.Objects_Platform->Set_Text(N, TText_Property::Caption, V.Text);
    if (N == 0 && F.Editor_Mode && !F.Embedded_Program)
        F.Platform->Send_To_Editor("-3/" + V.Text);
}

void Set_Content(TForm1& F, const TCommand_Row&, int32_t N, int32_t, const TRead_Values& V)
{
    F.Objects_Platform->Set_Text(N, TText_Property::Text, V.Text);
}

void Set_Hint(TForm1& F, const TCommand_Row&, int32_t N, int32_t, const TRead_Values& V)
{
    F.Objects_Platform->Set_Text(N, TText_Property::Hint, V.Text);
    Set(F, N, TProperty::Hint_Shown, 1);
}

void Set_Font_Name(TForm1& F, const TCommand_Row&, int32_t N, int32_t, const TRead_Values& V)
{
    F.Objects_Platform->Set_Text(N, TText_Property::Font_Name, V.Text);
}

// COLOR lets pending messages through afterwards, so that the new colour is on screen.
void Set_Colour(TForm1& F, const TCommand_Row&, int32_t N, int32_t, const TRead_Values& V)
{
    Set(F, N, TProperty::Color, V.Number);
    F.Platform->Process_Messages();
}

// The font style commands change one style and keep the others.
void Style_On(TForm1& F, const TCommand_Row& R, int32_t N, int32_t, const TRead_Values&)
{
    Set(F, N, TProperty::Font_Style,
        F.Objects_Platform->Get_Property(N, TProperty::Font_Style) | R.Constant);
}

void Style_Off(TForm1& F, const TCommand_Row& R, int32_t N, int32_t, const TRead_Values&)
{
    Set(F, N, TProperty::Font_Style,
        F.Objects_Platform->Get_Property(N, TProperty::Font_Style) & ~R.Constant);
}

// CURSOR_DEFAULT gives the text fields their text beam, everything else the default cursor.
void Set_Cursor(TForm1& F, const TCommand_Row& R, int32_t N, int32_t Kind, const TRead_Values&)
{
    const bool Beam = R.Command == Command_Cursor_Default &&
                      In_Set(Kinds({Kind_Edit, Kind_Memo, Kind_Combo}), Kind);
    Set(F, N, TProperty::Cursor, Beam ? -4 : R.Constant);
}

// MARK_ON: an OPTION takes the focus before it is checked; a TAB becomes the active page.
void Mark_On(TForm1& F, const TCommand_Row&, int32_t N, int32_t Kind, const TRead_Values&)
{
    if (Kind == Kind_Option) F.Objects_Platform->Act(N, TObject_Action::Set_Focus);
    Set(F, N, TProperty::Checked, 1);
}

// --- Rows --------------------------------------------------------------------------------
using enum TValues;
using P = TProperty;
constexpr TProperty Own = TProperty::Visible;  // for actions that name their own properties
constexpr int32_t Focus = static_cast<int32_t>(TObject_Action::Set_Focus);
constexpr int32_t Front = static_cast<int32_t>(TObject_Action::To_Foreground);
constexpr int32_t Back = static_cast<int32_t>(TObject_Action::To_Background);

// ORDER PROPERTY_COMMANDS: one row per TProperty_Command, in its order.
constexpr TCommand_Row Rows[] = {
    {Command_Left, Number, Placed_Kinds, No_Kinds, P::Left, 0, Place},
    {Command_Top, Number, Placed_Kinds, No_Kinds, P::Top, 0, Place},
    {Command_Width, Number, Placed_Kinds, No_Kinds, P::Width, 0, Place},
    {Command_Height, Number, Placed_Kinds, No_Kinds, P::Height, 0, Place},
    {Command_Show, None, Visible_Kinds, No_Kinds, P::Visible, 1, Set_Constant},
    {Command_Hide, None, Visible_Kinds, No_Kinds, P::Visible, 0, Set_Constant},
    {Command_Active, None, Visible_Kinds, No_Kinds, P::Enabled, 1, Set_Constant},
    {Command_Inactive, None, Visible_Kinds, No_Kinds, P::Enabled, 0, Set_Constant},
    {Command_Set_Focus, None, Focus_Kinds, Page_Control, Own, Focus, Act},
    // The widget side gives a PICTURE's drawing surface the size the object now fills.
    {Command_Full_Space, None, Pointed_Kinds, Kinds({Kind_Switch1, Kind_Tab}), P::Align_Client,
     1, Set_Constant},
    {Command_Caption, Text, Caption_Kinds, No_Kinds, Own, 0, Set_Caption},
    {Command_Text, Text, Text_Kinds, No_Kinds, Own, 0, Set_Content},
    {Command_Hint, Text, Pointed_Kinds, No_Kinds, Own, 0, Set_Hint},
    {Command_Hint_Hide, None, Pointed_Kinds, No_Kinds, P::Hint_Shown, 0, Set_Constant},
    {Command_Color, Colour, Colour_Kinds, No_Kinds, Own, 0, Set_Colour},
    {Command_Font_Size, Size, Font_Kinds, Page_Control, P::Font_Size, 0, Set_Number},
    {Command_Font_Name, Text, Font_Kinds, Page_Control, Own, 0, Set_Font_Name},
    {Command_Font_Bold, None, Font_Kinds, No_Kinds, Own, 1, Style_On},
    {Command_Font_Bold_Off, None, Font_Kinds, No_Kinds, Own, 1, Style_Off},
    {Command_Font_Italic, None, Font_Kinds, No_Kinds, Own, 2, Style_On},
    {Command_Font_Italic_Off, None, Font_Kinds, No_Kinds, Own, 2, Style_Off},
    {Command_Font_Underline, None, Font_Kinds, No_Kinds, Own, 4, Style_On},
    {Command_Font_Underline_Off, None, Font_Kinds, No_Kinds, Own, 4, Style_Off},
    {Command_Font_Strike, None, Font_Kinds, No_Kinds, Own, 8, Style_On},
    {Command_Font_Strike_Off, None, Font_Kinds, No_Kinds, Own, 8, Style_Off},
    {Command_Font_Color, Colour, Font_Kinds, No_Kinds, P::Font_Color, 0, Set_Number},
    {Command_Cursor_Default, None, Pointed_Kinds, No_Kinds, Own, 0, Set_Cursor},
    {Command_Cursor_Arrow, None, Pointed_Kinds, No_Kinds, Own, -2, Set_Cursor},
    {Command_Cursor_Cross, None, Pointed_Kinds, No_Kinds, Own, -3, Set_Cursor},
    {Command_Cursor_Beam, None, Pointed_Kinds, No_Kinds, Own, -4, Set_Cursor},
    {Command_Cursor_Hourglass, None, Pointed_Kinds, No_Kinds, Own, -11, Set_Cursor},
    // A rich edit keeps its own cursor here.
    {Command_Cursor_Noparking, None, Pointed_Kinds, Kinds({Kind_Memo_Rich}), Own, -18,
     Set_Cursor},
    {Command_Cursor_Help, None, Pointed_Kinds, No_Kinds, Own, -20, Set_Cursor},
    {Command_Cursor_Point, None, Pointed_Kinds, No_Kinds, Own, -21, Set_Cursor},
    {Command_Cursor_Hide, None, Pointed_Kinds, No_Kinds, Own, -1, Set_Cursor},
    {Command_Border_Hide, None, Window_Kinds, No_Kinds, P::Border_Style, 0, Set_Constant},
    {Command_Border_Small, None, Window_Kinds, No_Kinds, P::Border_Style, 1, Set_Constant},
    {Command_Border_Normal, None, Window_Kinds, No_Kinds, P::Border_Style, 2, Set_Constant},
    {Command_Minimize, None, Window_Kinds, No_Kinds, P::Window_State, 1, Set_Constant},
    {Command_Maximize, None, Window_Kinds, No_Kinds, P::Window_State, 2, Set_Constant},
    {Command_Normal, None, Window_Kinds, No_Kinds, P::Window_State, 0, Set_Constant},
    {Command_To_Foreground, None, Window_Kinds, No_Kinds, Own, Front, Act},
    {Command_To_Background, None, Window_Kinds, No_Kinds, Own, Back, Act},
    {Command_Min, Number, Range_Kinds, No_Kinds, P::Range_Min, 0, Set_Number},
    {Command_Max, Number, Range_Kinds, No_Kinds, P::Range_Max, 0, Set_Number},
    {Command_Position, Number, Range_Kinds, No_Kinds, P::Position, 0, Set_Number},
    // The widget side swaps the width and height of a PROGRESS_BAR that changes direction,
    // so VERTICAL twice swaps them once.
    {Command_Vertical, None, Orientation_Kinds, No_Kinds, P::Vertical, 1, Set_Constant},
    {Command_Horizontal, None, Orientation_Kinds, No_Kinds, P::Vertical, 0, Set_Constant},
    {Command_Mark_On, None, Mark_Kinds, No_Kinds, Own, 0, Mark_On},
    // A TAB's page is hidden (the widget side's meaning of an unchecked page).
    {Command_Mark_Off, None, Mark_Kinds, No_Kinds, P::Checked, 0, Set_Constant},
    {Command_Secret_On, None, Kinds({Kind_Edit}), No_Kinds, P::Secret, 1, Set_Constant},
    {Command_Secret_Off, None, Kinds({Kind_Edit}), No_Kinds, P::Secret, 0, Set_Constant},
};

constexpr bool Rows_In_Order()
{
    if (std::size(Rows) != static_cast<size_t>(Property_Command_Count)) return false;
    for (size_t I = 0; I < std::size(Rows); ++I)
        if (Rows[I].Command != static_cast<int32_t>(I)) return false;
    return true;
}
static_assert(Rows_In_Order(), "ORDER PROPERTY_COMMANDS: one row per command, in its order");

}  // namespace

void Execute_Property_Command(TForm1& F, TProperty_Command C)
{
    const TCommand_Row& R = Rows[C];
    double X;
    if (!Object_Number(F, F.P[1], X)) return;  // 46, 47
    if (C == Command_Color && !Object_Exists(F, Round_To_Int32(X))) {
        Report_Error(F, 51);  // OBJECT does not exist: COLOR tests it before its colour
        return;
    }
    TRead_Values V;
    if (!Read_Values(F, R, V)) return;  // 29, 52, 73, 75
    int32_t N;
    if (!Served_Object(F, X, R.Kinds, N)) return;  // 51, 50
    const int32_t Kind = Object_Kind(F, N);
    if (In_Set(R.Idle, Kind)) return;
    R.Act(F, R, N, Kind, V);
}

void Execute_Show_All(TForm1& F)
{
    for (int32_t N = 1; N <= F.Objects.Capacity; ++N)
        if (In_Set(Visible_Kinds, Object_Kind(F, N)))
            F.Objects_Platform->Set_Property(N, TProperty::Visible, 1);
}

void Execute_Hide_All(TForm1& F)
{
    for (int32_t N = 1; N <= F.Objects.Capacity; ++N)
        if (In_Set(Visible_Kinds, Object_Kind(F, N)))
            F.Objects_Platform->Set_Property(N, TProperty::Visible, 0);
}

void Execute_Close_Active(TForm1& F) { F.Objects.Close_Refused = false; }

void Execute_Close_Inactive(TForm1& F) { F.Objects.Close_Refused = true; }

void Execute_Application_Title(TForm1& F)
{
    const std::string Title = Evaluate_String(F, F.P[1]);
    if (F.Expression_Error) {
        Report_Error(F, 52);  // string expression
        return;
    }
    F.Objects_Platform->Set_Application_Title(Title);
}

void Execute_Display(TForm1& F) { F.Platform->Process_Messages(); }

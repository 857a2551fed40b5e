// The property statements on fake widgets: the order of their checks, the kinds each one
// serves, and what each sets on the widget.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "support/test_form.h"

namespace {

std::string Last_Error(const TTest_Form& T)
{
    return T.Platform.Errors.empty() ? "" : T.Platform.Errors.back();
}

const char* const Kind_Error = "(50) Not successful command for this kind of OBJECT";
const char* const Missing = "(51) OBJECT does not exist (Not Created)";

struct Error_Case {
    const char* Program;
    const char* Error;  // the editor text without its line number
};

// Each program ends with the statement that fails; the error names its line.
TEST(Property_Commands, Errors_In_Their_Order)
{
    const Error_Case Cases[] = {
        // The object number, then the value, then existence, then the kind.
        {"LEFT 1+,5", "(46) Not correct expression in OBJECT number : "},
        {"WIDTH 36,5", "(47) OBJECT number out of range"},
        {"HEIGHT -0.4,5", "(47) OBJECT number out of range"},
        {"TOP 3,1+", "(29) Not correct arithmetic expression : "},
        {"CAPTION 3,1+", "(52) Not correct string expression : "},
        {"LEFT 3,5", Missing},
        {"TIMER 3\nLEFT 3,5", Kind_Error},
        {"TAB 3\nLEFT 3,5", Kind_Error},  // a page is placed by its page control
        {"CAPTION 3", "(24) Not correct expression : error in parameter number"},
        // The font size is checked before the object exists.
        {"FONT_SIZE 3,0.5", "(73) Value must be greater than 1"},
        {"EDIT 2\nFONT_SIZE 2,0.5", "(73) Value must be greater than 1"},
        {"FONT_COLOR 3,0,0,300", "(75) Value must be between 0 and 255"},
        {"FONT_COLOR 3,0,0-1,0", "(75) Value must be between 0 and 255"},
        {"FONT_COLOR 3,0,0-0.4,0", "(75) Value must be between 0 and 255"},
        {"FONT_COLOR 3,255.5,0,0", "(75) Value must be between 0 and 255"},  // would be 256
        {"FONT_COLOR 3,300,1+,0", "(29) Not correct arithmetic expression : "},
        // COLOR alone tests existence before its colour, and its kind after it.
        {"COLOR 3,0,0,300", Missing},
        {"COLOR 3,0,1+,0", Missing},
        {"BUTTON 3\nCOLOR 3,0,0,256", "(75) Value must be between 0 and 255"},
        {"BUTTON 3\nCOLOR 3,0,0,255", Kind_Error},
        {"EDIT 3\nCOLOR 3,1+,0,0", "(29) Not correct arithmetic expression : "},
        // The main window is refused where it has no such property.
        {"TEXT 0,\"a\"", Kind_Error},
        {"POSITION 0,1", Kind_Error},
        {"MIN 0,1", Kind_Error},
        {"VERTICAL 0", Kind_Error},
        {"MARK_ON 0", Kind_Error},
        {"SECRET_ON 0", Kind_Error},
        // Kinds each family refuses.
        {"TIMER 3\nSHOW 3", Kind_Error},
        {"DLIST 3\nACTIVE 3", Kind_Error},
        {"SUB_MENU 3\nHINT 3,\"a\"", Kind_Error},
        {"SUB_MENU 3\nFULL_SPACE 3", Kind_Error},
        {"SUB_MENU 3\nCURSOR_CROSS 3", Kind_Error},
        {"ALPHA 3\nSET_FOCUS 3", Kind_Error},
        {"EDIT 3\nCAPTION 3,\"a\"", Kind_Error},
        {"BUTTON 3\nTEXT 3,\"a\"", Kind_Error},
        {"TRACK_BAR 3\nFONT_BOLD 3", Kind_Error},
        {"BUTTON 3\nBORDER_HIDE 3", Kind_Error},
        {"PANEL 3\nMAXIMIZE 3", Kind_Error},
        {"EDIT 3\nMAX 3,5", Kind_Error},
        {"SPIN 3\nVERTICAL 3", Kind_Error},
        {"BUTTON 3\nMARK_ON 3", Kind_Error},
        {"MEMO 3\nSECRET_ON 3", Kind_Error},
        {"APPLICATION_TITLE 1+", "(52) Not correct string expression : "},
    };
    for (const Error_Case& C : Cases) {
        TTest_Form T;
        const std::string Program = C.Program;
        T.Run(Program + "\n");
        const std::string Line =
            std::to_string(std::count(Program.begin(), Program.end(), '\n') + 1);
        EXPECT_EQ(Last_Error(T), Line + "/" + C.Error) << C.Program;
    }
}

// A failing statement changes nothing: the widget keeps what it had.
TEST(Property_Commands, A_Failure_Sets_Nothing)
{
    TTest_Form T;
    T.Run("LABEL NEXT_ONE\nLABEL LAST\nEDIT 2\nFULL_SPACE 2\n"
          "ON_ERROR_GOTO NEXT_ONE\nCOLOR 2,1,2,256\nNEXT_ONE:\n"
          "ON_ERROR_GOTO LAST\nLEFT 2,1+\nLAST:\nPRINT ERROR_NUMBER\n");
    EXPECT_EQ(T.Platform.Printed, "29\n");
    const auto& P = T.Objects_Platform.Widgets[2].Properties;
    EXPECT_EQ(P.count(TProperty::Color), 0u);
    EXPECT_EQ(P.at(TProperty::Align_Client), 1);
}

struct Effect_Case {
    const char* Program;
    int32_t Number;
    TProperty Property;
    int32_t Value;
};

TEST(Property_Commands, What_They_Set)
{
    using P = TProperty;
    const Effect_Case Cases[] = {
        {"LEFT 0,100", 0, P::Left, 100},
        {"FULL_SPACE 0\nTOP 0,7", 0, P::Align_Client, 0},
        // A FULL_SPACE object loses its alignment when it is placed again.
        {"BUTTON 3\nFULL_SPACE 3\nLEFT 3,10", 3, P::Align_Client, 0},
        {"BUTTON 3\nFULL_SPACE 3\nLEFT 3,10", 3, P::Left, 10},
        {"BUTTON 3\nWIDTH 3,80.5", 3, P::Width, 80},
        {"BUTTON 3\nHEIGHT 3,5E9", 3, P::Height, INT32_MAX},  // kept, not wrapped
        {"BUTTON 3\nLEFT 3,0-5E9", 3, P::Left, INT32_MIN},
        {"PICTURE 3\nFULL_SPACE 3", 3, P::Align_Client, 1},
        {"TAB 3\nFULL_SPACE 3", 3, P::Align_Client, 0},  // accepted, nothing happens
        {"CREATE_HIDE\nFORM 3\nSHOW 3", 3, P::Visible, 1},
        {"SUB_MENU 3\nHIDE 3", 3, P::Visible, 0},
        {"TAB 3\nHIDE 3", 3, P::Visible, 0},
        {"BUTTON 3\nINACTIVE 3", 3, P::Enabled, 0},
        {"BUTTON 3\nINACTIVE 3\nACTIVE 3", 3, P::Enabled, 1},
        {"EDIT 3\nHINT 3,\"h\"", 3, P::Hint_Shown, 1},
        {"EDIT 3\nHINT 3,\"h\"\nHINT_HIDE 3", 3, P::Hint_Shown, 0},
        // Red in the low byte; a component is tested before it is rounded.
        {"EDIT 3\nCOLOR 3,1,2,255.4", 3, P::Color, 1 + 2 * 256 + 255 * 65536},
        {"COLOR 0,255,0,0", 0, P::Color, 255},
        {"ALPHA 3\nFONT_COLOR 3,0,128,0", 3, P::Font_Color, 128 * 256},
        {"EDIT 3\nFONT_SIZE 3,1", 3, P::Font_Size, 1},
        {"CONTAINER_TAB 3\nFONT_SIZE 3,20", 3, P::Font_Size, 0},  // accepted, nothing happens
        // The style commands change one style and keep the others.
        {"BUTTON 3\nFONT_BOLD 3\nFONT_ITALIC 3\nFONT_STRIKE 3\nFONT_BOLD_OFF 3", 3,
         P::Font_Style, 2 + 8},
        {"FONT_UNDERLINE 0\nFONT_UNDERLINE 0", 0, P::Font_Style, 4},
        {"CONTAINER_TAB 3\nFONT_ITALIC 3", 3, P::Font_Style, 2},
        // CURSOR_DEFAULT gives text fields the text beam.
        {"EDIT 3\nCURSOR_CROSS 3\nCURSOR_DEFAULT 3", 3, P::Cursor, -4},
        {"BUTTON 3\nCURSOR_CROSS 3\nCURSOR_DEFAULT 3", 3, P::Cursor, 0},
        {"BUTTON 3\nCURSOR_HOURGLASS 3", 3, P::Cursor, -11},
        {"MEMO_RICH 3\nCURSOR_HELP 3\nCURSOR_NOPARKING 3", 3, P::Cursor, -20},
        {"LIST 3\nCURSOR_NOPARKING 3", 3, P::Cursor, -18},
        {"CURSOR_HIDE 0", 0, P::Cursor, -1},
        {"FORM 3\nBORDER_SMALL 3", 3, P::Border_Style, 1},
        {"BORDER_HIDE 0", 0, P::Border_Style, 0},
        {"FORM 3\nMAXIMIZE 3", 3, P::Window_State, 2},
        {"MINIMIZE 0\nNORMAL 0", 0, P::Window_State, 0},
        {"SPIN 3\nMIN 3,2\nMAX 3,9\nPOSITION 3,4", 3, P::Range_Min, 2},
        {"SPIN 3\nMIN 3,2\nMAX 3,9\nPOSITION 3,4", 3, P::Range_Max, 9},
        {"SCROLL_BAR 3\nPOSITION 3,4.5", 3, P::Position, 4},
        {"PROGRESS_BAR 3\nVERTICAL 3\nVERTICAL 3", 3, P::Vertical, 1},
        {"TRACK_BAR 3\nVERTICAL 3\nHORIZONTAL 3", 3, P::Vertical, 0},
        {"CHECK 3\nMARK_ON 3", 3, P::Checked, 1},
        {"SUB_MENU 3\nMARK_ON 3\nMARK_OFF 3", 3, P::Checked, 0},
        {"TAB 3\nMARK_ON 3", 3, P::Checked, 1},
        {"TAB 3\nMARK_ON 3\nMARK_OFF 3", 3, P::Checked, 0},  // the page is hidden
        {"EDIT 3\nSECRET_ON 3", 3, P::Secret, 1},
        {"EDIT 3\nSECRET_ON 3\nSECRET_OFF 3", 3, P::Secret, 0},
    };
    for (const Effect_Case& C : Cases) {
        TTest_Form T;
        T.Run(std::string(C.Program) + "\n");
        EXPECT_EQ(Last_Error(T), "") << C.Program;
        EXPECT_EQ(T.Objects_Platform.Get_Property(C.Number, C.Property), C.Value) << C.Program;
    }
}

TEST(Property_Commands, Texts_And_Actions)
{
    TTest_Form T;
    T.Run("EDIT 2\nTEXT 2,\"a, b\"\nBUTTON 3\nCAPTION 3,\"Go\"\nHINT 3,\"tip\"\n"
          "FONT_NAME 3,\"Serif\"\nCAPTION 0,\"Main\"\nAPPLICATION_TITLE \"App\"\n"
          "OPTION 4\nMARK_ON 4\nSET_FOCUS 2\nTO_FOREGROUND 0\nCONTAINER_TAB 5\nSET_FOCUS 5\n");
    ASSERT_EQ(Last_Error(T), "");
    auto Text = [&](int32_t N, TText_Property P) { return T.Objects_Platform.Get_Text(N, P); };
    EXPECT_EQ(Text(2, TText_Property::Text), "a, b");
    EXPECT_EQ(Text(3, TText_Property::Caption), "Go");
    EXPECT_EQ(Text(3, TText_Property::Hint), "tip");
    EXPECT_EQ(Text(3, TText_Property::Font_Name), "Serif");
    EXPECT_EQ(Text(0, TText_Property::Caption), "Main");
    EXPECT_EQ(T.Objects_Platform.Application_Title, "App");
    // An OPTION takes the focus before it is checked; a page control takes none.
    const std::vector<std::string>& Log = T.Objects_Platform.Log;
    const std::vector<std::string> Acts(std::find(Log.begin(), Log.end(), "create 4 11 in 0") + 1,
                                        Log.end());
    const std::vector<std::string> Expected = {"act 4 0", "act 2 0", "act 0 1", "create 5 42 in 0"};
    EXPECT_EQ(Acts, Expected);
    EXPECT_EQ(T.Objects_Platform.Get_Property(4, TProperty::Checked), 1);
}

// The editor hears of the main window's caption only when it runs the program.
TEST(Property_Commands, Main_Caption_Goes_To_The_Editor)
{
    struct Case {
        bool Editor, Embedded;
        const char* Program;
        bool Heard;
    };
    const Case Cases[] = {
        {true, false, "CAPTION 0,\"Hi\"\n", true},
        {true, true, "CAPTION 0,\"Hi\"\n", false},
        {false, false, "CAPTION 0,\"Hi\"\n", false},
        {true, false, "FORM 1\nCAPTION 1,\"Hi\"\n", false},
    };
    for (const Case& C : Cases) {
        TTest_Form T;
        T.F.Editor_Mode = C.Editor;
        T.F.Embedded_Program = C.Embedded;
        T.F.Source_Lines = Split_Source_Text(C.Program);
        Run_Program(T.F);
        const std::vector<std::string>& Sent = T.Platform.Editor;
        EXPECT_EQ(std::count(Sent.begin(), Sent.end(), "-3/Hi"), C.Heard ? 1 : 0) << C.Program;
        EXPECT_EQ(T.Objects_Platform.Get_Text(C.Program[0] == 'F' ? 1 : 0, TText_Property::Caption),
                  "Hi");
    }
}

// SHOW_ALL and HIDE_ALL pass over what SHOW refuses; the main window is not theirs.
TEST(Property_Commands, Show_All_And_Hide_All)
{
    TTest_Form T;
    T.Run("CREATE_HIDE\nBUTTON 1\nTIMER 2\nSUB_MENU 3\nBUTTON 40\nSHOW_ALL\n");
    auto Visible = [&](int32_t N) {
        return T.Objects_Platform.Get_Property(N, TProperty::Visible);
    };
    EXPECT_EQ(Visible(1) + Visible(3) + Visible(40), 3);
    T.Objects_Platform.Set_Property(0, TProperty::Visible, 1);
    T.Run("BUTTON 1\nTIMER 2\nSUB_MENU 3\nHIDE_ALL\n");
    EXPECT_EQ(Visible(1) + Visible(3), 0);
    EXPECT_EQ(Visible(2), 1);  // a timer has no window: untouched
    EXPECT_EQ(Visible(0), 1);
}

TEST(Property_Commands, Close_Refusal_Lasts_Until_The_Next_Run)
{
    TTest_Form T;
    T.Run("CLOSE_INACTIVE\n");
    EXPECT_TRUE(T.F.Objects.Close_Refused);
    T.Run("CLOSE_INACTIVE\nCLOSE_ACTIVE\n");
    EXPECT_FALSE(T.F.Objects.Close_Refused);
    T.Run("CLOSE_INACTIVE\n");
    T.Run("DISPLAY\n");
    EXPECT_FALSE(T.F.Objects.Close_Refused);
}

// A FORM2D has no widget at all: the statements refuse it as a kind without a window, where
// acting on it would reach for a widget that is not there.
TEST(Property_Commands, A_Form2d_Is_Refused)
{
    TTest_Form T;
    T.Run("FORM2D 3\n");
    ASSERT_EQ(T.F.Objects.Table[3].Kind, Kind_Form2d);
    for (TProperty_Command C : {Command_Left, Command_Width, Command_Show, Command_Hint,
                                Command_Full_Space, Command_Cursor_Arrow}) {
        T.F.P[1] = "3";
        T.F.P[2] = "1";
        T.Platform.Errors.clear();
        T.F.Current_Line = -1;  // no program line: errors name line -1
        Execute_Property_Command(T.F, C);
        EXPECT_EQ(Last_Error(T), std::string("-1/") + Kind_Error) << C;
    }
    EXPECT_EQ(T.Objects_Platform.Widgets.count(3), 0u);  // nothing reached a widget
}

}  // namespace

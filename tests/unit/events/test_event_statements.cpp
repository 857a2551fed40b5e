// TRIGGER_*, the TIMER statements, the event system variables and the functions that read
// the state events leave, on fake widgets.
#include <gtest/gtest.h>

#include <string>

#include "support/test_form.h"

namespace {

std::string Last_Error(const TTest_Form& T)
{
    return T.Platform.Errors.empty() ? std::string() : T.Platform.Errors.back();
}

struct Statement_Case {
    const char* Statements;  // run after the set-up below
    const char* Printed;
    const char* Error;       // editor text, "" when none
};

// Objects: 1 BUTTON with its click and keys bound, 2 EDIT bound to nothing, 3 MEMO_RICH and
// 4 TIMER with ON_CLICK, 5 ALPHA. Statements start on line 13; the handlers print their
// NUMBER_ variable and the key state.
TEST(Event_Statements, Triggers)
{
    const char* const Setup =
        "LABEL C, U, D\nBUTTON 1\nEDIT 2\nMEMO_RICH 3\nTIMER 4\nALPHA 5\nON_CLICK 1,C\nON_KEY_UP 1,U\n"
        "ON_KEY_DOWN 1,D\nON_CLICK 3,C\nON_CLICK 4,C\n";
    const char* const Handlers =
        "\nPRINT \"next\"\nEND\nC:\nPRINT \"C\";NUMBER_CLICK\nRETURN\n"
        "U:\nPRINT \"U\";NUMBER_KEY_UP;\" \";KEY_UP_CODE;\" \";KEY_UP_SPECIAL\nRETURN\n"
        "D:\nPRINT \"D\";NUMBER_KEY_DOWN;\" \";KEY_DOWN_CODE;\" \";KEY_DOWN_SPECIAL\nRETURN\n";
    const Statement_Case Cases[] = {
        {"TRIGGER_CLICK 1", "C1\nnext\n", ""},
        {"TRIGGER_CLICK 2", "", "12/(172) No active ON_CLICK for this object"},
        {"TRIGGER_CLICK 3\nTRIGGER_CLICK 4", "next\n", ""},  // accepted, nothing happens
        {"TRIGGER_CLICK 0", "next\n", ""},
        {"TRIGGER_CLICK 9", "", "12/(51) OBJECT does not exist (Not Created)"},
        {"TRIGGER_KEY_UP 1,65.5,1", "U1 66 1\nnext\n", ""},
        {"TRIGGER_KEY_UP 1,65,7", "U1 65 0\nnext\n", ""},
        {"TRIGGER_KEY_DOWN 1,13,6", "D1 13 6\nnext\n", ""},
        {"TRIGGER_KEY_UP 2,65,0", "", "12/(208) No active ON_KEY_UP for this object"},
        {"TRIGGER_KEY_DOWN 2,65,0", "", "12/(209) No active ON_KEY_DOWN for this object"},
        {"TRIGGER_KEY_DOWN 5,65,0", "", "12/(50) Not successful command for this kind of OBJECT"},
        {"TRIGGER_KEY_UP 9,65,1+", "", "12/(29) Not correct arithmetic expression : "},
        {"TRIGGER_KEY_UP 9,65,0", "", "12/(51) OBJECT does not exist (Not Created)"},
        {"TRIGGER_KEY_UP 0,65,0", "", "12/(208) No active ON_KEY_UP for this object"},
    };
    for (const Statement_Case& Case : Cases) {
        TTest_Form T;
        T.Run(std::string(Setup) + Case.Statements + Handlers);
        EXPECT_EQ(T.Platform.Printed, Case.Printed) << Case.Statements;
        EXPECT_EQ(Last_Error(T), Case.Error) << Case.Statements;
    }
}

// TRIGGER_CLICK from a handler that runs after END: injected into that handler.
TEST(Event_Statements, Trigger_From_A_Queued_Handler)
{
    TTest_Form T;
    T.Run("LABEL C, H\nBUTTON 1\nTIMER 2\nON_CLICK 1,C\nON_TIMER 2,H\nEND\nH:\nPRINT \"H\"\n"
          "TRIGGER_CLICK 1\nPRINT \"H again\"\nRETURN\nC:\nPRINT \"C\"\nRETURN\n");
    On_Component_Event(T.F, 2, TEvent_Kind::Timer, {});
    EXPECT_EQ(T.Platform.Printed, "H\nC\nH again\n");
    EXPECT_TRUE(T.F.Error_Flag);
    EXPECT_EQ(T.F.Events.Gosub_Depth, 0);
}

// KEY_UP_SPECIAL and KEY_DOWN_SPECIAL: a later match replaces an earlier one; a key pressed
// with the left mouse button held counts as Shift+Alt, on the way down only.
TEST(Event_Statements, Key_Special_Codes)
{
    struct Case {
        int32_t Modifiers;
        int32_t Up, Down;
    };
    const int32_t S = Modifier_Shift, A = Modifier_Alt, C = Modifier_Ctrl, L = Modifier_Left_Button;
    const Case Cases[] = {
        {0, 0, 0},         {S, 1, 1},         {A, 2, 2},         {C, 3, 3},
        {S | A, 4, 4},     {S | C, 5, 5},     {A | C, 6, 6},     {S | A | C, 6, 6},
        {L, 0, 4},         {C | L, 3, 4},     {S | C | L, 5, 5},
    };
    TTest_Form T;
    T.Run("END\n");
    for (const Case& K : Cases) {
        TEvent_Data D;
        D.Key = 0x10041;  // a code keeps its low 16 bits
        D.Modifiers = K.Modifiers;
        On_Component_Event(T.F, 0, TEvent_Kind::Key_Up, D);
        On_Component_Event(T.F, 0, TEvent_Kind::Key_Down, D);
        EXPECT_EQ(T.F.Events.Key_Up_Special, K.Up) << K.Modifiers;
        EXPECT_EQ(T.F.Events.Key_Down_Special, K.Down) << K.Modifiers;
        EXPECT_EQ(T.F.Events.Key_Up_Code, 0x41);
    }
}

// The NUMBER_ variables: -1 at run start; set once a label is found, except NUMBER_ACTIVATE
// and NUMBER_SHOW, which every such event sets.
TEST(Event_Statements, Number_Variables)
{
    TTest_Form T;
    T.Run("LABEL H\nFORM 3\nBUTTON 4\nEDIT 5\nON_MOUSE_MOVE 4,H\nON_MOUSE_DOWN 4,H\nON_CHANGE 5,H\n"
          "ON_DOUBLE_CLICK 3,H\nPRINT NUMBER_CLICK;NUMBER_MOUSE_MOVE;NUMBER_ACTIVATE;NUMBER_EVENTS\nEND\n"
          "H:\nRETURN\n");
    EXPECT_EQ(T.Platform.Printed, "-1-1-10\n");
    On_Component_Event(T.F, 3, TEvent_Kind::Activate, {});
    On_Component_Event(T.F, 3, TEvent_Kind::Show, {});
    On_Component_Event(T.F, 4, TEvent_Kind::Click, {});
    On_Component_Event(T.F, 4, TEvent_Kind::Mouse_Move, {});
    On_Component_Event(T.F, 4, TEvent_Kind::Mouse_Down, {});
    On_Component_Event(T.F, 5, TEvent_Kind::Change, {});
    On_Component_Event(T.F, 3, TEvent_Kind::Double_Click, {});
    const TEvent_State& E = T.F.Events;
    EXPECT_EQ(E.Number_Activate, 3);
    EXPECT_EQ(E.Number_Show, 3);
    EXPECT_EQ(E.Number_Click, -1);  // no ON_CLICK
    EXPECT_EQ(E.Number_Mouse_Move, 4);
    EXPECT_EQ(E.Number_Mouse_Down, 4);
    EXPECT_EQ(E.Number_Change, 5);
    EXPECT_EQ(E.Number_Double_Click, 3);
    EXPECT_EQ(E.Number_Mouse_Up, -1);
}

// CLICKED, DOUBLE_CLICKED and the button flags read 1 once after their event, then 0; the
// positions stay; INKEY$ gives a typed character once. Object numbers are checked as every
// object query checks them.
TEST(Event_Statements, Functions_Read_And_Clear_The_State)
{
    TTest_Form T;
    bool Sent = false;
    T.Platform.On_Messages = [&](int) {
        if (Sent || T.F.Current_Text != "PAUSE 1") return;
        Sent = true;
        TEvent_Data D;
        D.X = 12;
        D.Y = 34;
        On_Component_Event(T.F, 2, TEvent_Kind::Click, {});
        On_Component_Event(T.F, 2, TEvent_Kind::Double_Click, {});
        On_Component_Event(T.F, 2, TEvent_Kind::Mouse_Down, D);
        D.Right_Button = true;
        D.X = 5;
        On_Component_Event(T.F, 2, TEvent_Kind::Mouse_Up, D);
        D.X = 7;
        D.Y = 8;
        On_Component_Event(T.F, 2, TEvent_Kind::Mouse_Move, D);
        On_Key_Press(T.F, "k");
    };
    T.Run("EDIT 2\nPAUSE 1\n"
          "PRINT CLICKED(2);DOUBLE_CLICKED(2);MOUSE_LEFT_DOWN(2);MOUSE_RIGHT_UP(2);MOUSE_LEFT_UP(2)\n"
          "PRINT CLICKED(2);DOUBLE_CLICKED(2);MOUSE_LEFT_DOWN(2);MOUSE_RIGHT_UP(2)\n"
          "PRINT MOUSE_X_LEFT_DOWN(2);\" \";MOUSE_Y_LEFT_DOWN(2);\" \";MOUSE_X_RIGHT_UP(2);\" \";"
          "MOUSE_Y_RIGHT_UP(2);\" \";MOUSE_X_POSITION(2);\" \";MOUSE_Y_POSITION(2)\n"
          "PRINT MOUSE_X_LEFT_DOWN(2)\nPRINT CLICKED(0);MOUSE_RIGHT_DOWN(0)\n"
          "PRINT INKEY$;\"|\";INKEY$;\"|\"\nPRINT CLICKED(36)\n");
    EXPECT_EQ(T.Platform.Printed, "11110\n0000\n12 34 5 34 7 8\n12\n00\nk||\n");
    EXPECT_EQ(Last_Error(T), "9/(29) Not correct arithmetic expression : OBJECT number out of range");

    TTest_Form U;
    U.Run("PRINT MOUSE_X_POSITION(3)\n");
    EXPECT_EQ(Last_Error(U), "1/(29) Not correct arithmetic expression : OBJECT does not exist (not created)");
}

// TIMER statements and the end rule of headless runs: an enabled timer with a label keeps
// them alive. New timers run once a second from their creation.
TEST(Event_Statements, Timers)
{
    TTest_Form T;
    T.Run("LABEL H\nTIMER 4\nON_TIMER 4,H\nEND\nH:\nRETURN\n");
    EXPECT_EQ(T.Objects_Platform.Get_Property(4, TProperty::Timer_Interval), 1000);
    EXPECT_TRUE(Events_Can_Start(T.F));

    const char* const Setup = "LABEL H\nBUTTON 1\nTIMER 2\nTIMER 500\nON_TIMER 2,H\nON_TIMER 500,H\n";
    const Statement_Case Cases[] = {
        {"TIMER_INTERVAL 2,0", "", "7/(79) Zero or negative value"},
        {"TIMER_INTERVAL 3,1+", "", "7/(29) Not correct arithmetic expression : "},
        {"TIMER_INTERVAL 1,-5", "", "7/(50) Not successful command for this kind of OBJECT"},
        {"TIMER_ON 0", "", "7/(50) Not successful command for this kind of OBJECT"},
        {"TIMER_OFF 1", "", "7/(50) Not successful command for this kind of OBJECT"},
        {"TIMER_ON 3", "", "7/(51) OBJECT does not exist (Not Created)"},
        {"TIMER_ON 501", "", "7/(47) OBJECT number out of range"},
    };
    for (const Statement_Case& Case : Cases) {
        TTest_Form U;
        U.Run(std::string(Setup) + Case.Statements + "\nEND\nH:\nRETURN\n");
        EXPECT_EQ(Last_Error(U), Case.Error) << Case.Statements;
    }
    struct Can_Start_Case {
        const char* Statements;
        bool Can_Start;
        int32_t Interval;  // of timer 2
    };
    const Can_Start_Case Ends[] = {
        {"TIMER_OFF 2\nTIMER_OFF_ALL\nTIMER_ON 2", true, 1000},
        {"TIMER_OFF_ALL", false, 1000},
        {"TIMER_OFF_ALL\nTIMER_ON 500", true, 1000},
        {"TIMER_OFF 500\nTIMER_INTERVAL 2,0.4", false, 0},  // above 0, rounded to 0: never fires
        {"TIMER_OFF 500\nTIMER_INTERVAL 2,250.5", true, 250},
        {"TIMER_OFF 500\nTIMER_INTERVAL 2,1E12", true, 2147483647},
        {"TIMER_OFF 2\nDELETE 500", false, 1000},
    };
    for (const Can_Start_Case& Case : Ends) {
        TTest_Form U;
        U.Run(std::string(Setup) + Case.Statements + "\nEND\nH:\nRETURN\n");
        EXPECT_EQ(Last_Error(U), "") << Case.Statements;
        EXPECT_EQ(Events_Can_Start(U.F), Case.Can_Start) << Case.Statements;
        EXPECT_EQ(U.Objects_Platform.Get_Property(2, TProperty::Timer_Interval), Case.Interval) << Case.Statements;
    }
}

}  // namespace

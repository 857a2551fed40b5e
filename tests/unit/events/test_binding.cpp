// ON_ and OFF_ statements on fake widgets: the checks in their order, the kinds each event
// accepts, and which widget events reach the program before and after a binding.
#include <gtest/gtest.h>

#include <string>

#include "support/test_form.h"

namespace {

std::string Last_Error(const TTest_Form& T)
{
    return T.Platform.Errors.empty() ? std::string() : T.Platform.Errors.back();
}

struct Bind_Case {
    const char* Statements;  // run after "LABEL L" and the creation of the objects below
    const char* Error;       // editor text, "" when the statements pass
};

// Objects: 1 BUTTON, 2 EDIT, 3 FORM, 4 TIMER, 5 TRACK_BAR, 6 TAB, 7 CONTAINER, 8 COMBO,
// 9 ALPHA. Statements start on line 11.
TEST(Event_Binding, Checks_And_Kinds)
{
    const char* const Setup = "LABEL L\nBUTTON 1\nEDIT 2\nFORM 3\nTIMER 4\nTRACK_BAR 5\nTAB 6\n"
                              "CONTAINER 7\nCOMBO 8\nALPHA 9\n";
    const char* const Kind = "11/(50) Not successful command for this kind of OBJECT";
    const Bind_Case Cases[] = {
        {"ON_CLICK 1+,L", "11/(46) Not correct expression in OBJECT number : "},
        {"ON_CLICK 36,NOWHERE", "11/(47) OBJECT number out of range"},
        {"ON_CLICK -0.4,L", "11/(47) OBJECT number out of range"},
        {"ON_CLICK 30,NOWHERE", "11/(56) Not a legal label"},  // the label before existence
        {"ON_CLICK 30,L", "11/(51) OBJECT does not exist (Not Created)"},
        {"ON_CLICK 5,L", Kind},
        {"ON_CLICK 0.4, l ", ""},
        {"ON_CLICK 4,L", ""},  // accepted; a TIMER never clicks
        {"ON_DOUBLE_CLICK 1,L", Kind},
        {"OFF_DOUBLE_CLICK 1", ""},  // what OFF_CLICK takes
        {"ON_CHANGE 0,L", Kind},
        {"OFF_CHANGE 0", Kind},
        {"ON_CHANGE 7,L", Kind},
        {"OFF_CHANGE 7", ""},
        {"ON_CHANGE 5,L", ""},
        {"ON_TIMER 1,L", Kind},
        {"ON_TIMER 0,L", ""},
        {"ON_CLOSE 3,L\nOFF_CLOSE 3", ""},
        {"ON_CLOSE 1,L", Kind},
        {"ON_SHOW 6,L", ""},
        {"OFF_SHOW 6", Kind},
        {"ON_ACTIVATE 2,L", Kind},
        {"ON_RESIZE 3,L\nON_MOVE 3,L\nOFF_RESIZE 0\nOFF_MOVE 0", ""},
        {"ON_MOUSE_MOVE 8,L", Kind},
        {"ON_MOUSE_DOWN 1,L\nON_MOUSE_UP 9,L\nOFF_MOUSE_MOVE 7", ""},
        {"ON_KEY_DOWN 9,L", Kind},
        {"ON_KEY_UP 8,L\nOFF_KEY_DOWN 3", ""},
        {"OFF_KEY_UP 9", Kind},
        {"ON_RECEIVE 4,L", Kind},
    };
    for (const Bind_Case& Case : Cases) {
        TTest_Form T;
        T.Run(std::string(Setup) + Case.Statements + "\nEND\nL:\nRETURN\n");
        EXPECT_EQ(Last_Error(T), Case.Error) << Case.Statements;
    }
}

// ON_ stores the label's line, OFF_ forgets it, and a label bound to another event of the
// same object is not the one that runs.
TEST(Event_Binding, Each_Event_Runs_Its_Own_Label)
{
    TTest_Form T;
    T.Run("LABEL C, U\nBUTTON 1\nON_CLICK 1,C\nON_MOUSE_UP 1,U\nEND\nC:\nPRINT \"click\"\nRETURN\n"
          "U:\nPRINT \"up\"\nRETURN\n");
    On_Component_Event(T.F, 1, TEvent_Kind::Mouse_Up, {});
    On_Component_Event(T.F, 1, TEvent_Kind::Mouse_Down, {});
    EXPECT_EQ(T.Platform.Printed, "up\n");
    EXPECT_EQ(T.F.Events.Number_Mouse_Up, 1);

    TTest_Form U;
    U.Run("LABEL C\nBUTTON 1\nON_CLICK 1,C\nOFF_CLICK 1\nEND\nC:\nPRINT \"click\"\nRETURN\n");
    On_Component_Event(U.F, 1, TEvent_Kind::Click, {});
    EXPECT_EQ(U.Platform.Printed, "");
    EXPECT_EQ(U.F.Objects.Table[1].Clicked, 1);  // the state is kept, bound or not
}

// Widget events a kind does not bind at creation reach the program only from their ON_
// statement on, and stay bound after OFF_: before, they leave no state either.
TEST(Event_Binding, Widget_Events_Bound_At_Creation_Or_By_On)
{
    TTest_Form T;
    T.Run("LABEL K\nEDIT 2\nCOMBO 3\nBUTTON 4\nEND\nK:\nRETURN\n");
    TEvent_Data Key;
    Key.Key = 65;
    On_Component_Event(T.F, 2, TEvent_Kind::Key_Up, Key);
    On_Component_Event(T.F, 3, TEvent_Kind::Mouse_Down, {});
    On_Component_Event(T.F, 4, TEvent_Kind::Double_Click, {});
    On_Component_Event(T.F, 4, TEvent_Kind::Mouse_Down, {});
    EXPECT_EQ(T.F.Events.Key_Up_Code, 0);
    EXPECT_EQ(T.F.Objects.Table[3].Left_Down, 0);
    EXPECT_EQ(T.F.Objects.Table[4].Double_Clicked, 0);
    EXPECT_EQ(T.F.Objects.Table[4].Left_Down, 1);
    // The main window's key events are bound at every run start.
    On_Component_Event(T.F, 0, TEvent_Kind::Key_Up, Key);
    EXPECT_EQ(T.F.Events.Key_Up_Code, 65);

    TTest_Form U;
    U.Run("LABEL K\nEDIT 2\nON_KEY_UP 2,K\nOFF_KEY_UP 2\nEND\nK:\nPRINT \"K\"\nRETURN\n");
    On_Component_Event(U.F, 2, TEvent_Kind::Key_Up, Key);
    EXPECT_EQ(U.F.Events.Key_Up_Code, 65);
    EXPECT_EQ(U.F.Events.Number_Key_Up, -1);  // no label: no NUMBER_KEY_UP
    EXPECT_EQ(U.Platform.Printed, "");
}

// A new object with a number used before starts unbound; the main window's bindings are
// cleared at every run start.
TEST(Event_Binding, Bindings_Go_With_Their_Object)
{
    TTest_Form T;
    T.Run("LABEL C\nBUTTON 1\nON_CLICK 1,C\nON_CLICK 0,C\nDELETE 1\nBUTTON 1\nEND\nC:\nPRINT \"C\"\nRETURN\n");
    On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
    EXPECT_EQ(T.Platform.Printed, "");
    On_Component_Event(T.F, 0, TEvent_Kind::Click, {});
    EXPECT_EQ(T.Platform.Printed, "C\n");
    T.Run("LABEL C\nEND\nC:\nPRINT \"again\"\nRETURN\n");
    On_Component_Event(T.F, 0, TEvent_Kind::Click, {});
    EXPECT_EQ(T.Platform.Printed, "C\n");
}

}  // namespace

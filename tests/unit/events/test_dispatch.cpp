// The two roads of an event handler, on fake widgets: queued and drained once the main
// program has stopped, injected as a GOSUB while it runs (also into compiled loops), the
// limit of pending returns, and user events.
#include <gtest/gtest.h>

#include <string>

#include "expressions/expressions.h"
#include "support/test_form.h"

namespace {

// Program line index of the line written Text; -1 when none.
int32_t Line_Of(const TForm1& F, const std::string& Text)
{
    for (size_t I = 0; I < F.Program_Lines.size(); ++I)
        if (F.Program_Lines[I] == Text) return static_cast<int32_t>(I);
    return -1;
}

std::string Last_Error(const TTest_Form& T)
{
    return T.Platform.Errors.empty() ? std::string() : T.Platform.Errors.back();
}

// Both engines: the compiled lines and the literal one must hand control over alike.
template <typename TTest>
void In_Both_Engines(TTest Test)
{
    for (bool Reference : {false, true}) {
        Set_Reference_Mode(Reference);
        Test(Reference ? "literal engine" : "compiled lines");
    }
    Set_Reference_Mode(false);
}

const char* const Clicked_Program =
    "LABEL H\nBUTTON 1\nON_CLICK 1,H\nEND\nH:\nPRINT \"H\";NUMBER_CLICK;\" \";NUMBER_EVENTS\n"
    "RETURN\n";

// After END each event is queued and drained at once: the handler runs to its RETURN and
// the interpreter is idle again, ready for the next one.
TEST(Event_Dispatch, Queued_After_End)
{
    TTest_Form T;
    T.Run(Clicked_Program);
    On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
    On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
    EXPECT_EQ(T.Platform.Printed, "H1 0\nH1 0\n");
    EXPECT_TRUE(T.F.Error_Flag);
    EXPECT_FALSE(T.F.Events.In_Event);
    EXPECT_FALSE(T.F.Events.Event_Busy);
    EXPECT_TRUE(T.Platform.Errors.empty());
    // Deleted since its widget sent the event, or never created: nothing happens.
    On_Component_Event(T.F, 7, TEvent_Kind::Click, {});
    EXPECT_EQ(T.Platform.Printed, "H1 0\nH1 0\n");

    // Events that pile up while a drain runs below wait their turn; NUMBER_EVENTS counts
    // those still waiting.
    T.Platform.Printed.clear();
    T.F.Events.Event_Busy = true;
    for (int I = 0; I < 3; ++I) On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
    EXPECT_EQ(T.Platform.Printed, "");
    T.F.Events.Event_Busy = false;
    Drain_Events(T.F);
    EXPECT_EQ(T.Platform.Printed, "H1 2\nH1 1\nH1 0\n");
}

// A program that runs past its last line has ended as after END.
TEST(Event_Dispatch, Queued_After_The_Last_Line)
{
    TTest_Form T;
    T.Run("LABEL H, E\nBUTTON 1\nON_CLICK 1,H\nGOTO E\nH:\nPRINT \"H\"\nRETURN\nE:\n");
    EXPECT_TRUE(T.F.Error_Flag);
    On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
    EXPECT_EQ(T.Platform.Printed, "H\n");
}

// A click while PAUSE lets messages through inside a compiled loop: once the PAUSE is done
// the handler runs from its label, and its RETURN goes on with the line after the PAUSE.
TEST(Event_Dispatch, Injected_Into_A_Compiled_Loop)
{
    In_Both_Engines([](const char* Engine) {
        TTest_Form T;
        int Pauses = 0;
        T.Platform.On_Messages = [&](int) {
            if (T.F.Current_Text == "PAUSE 1" && ++Pauses == 4)  // three calls per PAUSE 1
                On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
        };
        T.Run("DIM I\nLABEL H\nBUTTON 1\nON_CLICK 1,H\nFOR I = 1 TO 3\nPRINT \"A\";I\nPAUSE 1\n"
              "PRINT \"B\";I\nNEXT I\nEND\nH:\nPRINT \"H\";I\nRETURN\n");
        EXPECT_EQ(T.Platform.Printed, "A1\nB1\nA2\nH2\nB2\nA3\nB3\n") << Engine;
        EXPECT_EQ(T.F.Events.Gosub_Depth, 0) << Engine;
        EXPECT_TRUE(T.Platform.Errors.empty()) << Engine;
    });
}

// The last test of a WHILE lets messages through and then leaves the loop: the handler runs
// first, and its RETURN goes on after END_WHILE, where the loop had sent the run.
TEST(Event_Dispatch, Injected_During_A_Loop_Test_That_Jumps)
{
    In_Both_Engines([](const char* Engine) {
        TTest_Form T;
        bool Sent = false;
        T.Platform.On_Messages = [&](int) {
            T.F.Messages_Tick = 0;  // every loop test lets messages through
            if (!Sent && T.F.Current_Line == Line_Of(T.F, "WHILE N < 3") && Get_Real_Value(T.F, "N") == 3) {
                Sent = true;
                On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
            }
        };
        T.Run("DIM N\nLABEL H\nBUTTON 1\nON_CLICK 1,H\nWHILE N < 3\nN = N + 1\nPAUSE 1\nEND_WHILE\n"
              "PRINT \"after \";N\nEND\nH:\nPRINT \"H\"\nRETURN\n");
        EXPECT_TRUE(Sent) << Engine;
        EXPECT_EQ(T.Platform.Printed, "H\nafter 3\n") << Engine;
        EXPECT_TRUE(T.Platform.Errors.empty()) << Last_Error(T) << Engine;
    });
}

// An event during a statement that then fails leaves the error on that statement's line,
// and a trapped error's handler is where the event handler returns to.
TEST(Event_Dispatch, Injected_During_A_Failing_Statement)
{
    TTest_Form T;
    T.Platform.On_Messages = [&](int) {
        if (T.F.Current_Text.rfind("PAUSE", 0) == 0) On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
    };
    T.Run("LABEL H\nBUTTON 1\nON_CLICK 1,H\nPAUSE 1+\nEND\nH:\nPRINT \"H\"\nRETURN\n");
    EXPECT_EQ(Last_Error(T), "4/(29) Not correct arithmetic expression : ");
    EXPECT_EQ(T.Platform.Printed, "");

    TTest_Form U;
    U.Platform.On_Messages = [&](int) {
        if (U.F.Current_Text.rfind("PAUSE", 0) == 0) On_Component_Event(U.F, 1, TEvent_Kind::Click, {});
    };
    U.Run("LABEL H, T\nON_ERROR_GOTO T\nBUTTON 1\nON_CLICK 1,H\nPAUSE 1+\nEND\nT:\n"
          "PRINT \"T\";ERROR_LINE\nEND\nH:\nPRINT \"H\"\nRETURN\n");
    EXPECT_EQ(U.Platform.Printed, "H\nT5\n");
    EXPECT_TRUE(U.Platform.Errors.empty());
}

// Two events during one statement: the last to arrive runs first, each RETURN going back to
// where the other would have gone on.
TEST(Event_Dispatch, Two_Injected_During_One_Statement)
{
    TTest_Form T;
    bool Sent = false;
    T.Platform.On_Messages = [&](int) {
        if (Sent || T.F.Current_Text != "PAUSE 1") return;
        Sent = true;
        On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
        On_Component_Event(T.F, 2, TEvent_Kind::Click, {});
    };
    T.Run("LABEL A, B\nBUTTON 1\nBUTTON 2\nON_CLICK 1,A\nON_CLICK 2,B\nPAUSE 1\nPRINT \"main\"\nEND\n"
          "A:\nPRINT \"A\"\nRETURN\nB:\nPRINT \"B\"\nRETURN\n");
    EXPECT_EQ(T.Platform.Printed, "B\nA\nmain\n");
}

// 999 pending returns are the most there can be: 998 GOSUBs and one event fit, a second
// event is structure error 27, shown even with a trap set, and the run stops.
TEST(Event_Dispatch, Limit_Of_Injected_Events)
{
    const std::string Program =
        "DIM D\nLABEL R, H, T\nON_ERROR_GOTO T\nBUTTON 1\nON_CLICK 1,H\nGOSUB R\nPRINT \"done\"\nEND\n"
        "R:\nD = D + 1\nIF D < 998 THEN GOSUB R\nIF D = 998 THEN PAUSE 1\nD = 2000\nRETURN\n"
        "H:\nPRINT \"H\"\nRETURN\nT:\nPRINT \"trap\"\nEND\n";
    for (int Events : {1, 2}) {
        TTest_Form T;
        bool Sent = false;
        T.Platform.On_Messages = [&](int) {
            if (Sent || T.F.Current_Text != "PAUSE 1") return;
            Sent = true;
            for (int I = 0; I < Events; ++I) On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
        };
        T.Run(Program);
        if (Events == 1) {
            EXPECT_EQ(T.Platform.Printed, "H\ndone\n");
            EXPECT_TRUE(T.Platform.Errors.empty()) << Last_Error(T);
        } else {
            EXPECT_EQ(T.Platform.Printed, "");
            EXPECT_EQ(Last_Error(T), "-1/(27) Too much nested GOSUB or EVENTS (more than 1000)");
            EXPECT_EQ(T.Platform.Terminate_Code, 1);
            // The interpreter is ending: later events start nothing.
            On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
            EXPECT_EQ(T.Platform.Printed, "");
        }
    }
}

// Queued handlers: the 1000th waiting at once is structure error 27. They only pile up
// while a drain runs below with the main loop stopped.
TEST(Event_Dispatch, Limit_Of_Queued_Events)
{
    TTest_Form T;
    T.Run("LABEL H\nEND\nH:\nRETURN\n");
    const int32_t Label = Line_Of(T.F, "H:");
    T.F.Events.Event_Busy = true;
    for (int I = 0; I < 999; ++I) Post_Event(T.F, Label);
    EXPECT_EQ(T.F.Events.Event_Counter, 999);
    EXPECT_TRUE(T.Platform.Errors.empty());
    Post_Event(T.F, Label);
    EXPECT_EQ(Last_Error(T), "-1/(27) Too much nested GOSUB or EVENTS (more than 1000)");
    EXPECT_TRUE(T.F.Error_Flag);
}

// A GOSUB past the limit changes nothing: a trap that RETURNs finds every return in place.
TEST(Event_Dispatch, Gosub_Past_The_Limit_Keeps_The_Stack)
{
    In_Both_Engines([](const char* Engine) {
        TTest_Form T;
        T.Run("DIM D\nLABEL R, T\nON_ERROR_GOTO T\nGOSUB R\nPRINT \"back\";D\nEND\n"
              "R:\nD = D + 1\nGOSUB R\nRETURN\nT:\nPRINT ERROR_NUMBER;\" \";D\nRETURN\n");
        EXPECT_EQ(T.Platform.Printed, "27 999\nback999\n") << Engine;
        EXPECT_TRUE(T.Platform.Errors.empty()) << Last_Error(T) << Engine;
    });
}

// A queued handler that ends with END inside a subroutine leaves a return behind; the next
// handler's RETURN still ends that handler.
TEST(Event_Dispatch, Each_Queued_Handler_Starts_With_No_Returns)
{
    TTest_Form T;
    T.Run("DIM K\nLABEL H, S\nBUTTON 1\nON_CLICK 1,H\nEND\nH:\nK = K + 1\nIF K = 1 THEN GOSUB S\n"
          "PRINT \"H\";K\nRETURN\nS:\nEND\n");
    On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
    On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
    EXPECT_EQ(T.Platform.Printed, "H2\n");
    EXPECT_TRUE(T.Platform.Errors.empty());
}

// After an untrapped error the interpreter is ending: no handler starts any more.
TEST(Event_Dispatch, Nothing_Runs_After_An_Untrapped_Error)
{
    TTest_Form T;
    T.Run("LABEL H\nBUTTON 1\nON_CLICK 1,H\nFOO\nH:\nPRINT \"H\"\nRETURN\n");
    EXPECT_EQ(Last_Error(T), "4/(32) Illegal instruction");
    On_Component_Event(T.F, 1, TEvent_Kind::Click, {});
    EXPECT_EQ(T.Platform.Printed, "");
}

// User events: nothing before ON_USER_EVENT; queued after END and injected while the
// program runs, each handler reading the values its message carried, and nobody else.
TEST(Event_Dispatch, User_Events)
{
    TTest_Form T;
    bool Sent = false;
    T.Platform.On_Messages = [&](int) {
        if (Sent || T.F.Current_Text != "PAUSE 1") return;
        Sent = true;
        On_User_Event(T.F, 7, -8);
    };
    T.Run("LABEL U\nON_USER_EVENT U\nPAUSE 1\nPRINT \"main\"\nEND\nU:\nPRINT USER_EVENT_WPARAM;\" \";"
          "USER_EVENT_LPARAM\nRETURN\n");
    EXPECT_EQ(T.Platform.Printed, "7 -8\nmain\n");
    On_User_Event(T.F, 3, 4);
    EXPECT_EQ(T.Platform.Printed, "7 -8\nmain\n3 4\n");
    EXPECT_TRUE(T.F.Events.User_Events.empty());

    TTest_Form U;
    U.Run("LABEL U\nON_USER_EVENT u \nOFF_USER_EVENT\nEND\nU:\nPRINT \"U\"\nRETURN\n");
    On_User_Event(U.F, 1, 2);
    EXPECT_EQ(U.Platform.Printed, "");

    TTest_Form V;
    V.Run("LABEL U\nON_USER_EVENT U\nPRINT USER_EVENT_WPARAM\nU:\nRETURN\n");
    EXPECT_EQ(Last_Error(V), "3/(29) Not correct arithmetic expression : No active user event treatment");

    TTest_Form W;
    W.Run("ON_USER_EVENT NOWHERE\n");
    EXPECT_EQ(Last_Error(W), "1/(56) Not a legal label");
}

// The main window refuses to close after CLOSE_INACTIVE only while its close event is bound,
// and then runs the handler; under the editor it says so either way.
TEST(Event_Dispatch, Close_Request_Of_The_Main_Window)
{
    TTest_Form T;
    T.Run("LABEL C\nEND\nC:\nPRINT \"C\"\nRETURN\n");
    T.F.Objects.Close_Refused = true;
    EXPECT_TRUE(On_Close_Request(T.F, 0));
    EXPECT_EQ(T.Platform.Printed, "");

    TTest_Form U;
    U.F.Editor_Mode = true;
    U.F.Source_Lines = Split_Source_Text("LABEL C\nON_CLOSE 0,C\nEND\nC:\nPRINT \"C\"\nRETURN\n");
    Run_Program(U.F);
    U.F.Objects.Close_Refused = true;
    EXPECT_FALSE(On_Close_Request(U.F, 0));
    EXPECT_EQ(U.Platform.Printed, "C\n");
    EXPECT_EQ(U.Platform.Editor.back(), "-2/Close");
}

}  // namespace

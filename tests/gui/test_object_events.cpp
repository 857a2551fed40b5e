// Events of real widgets reaching the program: mouse, clicks, keys (and their codes), the
// main window's typed characters, closing, timers and changes; and a widget deleted by the
// handler of its own event.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "events/events.h"
#include "events/qt/key_codes.h"
#include "qt_test_form.h"

namespace {

// The pointer moved to Position over Widget, with no button held; delivered as the window
// system delivers it, from the widget to its parents while none takes it.
void Move_Mouse(QWidget* Widget, QPoint Position)
{
    QMouseEvent Move(QEvent::MouseMove, Position, Widget->mapToGlobal(Position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Widget, &Move);
}

TEST(Object_Events, Mouse_State_Reaches_The_Objects)
{
    TQt_Test_Form T;
    T.Run("PICTURE 1\nBUTTON 2\nEDIT 3\nLIST 4\nSHAPE 5\n");
    QWidget* Picture = Widget_Of(1);
    QTest::mousePress(Picture, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(T.Entry(1).Left_Down, 1);
    EXPECT_EQ(QPoint(T.Entry(1).Left_Down_X, T.Entry(1).Left_Down_Y), QPoint(10, 20));
    EXPECT_EQ(T.Entry(1).Clicked, 0);
    QTest::mouseRelease(Picture, Qt::LeftButton, {}, QPoint(11, 21));
    EXPECT_EQ(QPoint(T.Entry(1).Left_Up_X, T.Entry(1).Left_Up_Y), QPoint(11, 21));
    EXPECT_EQ(T.Entry(1).Clicked, 1);
    QTest::mousePress(Picture, Qt::RightButton, {}, QPoint(3, 4));
    QTest::mouseRelease(Picture, Qt::RightButton, {}, QPoint(3, 4));
    EXPECT_EQ(T.Entry(1).Right_Down, 1);
    EXPECT_EQ(QPoint(T.Entry(1).Right_Up_X, T.Entry(1).Right_Up_Y), QPoint(3, 4));
    Move_Mouse(Picture, QPoint(7, 8));
    EXPECT_EQ(QPoint(T.Entry(1).Mouse_X, T.Entry(1).Mouse_Y), QPoint(7, 8));

    QTest::mouseClick(Widget_Of(2), Qt::LeftButton);
    EXPECT_EQ(T.Entry(2).Clicked, 1);
    QTest::mouseDClick(Widget_Of(3), Qt::LeftButton);
    EXPECT_EQ(T.Entry(3).Double_Clicked, 1);

    // A list is clicked on its viewport; positions are the list's own.
    auto* List = qobject_cast<QListWidget*>(Widget_Of(4));
    QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(T.Entry(4).Clicked, 1);
    EXPECT_EQ(QPoint(T.Entry(4).Left_Up_X, T.Entry(4).Left_Up_Y),
              QPoint(5, 6) + List->viewport()->pos());

    // A shape has no click of its own, only its mouse.
    QTest::mouseClick(Widget_Of(5), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(T.Entry(5).Clicked, 0);
    EXPECT_EQ(T.Entry(5).Left_Up, 1);
}

// One press of a button runs each bound handler once, in the order click, mouse up; moving
// over a list's viewport is one move of the list, not one of the list and one of its part.
TEST(Object_Events, Each_Event_Runs_Its_Handler_Once)
{
    TQt_Test_Form T;
    T.Run("LABEL C, U, M\nPICTURE 1\nLIST 2\nEND\nC:\nPRINT \"click\"\nRETURN\n"
          "U:\nPRINT \"up\"\nRETURN\nM:\nPRINT \"move\"\nRETURN\n");
    T.Bind(1, &TObject_Entry::Click_Line, "C");
    T.Bind(1, &TObject_Entry::Mouse_Up_Line, "U");
    T.Bind(2, &TObject_Entry::Mouse_Move_Line, "M");
    QTest::mouseClick(Widget_Of(1), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(T.Platform.Printed, "click\nup\n");
    T.Platform.Printed.clear();
    auto* List = qobject_cast<QListWidget*>(Widget_Of(2));
    Move_Mouse(List->viewport(), QPoint(9, 9));
    EXPECT_EQ(T.Platform.Printed, "move\n");
    EXPECT_EQ(T.Entry(2).Mouse_X, 9 + List->viewport()->x());
}

TEST(Object_Events, Keys_Of_Bound_Objects_And_The_Main_Window)
{
    TQt_Test_Form T;
    T.Run("LABEL K\nEDIT 1\nEND\n"
          "K:\nPRINT KEY_DOWN_CODE;\" \";KEY_DOWN_SPECIAL;\" \";NUMBER_KEY_DOWN\nRETURN\n");
    QWidget* Edit = Widget_Of(1);
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_B);
    EXPECT_EQ(T.F.Events.Key_Down_Code, 0);  // not bound: nothing changes
    T.Bind(1, &TObject_Entry::Key_Down_Line, "K");
    // The modifier keys are keys too, pressed before the key they modify.
    QTest::keyClick(Edit, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClick(Edit, Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(T.Platform.Printed, "16 1 1\n65 1 1\n17 3 1\n18 6 1\n37 6 1\n");
    // A key the edit field does not use is not the main window's either.
    QTest::keyClick(Edit, Qt::Key_Escape);
    EXPECT_EQ(T.F.Events.Key_Text, "");

    Edit->clearFocus();
    QTest::keyClicks(&T.Main, "X");
    EXPECT_EQ(T.F.Events.Key_Text, "X");
    EXPECT_EQ(T.F.Events.Key_Down_Code, 88);
    EXPECT_EQ(T.F.Events.Key_Up_Code, 88);
    QTest::keyClick(&T.Main, Qt::Key_Return);
    EXPECT_EQ(T.F.Events.Key_Text, "X\r");  // waiting their turn
}

// SCANCODE: the highest code held down, read while keys are held; a shifted key holds the
// left shift (160) above its own code, mouse buttons count, and nothing stays held once
// the application loses the focus.
TEST(Object_Events, Scancode_Is_The_Highest_Code_Held)
{
    TQt_Test_Form T;
    T.Run("LABEL K\nEDIT 1\nEND\nK:\nPRINT SCANCODE;\" \";\nRETURN\n");
    T.Bind(1, &TObject_Entry::Key_Down_Line, "K");
    T.Bind(1, &TObject_Entry::Key_Up_Line, "K");
    QWidget* Edit = Widget_Of(1);
    Edit->setFocus();
    QTest::keyPress(Edit, Qt::Key_Shift);
    QTest::keyPress(Edit, Qt::Key_A);
    QTest::keyRelease(Edit, Qt::Key_Shift);
    QTest::keyPress(Edit, Qt::Key_A, Qt::NoModifier, -1);  // a repeat of the held key
    QTest::mousePress(Edit, Qt::LeftButton);
    QTest::keyRelease(Edit, Qt::Key_A);
    // A released key is up by the time the handler of its release reads the state.
    EXPECT_EQ(T.Platform.Printed, "160 160 65 65 1 ");
    QTest::mouseRelease(Edit, Qt::LeftButton);
    EXPECT_EQ(T.Platform.Keys.Highest_Down(), 0);

    QTest::keyPress(Edit, Qt::Key_F1);
    EXPECT_EQ(T.Platform.Keys.Highest_Down(), 112);
    QEvent Deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &Deactivate);
    EXPECT_EQ(T.Platform.Keys.Highest_Down(), 0);
}

TEST(Object_Events, Virtual_Key_Codes)
{
    struct Case {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        int32_t Code;
    };
    const Case Cases[] = {
        {Qt::Key_A, {}, 65},          {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, {}, 48},          {Qt::Key_9, {}, 57},
        {Qt::Key_Return, {}, 13},     {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, {}, 27},     {Qt::Key_Tab, {}, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9}, {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Delete, {}, 46},     {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},         {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, {}, 40},       {Qt::Key_Home, {}, 36},
        {Qt::Key_End, {}, 35},        {Qt::Key_F1, {}, 112},
        {Qt::Key_F12, {}, 123},       {Qt::Key_Space, {}, 32},
        {Qt::Key_Shift, {}, 16},      {Qt::Key_Control, {}, 17},
        {Qt::Key_Alt, {}, 18},        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Comma, {}, 188},     {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Plus, Qt::KeypadModifier, 107}, {Qt::Key_unknown, {}, 0},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Virtual_Key_Code(C.Key, C.Modifiers), C.Code) << "Qt key " << std::hex << C.Key;
    EXPECT_EQ(Modifier_Bits(Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton),
              Modifier_Shift | Modifier_Ctrl | Modifier_Left_Button);
    EXPECT_EQ(Modifier_Bits(Qt::AltModifier, Qt::RightButton), Modifier_Alt);
}

// The main window refuses to close only when the program said so and bound its close event;
// a FORM always closes, after its handler.
TEST(Object_Events, Closing_Asks_The_Program)
{
    TQt_Test_Form T;
    T.Run("LABEL C, D\nFORM 1\nEND\nC:\nPRINT \"closing \";NUMBER_OBJECTS\nRETURN\n"
          "D:\nPRINT \"form\"\nRETURN\n");
    T.F.Objects.Close_Refused = true;
    T.Bind(0, &TObject_Entry::Close_Line, "C");
    T.Bind(1, &TObject_Entry::Close_Line, "D");
    EXPECT_FALSE(T.Main.close());
    EXPECT_TRUE(T.Main.isVisible());
    EXPECT_TRUE(Widget_Of(1)->close());
    EXPECT_TRUE(Widget_Of(1)->isHidden());
    EXPECT_EQ(T.Platform.Printed, "closing 1\nform\n");
    T.F.Objects.Close_Refused = false;
    EXPECT_TRUE(T.Main.close());
}

// A handler that deletes the button it was clicked on, or the form being closed: the widget
// outlives the event Qt is still delivering to it, then goes.
TEST(Object_Events, A_Handler_Deletes_Its_Own_Widget)
{
    TQt_Test_Form T;
    T.Run("LABEL GONE, SHUT\nBUTTON 1\nFORM 2\nEND\nGONE:\nDELETE 1\n"
          "PRINT \"gone \";OBJECT_EXISTS(1)\nRETURN\nSHUT:\nDELETE 2\nPRINT \"shut\"\nRETURN\n");
    T.Bind(1, &TObject_Entry::Click_Line, "GONE");
    T.Bind(1, &TObject_Entry::Mouse_Up_Line, "GONE");
    T.Bind(2, &TObject_Entry::Close_Line, "SHUT");
    QPointer<QWidget> Button = Widget_Of(1), Form = Widget_Of(2);
    QTest::mouseClick(Button, Qt::LeftButton);
    EXPECT_EQ(T.Platform.Printed, "gone 0\n");  // the mouse-up finds no object 1 any more
    Form->close();
    EXPECT_EQ(T.Platform.Printed, "gone 0\nshut\n");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Button.isNull());
    EXPECT_TRUE(Form.isNull());
}

TEST(Object_Events, Timers_And_Changes)
{
    TQt_Test_Form T;
    T.Run("LABEL T, CH\nTIMER 1\nEDIT 2\nSPIN 3\nEND\nT:\nPRINT \"tick\"\nTIMER_OFF 1\nRETURN\n"
          "CH:\nPRINT \"change \";NUMBER_CHANGE\nRETURN\n");
    T.Objects.Set_Property(1, TProperty::Timer_Interval, 10);
    T.Bind(1, &TObject_Entry::Timer_Line, "T");
    EXPECT_TRUE(QTest::qWaitFor([&T] { return !T.Platform.Printed.empty(); }, 3000));
    EXPECT_EQ(T.Platform.Printed.substr(0, 5), "tick\n");
    T.Objects.Set_Property(1, TProperty::Timer_Enabled, 0);
    T.Platform.Printed.clear();
    T.Bind(2, &TObject_Entry::Change_Line, "CH");
    T.Bind(3, &TObject_Entry::Change_Line, "CH");
    T.Objects.Set_Text(2, TText_Property::Text, "abc");
    QTest::keyClick(Widget_Of(3), Qt::Key_Up);
    EXPECT_EQ(T.Platform.Printed, "change 2\nchange 3\n");
}

}  // namespace

// The widgets of objects, made by running programs in process on the Qt objects platform:
// the widget of each kind, its place and size, hidden creation, parents, menus, deletion
// (also of whole trees, and in a loop), properties as the widgets hold them, filling the
// parent, drawing, modal forms, and the description line of an object.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "qt_test_form.h"

namespace {

template <typename T>
bool Is_A(QWidget* Widget)
{
    return dynamic_cast<T*>(Widget) != nullptr;
}

struct Kind_Case {
    const char* Keyword;
    bool (*Is)(QWidget*);  // the widget's class; null: the object has no widget
    int Width, Height;     // 0: not checked
};

const Kind_Case Kind_Cases[] = {
    {"BUTTON", Is_A<QPushButton>, 75, 25},
    {"EDIT", Is_A<QLineEdit>, 121, 21},
    {"MEMO", Is_A<QPlainTextEdit>, 185, 89},
    {"COMBO", Is_A<QComboBox>, 145, 21},
    {"ALPHA", Is_A<QLabel>, 65, 17},
    {"FORM", Is_A<TForm_Window>, 320, 240},
    {"LIST", Is_A<QListWidget>, 121, 97},
    {"PICTURE", Is_A<TPicture_Widget>, 105, 105},
    {"CHECK", Is_A<QCheckBox>, 97, 17},
    {"OPTION", Is_A<QRadioButton>, 113, 17},
    {"MAIN_MENU", Is_A<QMenuBar>, 0, 0},
    {"SUB_MENU", nullptr, 0, 0},
    {"TRACK_BAR", Is_A<QSlider>, 150, 45},
    {"SCROLL_BAR", Is_A<QScrollBar>, 121, 17},
    {"PROGRESS_BAR", Is_A<QProgressBar>, 150, 17},
    {"SPIN", Is_A<QSpinBox>, 121, 22},
    {"GRID", Is_A<QTableView>, 320, 120},
    {"CONTAINER", Is_A<QGroupBox>, 185, 105},
    {"MEMO_RICH", Is_A<QTextEdit>, 185, 89},
    {"BUTTON_PICTURE", Is_A<QPushButton>, 75, 25},
    {"DLIST", nullptr, 0, 0},
    {"TIMER", nullptr, 0, 0},
    {"PANEL", Is_A<TPanel_Widget>, 185, 105},
    {"MAIN_MENU_POP", Is_A<QMenu>, 0, 0},
    {"CONTAINER_OPTION", Is_A<TOption_Group>, 185, 105},
    {"SHAPE", Is_A<TShape_Widget>, 65, 65},
    {"IMAGE", nullptr, 0, 0},
    {"CONTAINER_TAB", Is_A<QTabWidget>, 289, 193},
    {"TAB", Is_A<QWidget>, 0, 0},
};

// Every kind: its widget, at Left 0 and Top 0 with the kind's size, shown at once, or hidden
// after CREATE_HIDE (but for the kinds without a window).
TEST(Object_Widgets, Each_Kind_Has_Its_Widget)
{
    for (const Kind_Case& Case : Kind_Cases) {
        for (bool Hidden : {false, true}) {
            TQt_Test_Form T;
            T.Run(std::string(Hidden ? "CREATE_HIDE\n" : "") + Case.Keyword + " 7\n");
            ASSERT_TRUE(T.Platform.Errors.empty()) << Case.Keyword << ": " << T.Platform.Errors[0];
            QWidget* Widget = Widget_Of(7);
            const std::string Name = std::string(Case.Keyword) + (Hidden ? " hidden" : "");
            if (Case.Is == nullptr) {
                EXPECT_EQ(Widget, nullptr) << Name;
                continue;
            }
            ASSERT_NE(Widget, nullptr) << Name;
            EXPECT_TRUE(Case.Is(Widget)) << Name << " is a " << Widget->metaObject()->className();
            if (Case.Width == 0) continue;
            const QRect Area = Case.Keyword == std::string("FORM")
                                   ? static_cast<TForm_Window*>(Widget)->Frame_Rect()
                                   : Widget->geometry();
            EXPECT_EQ(Area, QRect(0, 0, Case.Width, Case.Height)) << Name;
            EXPECT_EQ(Widget->isVisible(), !Hidden) << Name;
            EXPECT_EQ(T.Objects.Get_Property(7, TProperty::Visible), Hidden ? 0 : 1) << Name;
            EXPECT_EQ(Widget->font().family(), QStringLiteral("DejaVu Sans")) << Name;
        }
    }
}

// Objects without a window of their own: a menu item follows CREATE_HIDE, a timer does not.
TEST(Object_Widgets, Items_And_Timers_Under_Create_Hide)
{
    TQt_Test_Form T;
    T.Run("CREATE_HIDE\nSUB_MENU 1\nTIMER 2\nCREATE_SHOW\nSUB_MENU 3\n");
    ASSERT_NE(Menu_Action_Of(1), nullptr);
    EXPECT_FALSE(Menu_Action_Of(1)->isVisible());
    EXPECT_TRUE(Menu_Action_Of(3)->isVisible());
    EXPECT_EQ(T.Objects.Get_Property(2, TProperty::Timer_Enabled), 1);
    EXPECT_EQ(T.Objects.Get_Property(2, TProperty::Timer_Interval), 1000);
    EXPECT_EQ(Menu_Action_Of(2), nullptr);
}

TEST(Object_Widgets, Controls_Sit_In_Their_Parents)
{
    TQt_Test_Form T;
    T.Run("FORM 1\nCOMMAND_TARGET_IS 1\nBUTTON 2\nCOMMAND_TARGET_IS 0\n"
          "PANEL 3\nBUTTON 4\nPARENT 4,3\nCREATE_HIDE\nEDIT 8\nCREATE_SHOW\nPARENT 8,3\n"
          "CONTAINER_TAB 5\nTAB 6\nPARENT 6,5\nCOMMAND_TARGET_IS 6\nBUTTON 7\n"
          "COMMAND_TARGET_IS 0\nTIMER 9\n");
    ASSERT_TRUE(T.Platform.Errors.empty()) << T.Platform.Errors[0];
    auto* Form = static_cast<TForm_Window*>(Widget_Of(1));
    EXPECT_EQ(Widget_Of(2)->parentWidget(), &Form->Client());
    EXPECT_EQ(Widget_Of(2)->window(), Form);
    EXPECT_EQ(Widget_Of(4)->parentWidget(), Widget_Of(3));
    EXPECT_TRUE(Widget_Of(4)->isVisible());
    EXPECT_EQ(Widget_Of(8)->parentWidget(), Widget_Of(3));
    EXPECT_TRUE(Widget_Of(8)->isHidden());  // a new parent keeps it as it was
    auto* Tabs = qobject_cast<QTabWidget*>(Widget_Of(5));
    ASSERT_EQ(Tabs->count(), 1);
    EXPECT_EQ(Tabs->widget(0), Widget_Of(6));
    EXPECT_EQ(Widget_Of(7)->parentWidget(), Widget_Of(6));
    EXPECT_TRUE(Widget_Of(7)->isVisible());

    // The panel takes its controls; the page control its page and what is on it.
    QPointer<QWidget> Button = Widget_Of(4), Edit = Widget_Of(8), Page = Widget_Of(6);
    Delete_Object(T.F, 3);
    Delete_Object(T.F, 5);
    EXPECT_TRUE(Button.isNull());
    EXPECT_TRUE(Edit.isNull());
    EXPECT_TRUE(Page.isNull());
}

TEST(Object_Widgets, Menus_Are_Assembled_By_Parent)
{
    TQt_Test_Form T;
    T.Run("MAIN_MENU 1\nSUB_MENU 2\nSUB_MENU 3\nSUB_MENU 4\nPARENT 2,1\nPARENT 3,2\n"
          "PARENT 4,1\nBUTTON 5\nMAIN_MENU_POP 6\nSUB_MENU 7\nPARENT 7,6\n");
    ASSERT_TRUE(T.Platform.Errors.empty()) << T.Platform.Errors[0];
    auto* Bar = qobject_cast<QMenuBar*>(Widget_Of(1));
    ASSERT_NE(Bar, nullptr);
    QAction* Item_2 = Menu_Action_Of(2);
    QAction* Item_3 = Menu_Action_Of(3);
    EXPECT_EQ(Bar->actions(), (QList<QAction*>{Item_2, Menu_Action_Of(4)}));
    ASSERT_NE(Item_2->menu(), nullptr);
    EXPECT_EQ(Item_2->menu()->actions(), QList<QAction*>{Item_3});
    EXPECT_EQ(qobject_cast<QMenu*>(Widget_Of(6))->actions(), QList<QAction*>{Menu_Action_Of(7)});
    EXPECT_EQ(T.Main.Client().Popup_Menu(), Widget_Of(6));

    // The client area starts under the bar, and a control at top 0 with it.
    const int Bar_Height = Bar->height();
    EXPECT_GT(Bar_Height, 10);
    EXPECT_EQ(Widget_Of(5)->mapTo(&T.Main, QPoint(0, 0)), QPoint(0, Bar_Height));
    EXPECT_EQ(T.Objects.Get_Property(0, TProperty::Client_Height), T.Main.height() - Bar_Height);

    T.Objects.Set_Property(3, TProperty::Checked, 1);
    EXPECT_TRUE(Item_3->isChecked());
    EXPECT_EQ(T.Objects.Get_Property(3, TProperty::Checked), 1);
    T.Objects.Set_Property(3, TProperty::Checked, 0);
    EXPECT_EQ(T.Objects.Get_Property(3, TProperty::Checked), 0);

    // Deleting an item detaches the items under it; they stay, and can be attached again.
    Delete_Object(T.F, 2);
    EXPECT_EQ(Bar->actions(), QList<QAction*>{Menu_Action_Of(4)});
    ASSERT_EQ(Menu_Action_Of(3), Item_3);
    EXPECT_TRUE(Item_3->associatedObjects().isEmpty());
    T.Objects.Set_Parent(3, 4);
    EXPECT_EQ(Menu_Action_Of(4)->menu()->actions(), QList<QAction*>{Item_3});
    T.Objects.Set_Parent(3, -1);
    EXPECT_EQ(Menu_Action_Of(4)->menu(), nullptr);  // a plain item again

    // Deleting the bar gives the client area its whole window back.
    Delete_Object(T.F, 1);
    EXPECT_EQ(Widget_Of(5)->mapTo(&T.Main, QPoint(0, 0)), QPoint(0, 0));
}

// Deleted objects leave no widget behind, whether they go with their form or one by one in
// a program that goes on running.
TEST(Object_Widgets, Deletion_Leaves_No_Widgets)
{
    TQt_Test_Form T;
    T.Run("PRINT 1\n");
    const qsizetype Before = QApplication::allWidgets().size();
    T.Run("FORM 1\nCOMMAND_TARGET_IS 1\nPANEL 2\nMAIN_MENU 5\nSUB_MENU 6\nPARENT 6,5\n"
          "COMMAND_TARGET_IS 2\nLIST 3\nCOMBO 4\nCOMMAND_TARGET_IS 0\nDELETE 1\n"
          "PRINT NUMBER_OBJECTS\n");
    EXPECT_EQ(T.Platform.Printed, "1\n0\n");
    EXPECT_EQ(QApplication::allWidgets().size(), Before);
    T.Run("DIM I\nFOR I = 1 TO 300\nMEMO 1\nCONTAINER_TAB 2\nDELETE 1\nDELETE 2\nNEXT I\n");
    EXPECT_EQ(QApplication::allWidgets().size(), Before);
}

// Each row sets a property of an object of the program below and reads back what the widget
// holds then.
TEST(Object_Widgets, Properties_Are_Read_From_The_Widgets)
{
    struct Case {
        int32_t Number;
        TProperty Property;
        int32_t Value, Expected;
    };
    const Case Cases[] = {
        {1, TProperty::Visible, 0, 0},         {1, TProperty::Enabled, 0, 0},
        {1, TProperty::Enabled, 1, 1},         {2, TProperty::Color, 0x00FF80, 0x00FF80},
        {2, TProperty::Font_Color, 0x0000FF, 0x0000FF}, {2, TProperty::Font_Size, 12, 12},
        {2, TProperty::Font_Style, 5, 5},      {2, TProperty::Cursor, -21, -21},
        {2, TProperty::Cursor, 0, 0},          {2, TProperty::Secret, 1, 1},
        {3, TProperty::Position, 150, 100},    {3, TProperty::Range_Max, 40, 40},
        {3, TProperty::Position, -5, 0},       {4, TProperty::Position, 123456, 123456},
        {4, TProperty::Range_Max, 10, 10},     {4, TProperty::Position, 11, 10},
        {5, TProperty::Range_Max, 20, 20},     {5, TProperty::Position, 15, 15},
        {5, TProperty::Vertical, 1, 1},        {6, TProperty::Checked, 1, 1},
        {7, TProperty::Checked, 1, 1},         {7, TProperty::Checked, 0, 0},
        {8, TProperty::Border_Style, 0, 0},    {8, TProperty::Border_Style, 1, 1},
        {8, TProperty::Border_Style, 2, 2},    {8, TProperty::Window_State, 2, 2},
        {8, TProperty::Window_State, 0, 0},    {8, TProperty::Color, 0x112233, 0x112233},
        {9, TProperty::Timer_Interval, 250, 250}, {9, TProperty::Timer_Enabled, 0, 0},
        {10, TProperty::Item_Index, 1, 1},     {10, TProperty::Item_Index, -1, -1},
        {11, TProperty::Item_Index, 0, 0},     {12, TProperty::Color, 0x0000FF, 0x0000FF},
        {13, TProperty::Color, 0x00FF00, 0x00FF00}, {1, TProperty::Hint_Shown, 1, 1},
    };
    TQt_Test_Form T;
    T.Run("BUTTON 1\nEDIT 2\nPROGRESS_BAR 3\nSPIN 4\nTRACK_BAR 5\nCHECK 6\nOPTION 7\nFORM 8\n"
          "TIMER 9\nCONTAINER_OPTION 10\nLIST 11\nSHAPE 12\nPICTURE 13\n");
    for (const char* Item : {"one", "two"}) {
        T.Objects.Append_Line(10, Item);
        T.Objects.Append_Line(11, Item);
    }
    for (const Case& C : Cases) {
        T.Objects.Set_Property(C.Number, C.Property, C.Value);
        EXPECT_EQ(T.Objects.Get_Property(C.Number, C.Property), C.Expected)
            << "object " << C.Number << ", property " << static_cast<int>(C.Property)
            << " set to " << C.Value;
    }
    EXPECT_EQ(qobject_cast<QLineEdit*>(Widget_Of(2))->displayText(), QString());
    T.Objects.Set_Text(2, TText_Property::Text, "ab");
    EXPECT_EQ(qobject_cast<QLineEdit*>(Widget_Of(2))->displayText(), QStringLiteral("**"));
    EXPECT_EQ(qobject_cast<QRadioButton*>(Widget_Of(7))->isChecked(), false);
    EXPECT_EQ(qobject_cast<QSlider*>(Widget_Of(5))->orientation(), Qt::Vertical);
}

// A progress bar turned upright swaps its sides once, and back once.
TEST(Object_Widgets, Progress_Bar_Turns_Once)
{
    TQt_Test_Form T;
    T.Run("PROGRESS_BAR 1\n");
    for (int Time = 0; Time < 2; ++Time) T.Objects.Set_Property(1, TProperty::Vertical, 1);
    EXPECT_EQ(Widget_Of(1)->size(), QSize(17, 150));
    for (int Time = 0; Time < 2; ++Time) T.Objects.Set_Property(1, TProperty::Vertical, 0);
    EXPECT_EQ(Widget_Of(1)->size(), QSize(150, 17));
}

TEST(Object_Widgets, Full_Space_Follows_The_Parent_Until_Placed)
{
    TQt_Test_Form T;
    T.Run("FORM 1\nCOMMAND_TARGET_IS 1\nPANEL 2\nPICTURE 3\nPARENT 3,2\n");
    TCanvas_Widget& Client = static_cast<TForm_Window*>(Widget_Of(1))->Client();
    T.Objects.Set_Property(2, TProperty::Align_Client, 1);
    T.Objects.Set_Property(3, TProperty::Align_Client, 1);
    const QSize Filled = Widget_Of(2)->contentsRect().size();
    EXPECT_EQ(Widget_Of(2)->geometry(), Client.rect());
    T.Objects.Set_Property(1, TProperty::Width, 400);
    T.Objects.Set_Property(1, TProperty::Height, 300);
    EXPECT_GT(Client.width(), 320);
    EXPECT_EQ(Widget_Of(2)->geometry(), Client.rect());
    EXPECT_EQ(Widget_Of(3)->geometry(), Widget_Of(2)->contentsRect());
    // The picture's surface took the size it had when told to fill, not later ones.
    EXPECT_EQ(static_cast<TPicture_Widget*>(Widget_Of(3))->Surface().size(), Filled);
    T.Objects.Set_Property(2, TProperty::Left, 10);
    EXPECT_EQ(T.Objects.Get_Property(2, TProperty::Align_Client), 0);
    const QSize Placed = Widget_Of(2)->size();
    T.Objects.Set_Property(1, TProperty::Width, 500);
    EXPECT_EQ(Widget_Of(2)->geometry(), QRect(QPoint(10, 0), Placed));
}

// Text drawn on a picture stays on its surface; COLOR paints it over, clearing whitens it.
TEST(Object_Widgets, Pictures_Keep_What_Is_Drawn)
{
    TQt_Test_Form T;
    T.Run("PICTURE 1\n");
    auto* Picture = static_cast<TPicture_Widget*>(Widget_Of(1));
    auto Dark_Pixels = [Picture] {
        int Count = 0;
        const QImage& Surface = Picture->Surface();
        for (int Y = 0; Y < Surface.height(); ++Y)
            for (int X = 0; X < Surface.width(); ++X)
                if (qGray(Surface.pixel(X, Y)) < 128) ++Count;
        return Count;
    };
    EXPECT_EQ(Picture->Surface().size(), QSize(105, 105));
    EXPECT_EQ(Dark_Pixels(), 0);
    T.Objects.Draw_Text(1, 5, 5, "Hello");
    EXPECT_GT(Dark_Pixels(), 10);
    T.Objects.Set_Property(1, TProperty::Width, 50);  // cut, and what is left stays
    EXPECT_GT(Dark_Pixels(), 10);
    T.Objects.Clear(1);
    EXPECT_EQ(Dark_Pixels(), 0);
    T.Objects.Set_Property(1, TProperty::Color, 0x000000);
    EXPECT_EQ(Dark_Pixels(), 50 * 105);
}

// HANDLE names the window an object shows in: a control its window's, a pop-up menu its
// own; HANDLE_FORM finds the program's window by caption; APPLICATION_TITLE names the
// application without touching the windows' captions.
TEST(Object_Widgets, Window_Handles_And_The_Application_Title)
{
    TQt_Test_Form T;
    T.Run("FORM 1\nCAPTION 1,\"Zed\"\nBUTTON 2\nPARENT 2,1\nMAIN_MENU_POP 3\n"
          "APPLICATION_TITLE \"Ledger\"\n"
          "PRINT HANDLE(2) - HANDLE(1);\" \";HANDLE_FORM(\"Zed\") - HANDLE(1);\" \";"
          "HANDLE_FORM(\"zed\")\n"
          "IF HANDLE(1) <> HANDLE(0) THEN PRINT \"own window\"\n"
          "IF HANDLE(3) <> HANDLE(0) THEN PRINT \"own menu\"\n"
          "PRINT CAPTION$(1)\n");
    EXPECT_EQ(T.Platform.Printed, "0 0 0\nown window\nown menu\nZed\n");
    EXPECT_EQ(static_cast<uint32_t>(Widget_Of(1)->winId()),
              static_cast<uint32_t>(T.Objects.Window_Id(2)));
    EXPECT_NE(T.Objects.Window_Id(1), 0);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Ledger");
    EXPECT_FALSE(Widget_Of(2)->testAttribute(Qt::WA_NativeWindow));
    QGuiApplication::setApplicationDisplayName(QString());
}

TEST(Object_Widgets, Drop_Downs_Open)
{
    TQt_Test_Form T;
    T.Run("COMBO 1\nMAIN_MENU_POP 2\nSUB_MENU 3\nPARENT 3,2\n");
    T.Objects.Append_Line(1, "first");
    T.Objects.Act(1, TObject_Action::Drop_Down);
    EXPECT_TRUE(qobject_cast<QComboBox*>(Widget_Of(1))->view()->isVisible());
    T.Objects.Act(2, TObject_Action::Drop_Down);
    EXPECT_TRUE(Widget_Of(2)->isVisible());
}

// A modal form holds the statement until it is closed or deleted.
TEST(Object_Widgets, Modal_Form_Returns_When_Closed_Or_Deleted)
{
    TQt_Test_Form T;
    T.Run("FORM 1\nFORM 2\n");
    QTimer::singleShot(20, [] { Widget_Of(1)->close(); });
    T.Objects.Act(1, TObject_Action::Show_Modal);
    EXPECT_TRUE(Widget_Of(1)->isHidden());
    EXPECT_EQ(Widget_Of(1)->windowModality(), Qt::NonModal);
    QTimer::singleShot(20, [&T] { Delete_Object(T.F, 2); });
    T.Objects.Act(2, TObject_Action::Show_Modal);
    EXPECT_EQ(Widget_Of(2), nullptr);
}

TEST(Object_Widgets, Dump_Line_Shows_What_A_Person_Sees)
{
    TQt_Test_Form T;
    T.Run("FORM 1\nMEMO 2\nCOMMAND_TARGET_IS 1\nCREATE_HIDE\nBUTTON 3\nCOMMAND_TARGET_IS 0\n"
          "DLIST 4\nSUB_MENU 5\n");
    T.Objects.Set_Text(1, TText_Property::Caption, "Caf\xe9");  // 8-bit: e acute
    T.Objects.Set_Text(2, TText_Property::Text, "A\r\nB\rC");
    T.Objects.Set_Text(3, TText_Property::Caption, "&Save");
    T.Objects.Set_Property(3, TProperty::Enabled, 0);
    T.Objects.Set_Property(3, TProperty::Left, 8);
    T.Objects.Append_Line(4, "x");
    T.Objects.Append_Line(4, "y");
    T.Objects.Set_Text(5, TText_Property::Caption, "Open");
    EXPECT_EQ(Dump_Line(1), "[object] 1 kind=7 left=0 top=0 width=320 height=240 visible=1 "
                            "enabled=1 text=\"Caf\xc3\xa9\"");
    EXPECT_EQ(Dump_Line(2), "[object] 2 kind=4 left=0 top=0 width=185 height=89 visible=1 "
                            "enabled=1 text=\"A|B|C\"");
    EXPECT_EQ(Dump_Line(3), "[object] 3 kind=2 left=8 top=0 width=75 height=25 visible=0 "
                            "enabled=0 text=\"Save\"");
    EXPECT_EQ(Dump_Line(4), "[object] 4 kind=26 left=0 top=0 width=0 height=0 visible=0 "
                            "enabled=0 text=\"x|y\"");
    EXPECT_EQ(Dump_Line(5), "[object] 5 kind=13 left=0 top=0 width=0 height=0 visible=0 "
                            "enabled=1 text=\"Open\"");
    EXPECT_EQ(Dump_Line(0), "[object] 0 kind=0 left=0 top=0 width=600 height=480 visible=1 "
                            "enabled=1 text=\"\"");
    EXPECT_EQ(Dump_Line(6), "");
}

}  // namespace

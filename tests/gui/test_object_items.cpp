// The items, lines and selections of real widgets, through the objects platform: each kind
// read, inserted, deleted and replaced from 0, the selection counted in the core's positions
// (CR LF, characters beyond 16 bits), what replacing every item keeps, the scroll bars, and
// the mark of a menu item, which a person's choice does not change.
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>

#include "qt_test_form.h"

namespace {

using TLines = std::vector<std::string>;

// Each kind with items or lines answers the same calls alike.
TEST(Object_Items, Every_Kind_Inserts_Deletes_And_Replaces_From_Zero)
{
    TQt_Test_Form T;
    T.Run("LIST 1\nCOMBO 2\nDLIST 3\nMEMO 4\nMEMO_RICH 5\n");
    for (int32_t N = 1; N <= 5; ++N) {
        TQt_Objects_Platform& P = T.Objects;
        EXPECT_EQ(P.Item_Count(N), 0) << N;
        P.Insert_Item(N, 0, "b");
        P.Insert_Item(N, 0, "a");
        P.Insert_Item(N, 2, "d");
        P.Insert_Item(N, 2, "c");
        P.Insert_Item(N, 9, "ignored"); // past the end: nothing
        EXPECT_EQ(P.Items(N), (TLines{"a", "b", "c", "d"})) << N;
        P.Delete_Item(N, 3);
        P.Delete_Item(N, 0);
        P.Delete_Item(N, 5); // past the end: nothing
        EXPECT_EQ(P.Items(N), (TLines{"b", "c"})) << N;
        EXPECT_EQ(P.Item(N, 1), "c") << N;
        P.Set_Items(N, {"x", "\xE9t\xE9", ""});
        EXPECT_EQ(P.Item_Count(N), 3) << N;
        EXPECT_EQ(P.Item(N, 1), "\xE9t\xE9") << N;
        P.Set_Items(N, {});
        EXPECT_EQ(P.Item_Count(N), 0) << N;
    }
    // The last line of a memo goes with the line end before it.
    T.Objects.Set_Text(4, TText_Property::Text, "one\r\ntwo\r\nthree");
    T.Objects.Delete_Item(4, 2);
    EXPECT_EQ(T.Objects.Get_Text(4, TText_Property::Text), "one\r\ntwo");
    T.Objects.Delete_Item(4, 0);
    T.Objects.Delete_Item(4, 0);
    EXPECT_EQ(T.Objects.Item_Count(4), 0);
    // A text with line ends is several lines of a memo, one item of a list.
    T.Objects.Insert_Item(4, 0, "a\r\nb");
    T.Objects.Insert_Item(1, 0, "a\r\nb");
    EXPECT_EQ(T.Objects.Item_Count(4), 2);
    EXPECT_EQ(T.Objects.Item(1, 0), "a\r\nb");
}

// Replacing every item of a combo box keeps the text of its field and selects nothing.
TEST(Object_Items, Replacing_The_Items_Of_A_Combo_Keeps_Its_Field)
{
    TQt_Test_Form T;
    T.Run("COMBO 1\nLIST 2\n");
    T.Objects.Set_Text(1, TText_Property::Text, "typed");
    T.Objects.Set_Items(1, {"a", "b"});
    EXPECT_EQ(T.Objects.Get_Text(1, TText_Property::Text), "typed");
    EXPECT_EQ(T.Objects.Get_Property(1, TProperty::Item_Index), -1);
    T.Objects.Set_Items(2, {"a", "b"});
    T.Objects.Set_Property(2, TProperty::Item_Index, 1);
    T.Objects.Set_Items(2, {"c", "d"});
    EXPECT_EQ(T.Objects.Get_Property(2, TProperty::Item_Index), -1);
}

// Positions are those of the core's text, where a line end counts 2 and a character beyond
// 16 bits (one "?" in the core) counts 1.
TEST(Object_Items, Selections_Count_Positions_As_The_Core_Text_Does)
{
    TQt_Test_Form T;
    T.Run("MEMO 1\nMEMO_RICH 2\nEDIT 3\n");
    for (int32_t N : {1, 2}) {
        TQt_Objects_Platform& P = T.Objects;
        P.Set_Text(N, TText_Property::Text, "ab\r\ncd\r\nef");
        P.Set_Property(N, TProperty::Selection_Start, 4);
        P.Set_Property(N, TProperty::Selection_Length, 5);
        EXPECT_EQ(P.Get_Text(N, TText_Property::Selected), "cd\r\ne") << N;
        EXPECT_EQ(P.Get_Property(N, TProperty::Selection_Start), 4) << N;
        EXPECT_EQ(P.Get_Property(N, TProperty::Selection_Length), 5) << N;
        P.Set_Text(N, TText_Property::Selected, "X\r\nY");
        EXPECT_EQ(P.Get_Text(N, TText_Property::Text), "ab\r\nX\r\nYf") << N;
        EXPECT_EQ(P.Get_Property(N, TProperty::Selection_Start), 8) << N; // after the new text
        // Inside a line end: the end of its line.
        P.Set_Property(N, TProperty::Selection_Start, 3);
        EXPECT_EQ(P.Get_Property(N, TProperty::Selection_Start), 2) << N;
        P.Set_Property(N, TProperty::Selection_Start, INT32_MAX);
        EXPECT_EQ(P.Get_Property(N, TProperty::Selection_Start), 9) << N;
    }
    // A character beyond 16 bits, as a person may type it.
    auto* Memo = qobject_cast<QPlainTextEdit*>(Widget_Of(1));
    Memo->setPlainText(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                         "b\ncd"));
    EXPECT_EQ(T.Objects.Get_Text(1, TText_Property::Text), "a?b\r\ncd");
    T.Objects.Set_Property(1, TProperty::Selection_Start, 2);
    T.Objects.Set_Property(1, TProperty::Selection_Length, 4);
    EXPECT_EQ(T.Objects.Get_Text(1, TText_Property::Selected), "b\r\nc");
    EXPECT_EQ(Memo->textCursor().selectionStart(), 3);
    // A field takes no line ends.
    T.Objects.Set_Text(3, TText_Property::Text, "one");
    T.Objects.Set_Property(3, TProperty::Selection_Start, 3);
    T.Objects.Set_Text(3, TText_Property::Selected, "\r\ntwo");
    EXPECT_EQ(T.Objects.Get_Text(3, TText_Property::Text), "onetwo");
}

TEST(Object_Items, Scroll_Bars_And_Wrapping)
{
    TQt_Test_Form T;
    T.Run("MEMO 1\nMEMO_RICH 2\nBAR_HORIZONTAL 1\nBAR_VERTICAL 2\n");
    auto* Memo = qobject_cast<QPlainTextEdit*>(Widget_Of(1));
    auto* Rich = qobject_cast<QTextEdit*>(Widget_Of(2));
    EXPECT_EQ(Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(T.Objects.Get_Property(2, TProperty::Scroll_Bars), 2);
    EXPECT_EQ(Rich->lineWrapMode(), QTextEdit::WidgetWidth);
    T.Run("MEMO 1\nBAR_BOTH 1\n");
    EXPECT_EQ(T.Objects.Get_Property(1, TProperty::Scroll_Bars), 3);
    T.Run("MEMO 1\nBAR_NONE 1\n");
    EXPECT_EQ(T.Objects.Get_Property(1, TProperty::Scroll_Bars), 0);
}

// Qt toggles a checkable action when it is chosen; the mark of a menu item is the program's.
TEST(Object_Items, Choosing_A_Menu_Item_Keeps_Its_Mark)
{
    TQt_Test_Form T;
    T.Run("MAIN_MENU 1\nSUB_MENU 2\nPARENT 2,1\nSUB_MENU 3\nPARENT 3,2\nMARK_ON 3\n"
          "SUB_MENU 4\nPARENT 4,2\nMARK_ON 4\nMARK_OFF 4\n");
    Menu_Action_Of(3)->trigger();
    Menu_Action_Of(4)->trigger();
    EXPECT_EQ(T.Objects.Get_Property(3, TProperty::Checked), 1);
    EXPECT_EQ(T.Objects.Get_Property(4, TProperty::Checked), 0);
    T.Objects.Set_Property(3, TProperty::Checked, 0);
    EXPECT_FALSE(Menu_Action_Of(3)->isChecked());
}

TEST(Object_Items, Font_Names_Are_Those_Installed)
{
    TQt_Test_Form T;
    const TLines Names = T.Objects.Font_Names();
    EXPECT_FALSE(Names.empty());
    EXPECT_NE(std::find(Names.begin(), Names.end(), "DejaVu Sans"), Names.end());
}

} // namespace

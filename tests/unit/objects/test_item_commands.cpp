// The item, text and menu statements and their queries on fake widgets: the one change of
// numbering between programs (from 1) and widgets (from 0), the sort order and the sorted
// place of new items, what the statements ask of the widgets, and what no program can reach
// cleanly: dialogs (not creatable yet), the memory budget, conversion failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "objects/objects.h"
#include "support/function_case.h"
#include "support/test_form.h"

namespace {

using TLines = std::vector<std::string>;

std::string Last_Error(const TTest_Form& T)
{
    return T.Platform.Errors.empty() ? "" : T.Platform.Errors.back();
}

TFake_Objects_Platform::TWidget& Widget(TTest_Form& T, int32_t N)
{
    return T.Objects_Platform.Widgets[N];
}

// Item I of the program is the widget's item I - 1, in both directions.
TEST(Item_Commands, Number_Items_From_One_And_Widgets_From_Zero)
{
    TTest_Form T;
    T.Run("LIST 1\nITEM_ADD 1,\"b\"\nITEM_INSERT 1,1,\"a\"\nITEM_INSERT 1,3,\"c\"\n"
          "ITEM_SELECT 1,2\n");
    ASSERT_TRUE(T.Platform.Errors.empty()) << Last_Error(T);
    EXPECT_EQ(Widget(T, 1).Lines, (TLines{"a", "b", "c"}));
    EXPECT_EQ(Widget(T, 1).Properties[TProperty::Item_Index], 1);
    Check(T, {"ITEM_INDEX(1)", "2", nullptr});
    Check(T, {"ITEM_INDEX$(1)", "b", nullptr});
    Check(T, {"ITEM_READ$(1,1)", "a", nullptr});
    Check(T, {"ITEM_READ$(1,3)", "c", nullptr});
    T.Objects_Platform.Set_Property(1, TProperty::Item_Index, -1); // nothing selected
    Check(T, {"ITEM_INDEX(1)", "0", nullptr});
    Check(T, {"ITEM_INDEX$(1)", "", nullptr});
    T.Run("LIST 1\nITEM_ADD 1,\"x\"\nITEM_ADD 1,\"y\"\nITEM_DELETE 1,1\n");
    EXPECT_EQ(Widget(T, 1).Lines, (TLines{"y"}));
}

// A memo's line I is selected from the end of the lines before it, each with its CR LF.
TEST(Item_Commands, Select_A_Memo_Line_By_Its_Position_In_The_Text)
{
    TTest_Form T;
    // The fake keeps a memo's lines and its text apart: TEXT gives it the text of its lines.
    T.Run("MEMO 1\nITEM_ADD 1,\"one\"\nITEM_ADD 1,\"three\"\nITEM_ADD 1,\"x\"\n"
          "TEXT 1,\"one\"+CHR$(13)+CHR$(10)+\"three\"+CHR$(13)+CHR$(10)+\"x\"\nITEM_SELECT 1,2\n");
    TFake_Objects_Platform::TWidget& W = Widget(T, 1);
    ASSERT_TRUE(T.Platform.Errors.empty()) << Last_Error(T);
    EXPECT_EQ(W.Properties[TProperty::Selection_Start], 5);
    EXPECT_EQ(W.Properties[TProperty::Selection_Length], 5);
    Check(T, {"SELECT_READ$(1)", "three", nullptr});
    Check(T, {"CARET_Y_POSITION(1)", "1", nullptr});
    Check(T, {"CARET_X_POSITION(1)", "0", nullptr});
}

TEST(Item_Commands, Sort_Order)
{
    struct TOrder_Case {
        const char* Before;
        const char* After;
    };
    const TOrder_Case Cases[] = {
        {"apple", "Banana"}, // letters without regard to case
        {"Apple", "apple"},  // equal so: the bytes decide
        {"apple", "apples"}, // a text before its longer ones
        {"", "a"},
        {"10", "9"}, // digits are characters, not numbers
        {"9", "a"},
        {"Eclair", "eclair"},
        {"eclair", "\xC9"
                   "clair"}, // accents after the plain letter and its case
        {"\xC9"
         "clair",
         "\xE9"
         "clair"},
        {"\xE9"
         "clair",
         "f"},         // but before the next letter
        {"o", "\x9C"}, // the ligature oe is an o
        {"\x9C", "p"},
        {"z", "\x80"}, // other bytes from 128 on go after the letters
    };
    for (const TOrder_Case& C : Cases) {
        EXPECT_TRUE(Item_Before(C.Before, C.After)) << C.Before << " < " << C.After;
        EXPECT_FALSE(Item_Before(C.After, C.Before)) << C.After << " !< " << C.Before;
    }
    const std::string With_Nul("a\0b", 3);
    EXPECT_TRUE(Item_Before(std::string("a"), With_Nul));
    EXPECT_TRUE(Item_Before(With_Nul, std::string("ab")));
    EXPECT_FALSE(Item_Before("same", "same"));
}

// Items added to a sorted list land where a stable sort of every addition would put them,
// whatever the order of the additions; inserted items too, whatever their position.
TEST(Item_Commands, Sorted_Lists_Place_Each_New_Item)
{
    TTest_Form T;
    std::string Program = "DLIST 1\nSORT_ON 1\n";
    std::mt19937 Random(7);
    const char* const Words[] = {"a",
                                 "A",
                                 "b",
                                 "\xE0",
                                 "ab",
                                 "",
                                 "B",
                                 "\xC0"
                                 "b",
                                 "10",
                                 "9"};
    TLines Added;
    for (int I = 0; I < 300; ++I) {
        const std::string Word = Words[Random() % std::size(Words)];
        Added.push_back(Word);
        Program +=
            I % 3 == 0 ? "ITEM_INSERT 1,1,\"" + Word + "\"\n" : "ITEM_ADD 1,\"" + Word + "\"\n";
    }
    T.Run(Program);
    ASSERT_TRUE(T.Platform.Errors.empty()) << Last_Error(T);
    std::stable_sort(Added.begin(), Added.end(), Item_Before);
    EXPECT_EQ(Widget(T, 1).Lines, Added);
}

// SORT of a list in order leaves the widget alone (and its selection); CLEAR empties it.
TEST(Item_Commands, Sort_Only_What_Is_Out_Of_Order)
{
    TTest_Form T;
    T.Run("LIST 1\nITEM_ADD 1,\"a\"\nITEM_ADD 1,\"b\"\nSORT 1\n");
    EXPECT_EQ(T.Objects_Platform.Items_Set, 0);
    T.Run("LIST 1\nITEM_ADD 1,\"a\"\nITEM_ADD 1,\"A\"\nSORT 1\n");
    EXPECT_EQ(T.Objects_Platform.Items_Set, 1);
    EXPECT_EQ(Widget(T, 1).Lines, (TLines{"A", "a"}));
    EXPECT_FALSE(T.F.Objects.Table[1].Sorted); // SORT sorts once
    T.Run("LIST 1\nSORT_ON 1\n");
    EXPECT_TRUE(T.F.Objects.Table[1].Sorted);
    T.Run("LIST 1\nSORT_ON 1\nSORT_OFF 1\n");
    EXPECT_FALSE(T.F.Objects.Table[1].Sorted);
    T.Run("LIST 1\nITEM_ADD 1,\"a\"\nCLEAR 1\nLIST 2\nSORT_ON 2\nDELETE 2\nLIST 2\n");
    ASSERT_TRUE(T.Platform.Errors.empty()) << Last_Error(T);
    EXPECT_TRUE(Widget(T, 1).Lines.empty());
    EXPECT_FALSE(T.F.Objects.Table[2].Sorted); // a new object starts unsorted
}

// What the text statements ask of the widget: the selection, then its replacement.
TEST(Item_Commands, Text_Statements_Select_Then_Replace)
{
    struct TEdit_Case {
        const char* Statements; // after EDIT 1 and TEXT 1,"Hello world"
        const char* Text;       // the text left
        int32_t Caret;
    };
    const TEdit_Case Cases[] = {
        {"TEXT_INSERT 1,0-7,\">\"", ">Hello world", 1},
        {"TEXT_INSERT 1,99999999999,\"!\"", "Hello world!", 12},
        {"TEXT_DELETE 1,1,4", "H world", 1},
        {"TEXT_DELETE 1,2,0-3", "Hello world", 2}, // nothing removed
        {"TEXT_DELETE 1,5,99999999999", "Hello", 5},
        {"SELECT_TEXT 1,2,99999999999\nSELECT_DELETE 1", "He", 2},
        {"SELECT_TEXT 1,6,5\nTEXT_INSERT 1,0,\"<\"", "<Hello world", 1},
        {"CARET_POSITION 1,3", "Hello world", 3},
    };
    for (const TEdit_Case& C : Cases) {
        TTest_Form T;
        T.Run(std::string("EDIT 1\nTEXT 1,\"Hello world\"\n") + C.Statements + "\n");
        ASSERT_TRUE(T.Platform.Errors.empty()) << C.Statements << ": " << Last_Error(T);
        EXPECT_EQ(Widget(T, 1).Texts[TText_Property::Text], C.Text) << C.Statements;
        EXPECT_EQ(Widget(T, 1).Properties[TProperty::Selection_Start], C.Caret) << C.Statements;
    }
    TTest_Form T;
    T.Run("EDIT 1\nTEXT 1,\"a b\"\n");
    Check(T, {"REPLACE(\" \",\"+\",1,1)", "2", nullptr});
    EXPECT_EQ(Widget(T, 1).Texts[TText_Property::Text], "a+b");
    Check(T, {"FIND(\"b\",1,1)", "3", nullptr});
    Check(T, {"SELECT_READ$(1)", "b", nullptr});
}

TEST(Item_Commands, Caret_Line_And_Column_Count_Every_Kind_Of_Line_End)
{
    TTest_Form T;
    T.Run("MEMO 1\n");
    struct TCaret_Case {
        const char* Text;
        int32_t Caret, Line, Column;
    };
    const TCaret_Case Cases[] = {
        {"", 0, 0, 0},         {"ab", 2, 0, 2},           {"ab\r\ncd", 4, 1, 0},
        {"ab\r\ncd", 5, 1, 1}, {"a\n\rb\rc\nd", 7, 3, 0}, {"a\r\n\r\nb", 5, 2, 0},
        {"abc", 99, 0, 3},
    };
    for (const TCaret_Case& C : Cases) {
        Widget(T, 1).Texts[TText_Property::Text] = C.Text;
        Widget(T, 1).Properties[TProperty::Selection_Start] = C.Caret;
        int32_t Line = -1, Column = -1;
        Caret_Line_And_Column(T.F, 1, Line, Column);
        EXPECT_EQ(Line, C.Line) << C.Text << " at " << C.Caret;
        EXPECT_EQ(Column, C.Column) << C.Text << " at " << C.Caret;
    }
}

// CHECKED_MENU lists the marked items directly under the menu, by increasing number.
TEST(Item_Commands, Checked_Menu_Lists_Marked_Items_In_Number_Order)
{
    TTest_Form T;
    T.Run("MAIN_MENU 1\nSUB_MENU 2\nPARENT 2,1\nSUB_MENU 9\nPARENT 9,2\nSUB_MENU 4\n"
          "PARENT 4,2\nSUB_MENU 3\nPARENT 3,2\nSUB_MENU 5\nPARENT 5,9\nMARK_ON 9\nMARK_ON 3\n"
          "MARK_ON 5\nDLIST 6\nITEM_ADD 6,\"old\"\nCHECKED_MENU 2,6\n");
    ASSERT_TRUE(T.Platform.Errors.empty()) << Last_Error(T);
    EXPECT_EQ(Widget(T, 6).Lines, (TLines{"3", "9"}));
    T.Run("MAIN_MENU 1\nSUB_MENU 2\nPARENT 2,1\nDLIST 6\nITEM_ADD 6,\"old\"\n"
          "CHECKED_MENU 1,6\n");
    EXPECT_TRUE(Widget(T, 6).Lines.empty()); // item 2 is not marked
}

// An item the memory budget cannot hold is refused with 206, and nothing is added.
TEST(Item_Commands, Items_Beyond_The_Memory_Budget)
{
    for (const char* Statement : {"ITEM_ADD 1,\"more\"", "ITEM_INSERT 1,1,\"more\""}) {
        TTest_Form T;
        T.F.Memory.Limit = 1000; // far less than the process holds already
        T.Run(std::string("DLIST 1\n") + Statement + "\n");
        EXPECT_EQ(Last_Error(T), "2/(206) Size of object overflow") << Statement;
        EXPECT_TRUE(Widget(T, 1).Lines.empty()) << Statement;
    }
}

// The item number of ITEM_READ$ is a strict integer, as the numbers of MID$ are: a fraction
// or a number past the 32-bit range is a conversion failure, not a number rounded.
TEST(Item_Commands, Item_Read_Takes_A_Strict_Integer)
{
    TTest_Form T;
    T.Run("LIST 1\nITEM_ADD 1,\"a\"\n");
    EXPECT_THROW(Evaluate_String(T.F, "ITEM_READ$(1,1.5)"), EConversion_Error);
    EXPECT_THROW(Evaluate_String(T.F, "ITEM_READ$(1,99999999999)"), EConversion_Error);
    Check(T, {"ITEM_READ$(1,2147483647)", nullptr, "Error in function"});
    Check(T, {"ITEM_READ$(1,0-2147483647)", nullptr, "Function call with negative or zero value"});
    T.F.Error_Language = 2;
    Check(T, {"FIND(\"a\",1,0)", nullptr, "Fonction non applicable pour ce type d'OBJET"});
    T.Run("EDIT 2\n");
    Check(T, {"FIND(\"a\",2,0)", nullptr,
              "La position doit \xEAtre sup\xE9rieure ou \xE9gale \xE0 1"});
}

} // namespace

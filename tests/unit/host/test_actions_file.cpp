// Reading actions files: every action's words, and the first malformed line refused with
// its number and what is wrong.
#include <gtest/gtest.h>

#include "host/actions.h"

namespace {

TEST(Actions_File, Reads_Every_Action)
{
    std::vector<TUser_Action> A;
    std::string Error;
    ASSERT_TRUE(Parse_Actions("# a comment\n\nwait 250\nclick 3\nrclick 4 10 -2\r\ndblclick 0\n"
                              "press 5 1 2\nrelease 5\nmove 6 7 8\ntype 2 Hello  World \n"
                              "key 2 Return\nkey 2 a ctrl+shift\nselect 8 0\nmenu 12\nclose 0\n"
                              "resize 7 300 200\nmoveto 7 10 20\nuser 1 -5\nsnapshot s.png\n"
                              "snapshot 7 f.png\ndump 3\n",
                              A, Error))
        << Error;
    // Each of the 19 action lines yields one action; the comment and blank lines add none.
    ASSERT_EQ(A.size(), 19u);
    EXPECT_EQ(A[0].Kind, TAction_Kind::Wait);
    EXPECT_EQ(A[0].Milliseconds, 250);
    EXPECT_EQ(A[0].Line, 3);
    // A click given only its object number leaves Has_Point false.
    EXPECT_FALSE(A[1].Has_Point);
    EXPECT_EQ(A[2].Kind, TAction_Kind::Right_Click);
    EXPECT_TRUE(A[2].Has_Point);
    EXPECT_EQ(A[2].Y, -2);
    EXPECT_EQ(A[7].Text, "Hello  World ");  // the rest of the line, blanks kept
    EXPECT_EQ(A[9].Modifiers, "ctrl+shift");
    // For select 8 0, the second number lands in X.
    EXPECT_EQ(A[10].X, 0);
    EXPECT_EQ(A[14].Kind, TAction_Kind::Move_To);
    // The two numbers of user go into X and Y, and a negative one is kept.
    EXPECT_EQ(A[15].X, 1);
    EXPECT_EQ(A[15].Y, -5);
    // A snapshot with only a file name has no point; with a leading number, that number becomes
    // Object.
    EXPECT_FALSE(A[16].Has_Point);
    EXPECT_EQ(A[17].Object, 7);
    EXPECT_EQ(A[17].Text, "f.png");
}

TEST(Actions_File, Refuses_The_First_Malformed_Line)
{
    const struct {
        const char* Text;
        const char* Error;
    } Cases[] = {
        {"wait\n", "1: wait takes milliseconds"},
        {"click 1\nclick x\n", "2: click takes an object number and an optional X Y"},
        {"click 1 5\n", "1: click takes an object number and an optional X Y"},
        {"click -1\n", "1: click takes an object number and an optional X Y"},
        {"jump 3\n", "1: unknown action 'jump'"},
        {"key 2 PageUp\n", "1: key takes an object number and a key name"},
        {"key 2 a meta\n", "1: modifiers are shift, ctrl, alt joined by +"},
        {"type 2\n", "1: type takes an object number and a text"},
        {"move 2 3\n", "1: move takes an object number and two numbers"},
        {"wait 99999999999\n", "1: wait takes milliseconds"},
    };
    for (const auto& Case : Cases) {
        std::vector<TUser_Action> A;
        std::string Error;
        EXPECT_FALSE(Parse_Actions(Case.Text, A, Error)) << Case.Text;
        EXPECT_EQ(Error, Case.Error) << Case.Text;
    }
}

}  // namespace

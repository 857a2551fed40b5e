// The structure passes and the FNC call expansion: pairing by depth, declarations, and the
// call lines the expansion inserts.
#include <gtest/gtest.h>

#include "prepare/prepare.h"
#include "state/state.h"
#include "support/test_form.h"
#include "values/values.h"

namespace {

// Prepares Source and runs the FNC pass, the expansion and the other passes, like a run.
void Prepare_All(TTest_Form& T, const std::string& Source)
{
    T.F.Source_Lines = Split_Source_Text(Source);
    T.F.Program_Lines.clear();
    T.F.Line_Numbers.clear();
    Init_Analyseur_De_Ligne(T.F);
    Prepare_Lines(T.F);
    Fnc_Pass(T.F);
    if (T.F.Blocks.Fncs.size() > 1) Expand_Fnc_Calls(T.F);
    for (void (*Pass)(TForm1&) : {If_Pass, For_Pass, While_Pass, Repeat_Pass, Select_Pass, Sub_Pass})
        if (!T.F.Error_Flag) Pass(T.F);
}

TEST(Structure_Passes, Pairs_By_Depth)
{
    TTest_Form T;
    Prepare_All(T, "IF A\n"           // 0
                   "FOR I = 1 TO 2\n" // 1
                   "FOR J = 1 TO 2\n" // 2
                   "NEXT J\n"         // 3
                   "NEXT I\n"         // 4
                   "ELSE\n"           // 5
                   "IF B\n"           // 6
                   "END_IF\n"         // 7
                   "ELSE\n"           // 8
                   "END_IF\n"         // 9
                   "SELECT X\n"       // 10
                   "CASE 3\n"         // 11
                   "SELECT Y\n"       // 12
                   "CASE 3\n"         // 13
                   "END_SELECT\n"     // 14
                   "CASE -4\n"        // 15
                   "END_SELECT\n");   // 16
    ASSERT_FALSE(T.F.Error_Flag);
    ASSERT_EQ(T.F.Blocks.Ifs.size(), 3u);
    // Two ELSE lines at depth 0: the later one is the entry's ELSE line.
    EXPECT_EQ(T.F.Blocks.Ifs[1].Else_Line, 8);
    EXPECT_EQ(T.F.Blocks.Ifs[1].End_If_Line, 9);
    EXPECT_EQ(T.F.Blocks.Ifs[2].End_If_Line, 7);
    EXPECT_EQ(T.F.Blocks.Fors[1].Next_Line, 4);
    EXPECT_EQ(T.F.Blocks.Fors[2].Next_Line, 3);
    const TSelect_Entry& Outer = T.F.Blocks.Selects[1];
    EXPECT_EQ(Outer.End_Select_Line, 16);
    EXPECT_EQ(Outer.Case_Lines, (std::vector<int32_t>{11, 15}));
    EXPECT_EQ(Outer.Case_Values, (std::vector<int32_t>{3, -4}));
    EXPECT_EQ(T.F.Blocks.Selects[2].Case_Lines, (std::vector<int32_t>{13}));
}

// " THEN " inside a string literal leaves a line a block IF, in the counts and in the
// nesting of the table walk alike.
TEST(Structure_Passes, Then_In_A_String_Nests_Like_A_Block_If)
{
    TTest_Form T;
    Prepare_All(T, "IF A\n"                // 0
                   "IF B$ = \" THEN \"\n"  // 1
                   "ELSE\n"                // 2
                   "END_IF\n"              // 3
                   "ELSE\n"                // 4
                   "END_IF\n");            // 5
    ASSERT_FALSE(T.F.Error_Flag);
    ASSERT_EQ(T.F.Blocks.Ifs.size(), 3u);
    EXPECT_EQ(T.F.Blocks.Ifs[1].Else_Line, 4);
    EXPECT_EQ(T.F.Blocks.Ifs[1].End_If_Line, 5);
    EXPECT_EQ(T.F.Blocks.Ifs[2].Else_Line, 2);
    EXPECT_EQ(T.F.Blocks.Ifs[2].End_If_Line, 3);
}

TEST(Structure_Passes, Declarations)
{
    TTest_Form T;
    Prepare_All(T, "SUB S(A, B$)\nEND_SUB\nFNC F%(X)\nEND_FNC\nFNC G$()\nEND_FNC\n");
    ASSERT_FALSE(T.F.Error_Flag);
    EXPECT_EQ(Variable_Kind(T.F, "S!A"), Kind_Real);
    EXPECT_EQ(Variable_Kind(T.F, "S!B$"), Kind_String);
    EXPECT_EQ(Variable_Kind(T.F, "F%!X"), Kind_Real);
    EXPECT_EQ(T.F.Blocks.Fncs[1].Result_Type, Kind_Integer);
    EXPECT_EQ(T.F.Blocks.Fncs[2].Result_Type, Kind_String);
    EXPECT_TRUE(T.F.Blocks.Fncs[2].Parameters.empty());
    EXPECT_EQ(T.F.Blocks.Subs[1].End_Line, 1);
}

TEST(Call_Expansion, Hoists_Calls_Innermost_First)
{
    struct Case {
        const char* Line;
        std::vector<std::string> Lines;  // the prepared lines after the FNC declarations
    };
    const Case Cases[] = {
        {"X = F(G(1))", {"G(1,G\xA7" "1)", "F(G\xA7" "1,F\xA7" "0)", "X = F\xA7" "0"}},
        {"Y = H()", {"H(H\xA7" "0)", "Y = H\xA7" "0"}},
        {"X = 2 * F(A, \"F(\") + 1", {"F(A, \"F(\",F\xA7" "0)", "X = 2 * F\xA7" "0 + 1"}},
        {"PRINT \"F(1)\"", {"PRINT \"F(1)\""}},
        {"IF A<F(1)", {"IF A<F(1)"}},
        {"F(2)", {"F(2)"}},
    };
    for (const Case& C : Cases) {
        TTest_Form T;
        Prepare_All(T, std::string("FNC F(A, B)\nEND_FNC\nFNC G(Q)\nEND_FNC\nFNC H()\nEND_FNC\n") +
                           C.Line + "\n");
        std::vector<std::string> Lines(T.F.Program_Lines.begin() + 6, T.F.Program_Lines.end());
        EXPECT_EQ(Lines, C.Lines) << C.Line;
        for (size_t I = 6; I < T.F.Line_Numbers.size(); ++I) EXPECT_EQ(T.F.Line_Numbers[I], "7");
    }
}

TEST(Call_Expansion, Moves_Declarations_And_Loops_Back_While_Conditions)
{
    TTest_Form T;
    Prepare_All(T, "WHILE F(1) > 0\nEND_WHILE\nFNC F(A)\nEND_FNC\n");
    ASSERT_FALSE(T.F.Error_Flag);
    EXPECT_EQ(T.F.Blocks.Fncs[1].Line, 3);
    EXPECT_EQ(T.F.Blocks.Fncs[1].End_Line, 4);
    EXPECT_EQ(T.F.Blocks.Whiles[1].While_Line, 1);
    EXPECT_EQ(T.F.Blocks.Whiles[1].Loop_Back_Line, 0);
    ASSERT_EQ(T.Platform.Boxes.size(), 1u);
    EXPECT_EQ(T.Platform.Boxes[0], "On a un appel de FNC dans la condition d'un WHILE : F\xA7" "0");
}

}  // namespace

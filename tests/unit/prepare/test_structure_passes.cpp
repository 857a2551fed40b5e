// The structure passes and the FNC call expansion: pairing by depth, declarations, and the
// call lines the expansion inserts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "prepare/prepare.h"
#include "state/state.h"
#include "support/test_form.h"
#include "values/values.h"

namespace {

// Prepares Source and runs the FNC pass, the expansion and the other passes, like a run.
void Prepare_All(TTest_Form& T, const std::string& Source)
{
    // Each call starts from fresh program lines and line numbers, and the line analyser is set up
    // before the lines are prepared, so a TTest_Form can be given one program after another.
    T.F.Source_Lines = Split_Source_Text(Source);
    T.F.Program_Lines.clear();
    T.F.Line_Numbers.clear();
    Init_Analyseur_De_Ligne(T.F);
    Prepare_Lines(T.F);
    Fnc_Pass(T.F);
    // Table entries start at index 1, so a size above one means at least one FNC was declared;
    // without one, the call expansion is skipped.
    if (T.F.Blocks.Fncs.size() > 1) Expand_Fnc_Calls(T.F);
    // The passes run in a fixed order, and each is skipped once Error_Flag is set, so the first
    // structure error is the one left recorded.
    for (void (*Pass)(TForm1&) : {If_Pass, For_Pass, While_Pass, Repeat_Pass, Select_Pass, Sub_Pass})
        if (!T.F.Error_Flag) Pass(T.F);
}

TEST(Structure_Passes, Pairs_By_Depth)
{
    TTest_Form T;
    // The trailing numbers are zero-based program line indices, the values the tables hold.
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
    // Entry 0 is unused, so two IF lines give three entries.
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
    // Parameters become variables named by their SUB or FNC, a '!', then the parameter, and a name
    // ending in $ is a string. F% gives an integer result, and an empty list gives no parameters.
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
    // Each call gets a line of its own, with a result name added as its last argument, and the
    // statement then uses that name. For F(G(1)), G's line comes first, then F's line taking G's
    // result, then the assignment taking F's. Text in string literals is not taken as a call. IF
    // lines and a call standing as its own statement are left as written.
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
        for (size_t I = 6; I < T.F.Line_Numbers.size(); ++I) EXPECT_EQ(T.F.Line_Numbers[I], 7);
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

// Pairing as first written: for each opening line, a walk forward counting depth. The passes
// pair with one walk and a stack; on random programs both give the same tables and the same
// first error.
namespace plain {

// rfind from position 0 can only match at the start, so this is a prefix test.
bool Starts(const std::string& U, const char* P) { return U.rfind(P, 0) == 0; }

// A line of the same kind that opens adds one to the depth. A closing line found at depth 0 is the
// partner; the check is made before the decrement. With no partner the result is 0, the same as an
// unset table field.
template <typename TOpens, typename TCloses>
int32_t Partner(const std::vector<std::string>& U, size_t I, TOpens Opens, TCloses Closes)
{
    int Depth = 0;
    for (size_t J = I + 1; J < U.size(); ++J) {
        if (Opens(U[J])) ++Depth;
        else if (Closes(U[J]) && Depth-- == 0) return static_cast<int32_t>(J);
    }
    return 0;
}

// "FOR line-partner ...", "IF line-else-end ...", "SELECT line-end:cases ... error N".
std::string Tables(const std::vector<std::string>& U)
{
    auto For = [](const std::string& L) { return Starts(L, "FOR "); };
    auto Next = [](const std::string& L) { return Starts(L, "NEXT "); };
    auto If = [](const std::string& L) { return Starts(L, "IF "); };
    auto Select = [](const std::string& L) { return Starts(L, "SELECT "); };
    std::string Out;
    // An IF keeps the last ELSE it meets at depth 0 before its END_IF, so with two ELSE lines the
    // later one is kept, as in Pairs_By_Depth. The walk stops as soon as END_IF is found.
    for (size_t I = 0; I < U.size(); ++I) {
        if (For(U[I])) Out += "FOR " + std::to_string(I) + "-" + std::to_string(Partner(U, I, For, Next)) + " ";
        if (!If(U[I])) continue;
        int32_t Else = 0, End = 0;
        for (size_t J = I + 1, Depth = 0; J < U.size() && End == 0; ++J) {
            if (If(U[J])) ++Depth;
            else if (U[J] == "ELSE" && Depth == 0) Else = static_cast<int32_t>(J);
            else if (U[J] == "END_IF" && Depth-- == 0) End = static_cast<int32_t>(J);
        }
        Out += "IF " + std::to_string(I) + "-" + std::to_string(Else) + "-" + std::to_string(End) + " ";
    }
    // Only CASE lines at depth 0 are read. "CASE X" gives error 22, and a value already seen,
    // compared as text, gives 23. The first error ends the listing, so any later SELECT is not
    // listed.
    for (size_t I = 0; I < U.size(); ++I) {
        if (!Select(U[I])) continue;
        std::string Cases;
        std::vector<std::string> Values;
        int32_t End = 0, Error = 0;
        for (size_t J = I + 1, Depth = 0; J < U.size() && End == 0 && Error == 0; ++J) {
            if (Select(U[J])) {
                ++Depth;
            } else if (U[J] == "END_SELECT") {
                if (Depth-- == 0) End = static_cast<int32_t>(J);
            } else if (Starts(U[J], "CASE ") && Depth == 0) {
                std::string V = U[J].substr(5);
                if (V == "X") Error = 22;
                else if (std::find(Values.begin(), Values.end(), V) != Values.end()) Error = 23;
                else Values.push_back(V), Cases += std::to_string(J) + "=" + V + ",";
            }
        }
        if (Error != 0) return Out + "error " + std::to_string(Error);
        Out += "SELECT " + std::to_string(I) + "-" + std::to_string(End) + ":" + Cases + " ";
    }
    return Out;
}

}  // namespace plain

std::string Pass_Tables(TTest_Form& T)
{
    std::string Out;
    // The FOR and IF tables are merged by their opening line, so both are listed in one line
    // order, as the plain walk gives them.
    for (size_t E = 1, Fi = 1; E < T.F.Blocks.Fors.size() || Fi < T.F.Blocks.Ifs.size();) {
        // In line order, as the plain walk lists them.
        bool Take_For = Fi >= T.F.Blocks.Ifs.size() ||
                        (E < T.F.Blocks.Fors.size() && T.F.Blocks.Fors[E].For_Line < T.F.Blocks.Ifs[Fi].If_Line);
        if (Take_For) {
            const auto& X = T.F.Blocks.Fors[E++];
            Out += "FOR " + std::to_string(X.For_Line) + "-" + std::to_string(X.Next_Line) + " ";
        } else {
            const auto& X = T.F.Blocks.Ifs[Fi++];
            Out += "IF " + std::to_string(X.If_Line) + "-" + std::to_string(X.Else_Line) + "-" +
                   std::to_string(X.End_If_Line) + " ";
        }
    }
    // After an error the last entry is the SELECT that had it, its list cut there.
    size_t Complete = T.F.Blocks.Selects.size() - (T.F.Error_Number != 0);
    // The bool is 1 after an error, which leaves out the last SELECT entry, the one cut short by
    // the error.
    for (size_t S = 1; S < Complete; ++S) {
        const TSelect_Entry& X = T.F.Blocks.Selects[S];
        std::string Cases;
        for (size_t C = 0; C < X.Case_Lines.size(); ++C)
            Cases += std::to_string(X.Case_Lines[C]) + "=" + std::to_string(X.Case_Values[C]) + ",";
        Out += "SELECT " + std::to_string(X.Select_Line) + "-" + std::to_string(X.End_Select_Line) + ":" + Cases + " ";
    }
    return T.F.Error_Number != 0 ? Out + "error " + std::to_string(T.F.Error_Number) : Out;
}

TEST(Structure_Passes, Pairing_Agrees_With_The_Plain_Walk)
{
    // Each kind stays balanced in number, but kinds interleave freely and a closing line may
    // come before any opening one.
    struct Kind {
        const char* Opens;
        const char* Closes;
    };
    // Each opening line has exactly one closing line of its kind, which keeps the two walks
    // comparable.
    const Kind Kinds[] = {{"FOR I = 1 TO 2", "NEXT I"}, {"IF A", "END_IF"}, {"SELECT A", "END_SELECT"}};
    const char* Inner[] = {"ELSE", "CASE 1", "CASE 2", "CASE -3", "CASE X", "PRINT 1"};
    std::mt19937 Random(99);
    for (int Case = 0; Case < 3000; ++Case) {
        std::vector<std::string> Lines;
        int Open[3] = {0, 0, 0};
        for (auto N = Random() % 24; N > 0; --N) {
            auto K = Random() % 3, Pick = Random() % 6;
            // Of the six picks, two open a block, two close one and two add an inner line, from up
            // to 23 lines in all.
            if (Pick < 2) ++Open[K], Lines.push_back(Kinds[K].Opens);
            else if (Pick < 4) --Open[K], Lines.push_back(Kinds[K].Closes);
            else Lines.push_back(Inner[Random() % std::size(Inner)]);
        }
        // Surplus openings are closed at the end. Surplus closings get openings inserted at random
        // places, so a closing line can come before any opening one.
        for (int K = 0; K < 3; ++K) {
            for (; Open[K] > 0; --Open[K]) Lines.push_back(Kinds[K].Closes);
            for (; Open[K] < 0; ++Open[K]) Lines.insert(Lines.begin() + Random() % (Lines.size() + 1), Kinds[K].Opens);
        }
        TTest_Form T;
        T.F.Program_Lines = Lines;
        T.F.Line_Numbers.assign(Lines.size(), 1);
        T.F.Error_Trap_On = true;  // a structure error is then only recorded
        int Elses = 0, Ifs = 0;
        for (const std::string& L : Lines) Elses += L == "ELSE", Ifs += L == "IF A";
        // A program with more ELSE lines than IF lines is skipped, and so is one with a FOR or IF
        // error. Only the SELECT pass is compared with its error.
        if (Elses > Ifs) continue;  // the IF pass's own count errors are not what is compared
        For_Pass(T.F);
        If_Pass(T.F);
        if (T.F.Error_Number != 0) continue;
        Select_Pass(T.F);
        std::string Source;
        for (const std::string& L : Lines) Source += L + "\n";
        ASSERT_EQ(Pass_Tables(T), plain::Tables(Lines)) << Source;
    }
}

}  // namespace

// The fast evaluation path against the literal engine: random expressions, well formed or
// not, through the three entry points, must leave identical results, flags, messages, tokens
// and exceptions. A fixed seed keeps the cases the same from run to run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <random>
#include <string>

#include "expressions/expressions.h"
#include "support/engine_outcome.h"
#include "support/test_form.h"
#include "values/values.h"

namespace {

class TGenerator {
public:
    explicit TGenerator(uint64_t Seed) : Random(Seed) {}

    std::string Expression(int Depth = 0)
    {
        switch (Pick(Depth > 3 ? 3 : 9)) {
        case 0: case 1: case 2: return Atom();
        case 3: return Expression(Depth + 1) + Operator() + Expression(Depth + 1);
        case 4: return "(" + Expression(Depth + 1) + ")";
        case 5: return Function(Depth);
        case 6: return Expression(Depth + 1) + Comparison() + Expression(Depth + 1);
        case 7: return Expression(Depth + 1) + (Pick(2) ? " AND " : " OR ") + Expression(Depth + 1);
        default: return Pick(4) == 0 ? "NOT (" + Expression(Depth + 1) + ")" : Expression(Depth + 1) + Junk();
        }
    }

private:
    std::mt19937_64 Random;

    int Pick(int N) { return static_cast<int>(Random() % static_cast<uint64_t>(N)); }

    std::string Atom()
    {
        static const char* const Atoms[] = {
            "1", "2", "7", "0", "10", "1000", "0.5", "2.5", "1.5E+3", "1E20", "3.14159", "-4", "-0.25",
            "007", "1.2.3", "1E-7", "A", "B", "N%", "S$", "T$", "R(2)", "R(1+1)", "R(9)", "I%(1)",
            "M$(0)", "\"ab\"", "\"\"", "\"x y\"", "\"5\"", "UNDECLARED", "PI", "1/3", "2/3", "0.1",
            "123456789012345", "9999999999999999", "1E15", "-1E-5", "R(1.5)", "I%(N%-6)"};
        return Atoms[Pick(static_cast<int>(std::size(Atoms)))];
    }

    std::string Operator()
    {
        static const char* const Operators[] = {"+", "-", "*", "/", " + ", " - ", "*-", "/-"};
        return Operators[Pick(8)];
    }

    std::string Comparison()
    {
        static const char* const Comparisons[] = {"=", "<", ">", "<=", ">=", "<>", "><", "=<", "==", " = "};
        return Comparisons[Pick(10)];
    }

    std::string Junk()
    {
        static const char* const Junk_Texts[] = {",", ")", "(", ";", " ", "&", "E", "$"};
        return Junk_Texts[Pick(8)];
    }

    std::string Function(int Depth)
    {
        std::string X = Expression(Depth + 1), Y = Expression(Depth + 1);
        switch (Pick(12)) {
        case 0: return "INT(" + X + ")";
        case 1: return "ABS(" + X + ")";
        case 2: return "MAX(" + X + "," + Y + ")";
        case 3: return "MOD(" + X + "," + Y + ")";
        case 4: return "LEFT$(" + X + "," + Y + ")";
        case 5: return "MID$(" + X + "," + Y + ",2)";
        case 6: return "LEN(" + X + ")";
        case 7: return "STR$(" + X + ")";
        case 8: return "CHR$(" + X + ")";
        case 9: return "SQR(" + X + ")";
        case 10: return "VAL(" + X + ")";
        default: return "ADR(" + X + ")";
        }
    }
};

// VELMORA_DIFFERENTIAL_SEED and _CASES widen a local run; CI uses the fixed defaults.
uint64_t Seed()
{
    const char* Text = std::getenv("VELMORA_DIFFERENTIAL_SEED");
    return Text ? std::strtoull(Text, nullptr, 10) : 20261212;
}

int Cases()
{
    const char* Text = std::getenv("VELMORA_DIFFERENTIAL_CASES");
    return Text ? std::atoi(Text) : 20000;
}

TEST(Differential, Fast_Path_Matches_The_Literal_Engine)
{
    TTest_Form T;
    T.Run("DIM A, B, N%, S$, T$, R(5), I%(3), M$(2)\n"
          "A = 2.5\nB = 0-3\nN% = 7\nS$ = \"hello\"\nT$ = \"4\"\n"
          "R(1) = 1/3\nR(2) = 42\nI%(1) = 9\nM$(0) = \"m\"\nEND\n");
    ASSERT_TRUE(T.Platform.Errors.empty());
    TGenerator Generator(Seed());
    std::mt19937_64 Values(Seed() + 1);
    // New values between the evaluations of one text: the second one replays the plan the
    // first one left, and values that make a pass fail must hand over to the search exactly.
    auto Change_Values = [&] {
        static const double Reals[] = {2.5, 0, -1, 1e20, 1.0 / 3, 7, -0.5, 1e-9};
        static const int32_t Integers[] = {7, 0, -3, 2, 1, 5};
        static const char* const Texts[] = {"hello", "", "4", "T", "\"q\"", "1,5"};
        auto Set_Real = [&](const char* Name) {
            T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, Name))].Real_Value = Reals[Values() % 8];
        };
        Set_Real("A");
        Set_Real("B");
        T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, "N%"))].Integer_Value = Integers[Values() % 6];
        T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, "S$"))].String_Value = Texts[Values() % 6];
        T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, "R"))].Real_Elements[2] = Reals[Values() % 8];
        T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, "I%"))].Int_Elements[1] = Integers[Values() % 6];
    };
    for (int I = 0; I < Cases(); ++I) {
        std::string Text = Generator.Expression();
        for (int Round = 0; Round < 3; ++Round) {
        Change_Values();
        T.F.Decimal_Separator = (I + Round) % 5 == 0 ? ',' : '.';
        auto Number_Text = [](double X) { return std::to_string(X); };
        TOutcome Literal = Outcome_Of(T.F, [&] { return Number_Text(Literal_Evaluate_Numeric(T.F, Text)); });
        TOutcome Fast = Outcome_Of(T.F, [&] { return Number_Text(Fast_Evaluate_Numeric(T.F, Text)); });
        ASSERT_TRUE(Literal == Fast) << "numeric: " << Text << "\n" << Literal << "\n" << Fast;
        Literal = Outcome_Of(T.F, [&] { return Literal_Evaluate_String(T.F, Text); });
        Fast = Outcome_Of(T.F, [&] { return Fast_Evaluate_String(T.F, Text); });
        ASSERT_TRUE(Literal == Fast) << "string: " << Text << "\n" << Literal << "\n" << Fast;
        Literal = Outcome_Of(T.F, [&] { return std::string(Literal_Evaluate_Logical(T.F, Text) ? "T" : "F"); });
        Fast = Outcome_Of(T.F, [&] { return std::string(Fast_Evaluate_Logical(T.F, Text) ? "T" : "F"); });
        ASSERT_TRUE(Literal == Fast) << "logical: " << Text << "\n" << Literal << "\n" << Fast;
        }
    }
}

// A budget refusal of a joined or built text ends both engines the same way, also when the
// fast path replays a plan recorded while the budget still had room.
TEST(Differential, Budget_Refusals_Match)
{
    TTest_Form T;
    T.Run("DIM S$\nS$ = \"hello\"\nEND\n");
    ASSERT_TRUE(T.Platform.Errors.empty());
    const char* const Texts[] = {
        "\"ab\" + \"cd\"",         "S$ + S$ + \"x\"",          "LEN(S$ + \"x\") + 1",
        "STRING$(3, \"A\")",        "INSERT$(\"abc\", \"d\", 2)", "\"a\" + \"b\" = \"ab\"",
        "LEFT$(\"abc\" + \"def\", 2)", "(S$ + \"y\") + S$",
    };
    const uint64_t Room = T.F.Memory.Limit;
    auto Number_Text = [](double X) { return std::to_string(X); };
    for (const char* Text : Texts) {
        for (bool Recorded_With_Room : {false, true}) {
            T.F.Memory.Limit = Room;
            if (Recorded_With_Room) {
                Outcome_Of(T.F, [&] { return Number_Text(Fast_Evaluate_Numeric(T.F, Text)); });
                Outcome_Of(T.F, [&] { return Fast_Evaluate_String(T.F, Text); });
                Outcome_Of(T.F, [&] { return std::string(Fast_Evaluate_Logical(T.F, Text) ? "T" : "F"); });
            }
            T.F.Memory.Limit = 4;  // less than the process holds: every text is refused
            uint64_t Refusals = T.F.Memory.Refusals;
            TOutcome Literal = Outcome_Of(T.F, [&] { return Number_Text(Literal_Evaluate_Numeric(T.F, Text)); });
            TOutcome Fast = Outcome_Of(T.F, [&] { return Number_Text(Fast_Evaluate_Numeric(T.F, Text)); });
            EXPECT_TRUE(Literal == Fast) << "numeric: " << Text << "\n" << Literal << "\n" << Fast;
            Literal = Outcome_Of(T.F, [&] { return Literal_Evaluate_String(T.F, Text); });
            Fast = Outcome_Of(T.F, [&] { return Fast_Evaluate_String(T.F, Text); });
            EXPECT_TRUE(Literal == Fast) << "string: " << Text << "\n" << Literal << "\n" << Fast;
            EXPECT_TRUE(Literal.Error) << Text;
            EXPECT_EQ(Literal.Error_Text, "Error in function") << Text;
            Literal = Outcome_Of(T.F, [&] { return std::string(Literal_Evaluate_Logical(T.F, Text) ? "T" : "F"); });
            Fast = Outcome_Of(T.F, [&] { return std::string(Fast_Evaluate_Logical(T.F, Text) ? "T" : "F"); });
            EXPECT_TRUE(Literal == Fast) << "logical: " << Text << "\n" << Literal << "\n" << Fast;
            EXPECT_GE(T.F.Memory.Refusals, Refusals + 6) << Text;
        }
    }
}

}  // namespace

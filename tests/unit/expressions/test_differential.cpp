// The fast evaluation path against the literal engine: random expressions, well formed or
// not, through the three entry points, must leave identical results, flags, messages, tokens
// and exceptions. A fixed seed keeps the cases the same from run to run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "expressions/expressions.h"
#include "expressions/fast_engine.h"
#include "support/engine_outcome.h"
#include "support/rounding_samples.h"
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
        switch (Pick(31)) {
        // Functions with a direct form, at and around the edges of their domains.
        case 12: return "SIN(" + X + ")";
        case 13: return "COS(" + X + ")+ATN(" + Y + ")";
        case 14: return "EXP(" + X + ")";
        case 15: return "LOG(" + X + ")";
        case 16: return "ACOS(" + X + ")";
        case 17: return "LOG10(" + X + ")+POWER(" + X + "," + Y + ")";
        case 18: return "EVEN(" + X + ")";
        case 19: return "HEX$(" + X + ")";
        case 20: return "ASC(" + X + ")";
        case 21: return "INSTR(" + X + "," + Y + ")";
        case 22: return "INSTR_POS(" + X + "," + Y + "," + Expression(Depth + 1) + ")";
        case 23: return "INSTR_LAST(" + X + "," + Y + ")+INSTR_RIGHT(" + Y + "," + X + ")";
        case 24: return "UPPER$(" + X + ")+LOWER$(" + Y + ")";
        case 25: return "TRIM$(" + X + ")+REVERSE$(" + Y + ")";
        case 26: return "NUMERIC(" + X + ")";
        case 27: return "WRAP_VALUE(" + X + ")+FRAC(" + Y + ")";
        case 28: return "BIN_XOR(" + X + "," + Y + ")";
        case 29: return "CURVE_VALUE(" + X + "," + Y + ",3)";
        case 30: return "STR$(SQR(" + X + "))";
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

const char* const Fixture_Program =
    "DIM A, B, N%, S$, T$, R(5), I%(3), M$(2)\n"
    "A = 2.5\nB = 0-3\nN% = 7\nS$ = \"hello\"\nT$ = \"4\"\n"
    "R(1) = 1/3\nR(2) = 42\nI%(1) = 9\nM$(0) = \"m\"\nEND\n";

// New values between the evaluations of one text: the second one replays the plan the first
// one left, and values that make a pass fail must hand over to the search exactly.
class TValue_Changer {
public:
    explicit TValue_Changer(TForm1& Form) : F(Form), Values(Seed() + 1) {}

    void operator()()
    {
        static const double Reals[] = {2.5, 0, -1, 1e20, 1.0 / 3, 7, -0.5, 1e-9};
        static const int32_t Integers[] = {7, 0, -3, 2, 1, 5};
        static const char* const Texts[] = {"hello", "", "4", "T", "\"q\"", "1,5"};
        Entry("A").Real_Value = Reals[Values() % 8];
        Entry("B").Real_Value = Reals[Values() % 8];
        Entry("N%").Integer_Value = Integers[Values() % 6];
        Entry("S$").String_Value = Texts[Values() % 6];
        Entry("R").Real_Elements[2] = Reals[Values() % 8];
        Entry("I%").Int_Elements[1] = Integers[Values() % 6];
    }

private:
    TForm1& F;
    std::mt19937_64 Values;
    Tableau_Variables& Entry(const char* Name)
    {
        return F.Variables.Entries[static_cast<size_t>(Find_Variable(F, Name))];
    }
};

// Exact texts of results: a double by its bits.
std::string Exact(double X)
{
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%a", X);
    return Buffer;
}

void Check_Fast_Path(uint64_t Generator_Seed)
{
    TTest_Form T;
    T.Run(Fixture_Program);
    ASSERT_TRUE(T.Platform.Errors.empty());
    TGenerator Generator(Generator_Seed);
    TValue_Changer Change_Values(T.F);
    for (int I = 0; I < Cases(); ++I) {
        std::string Text = Generator.Expression();
        for (int Round = 0; Round < 3; ++Round) {
        Change_Values();
        T.F.Decimal_Separator = (I + Round) % 5 == 0 ? ',' : '.';
        TOutcome Literal = Outcome_Of(T.F, [&] { return Exact(Literal_Evaluate_Numeric(T.F, Text)); });
        TOutcome Fast = Outcome_Of(T.F, [&] { return Exact(Fast_Evaluate_Numeric(T.F, Text)); });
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

TEST(Differential, Fast_Path_Matches_The_Literal_Engine) { Check_Fast_Path(Seed()); }

// Long token lists are reduced on a pattern index; with no threshold every list is, so the
// index meets every pass, rule and failure the generator makes.
TEST(Differential, Indexed_Reduction_Matches_The_Literal_Engine)
{
    size_t Threshold = Set_Long_Reduction_Threshold(0);
    Check_Fast_Path(Seed() + 5);
    Set_Long_Reduction_Threshold(Threshold);
}

// A compiled expression either gives exactly the literal engine's result, with no error
// and no exception, or hands the evaluation back.
TEST(Differential, Compiled_Expressions_Match_The_Literal_Engine)
{
    TTest_Form T;
    T.Run(Fixture_Program);
    ASSERT_TRUE(T.Platform.Errors.empty());
    TGenerator Generator(Seed() + 2);
    TValue_Changer Change_Values(T.F);
    int Compiled_Runs = 0;
    for (int I = 0; I < Cases() / 2; ++I) {
        const std::string Text = Generator.Expression();
        for (char Entry : {'N', 'S', 'L'}) {
            T.F.Decimal_Separator = I % 5 == 0 ? ',' : '.';
            // The fast path records the plan the compiled form is built from (a text is kept,
            // with its plans, from its second evaluation on).
            for (int Time = 0; Time < 2; ++Time)
                Outcome_Of(T.F, [&] {
                    if (Entry == 'N') return Exact(Fast_Evaluate_Numeric(T.F, Text));
                    if (Entry == 'S') return Fast_Evaluate_String(T.F, Text);
                    return std::string(Fast_Evaluate_Logical(T.F, Text) ? "T" : "F");
                });
            std::shared_ptr<TCompiled_Expression> E = Compile_Expression(T.F, Text, Entry);
            if (E == nullptr) continue;
            for (int Round = 0; Round < 4; ++Round) {
                Change_Values();
                if (Round == 3) T.F.Decimal_Separator = T.F.Decimal_Separator == ',' ? '.' : ',';
                std::string Result;
                bool Ran;
                if (Entry == 'N') {
                    double X = 0;
                    Ran = Run_Compiled(T.F, *E, X);
                    Result = Exact(X);
                } else if (Entry == 'S') {
                    Ran = Run_Compiled(T.F, *E, Result);
                } else {
                    bool B = false;
                    Ran = Run_Compiled(T.F, *E, B);
                    Result = B ? "T" : "F";
                }
                if (!Ran) continue;
                ++Compiled_Runs;
                ASSERT_FALSE(T.F.Expression_Error) << Entry << ": " << Text;
                TOutcome Literal = Outcome_Of(T.F, [&] {
                    if (Entry == 'N') return Exact(Literal_Evaluate_Numeric(T.F, Text));
                    if (Entry == 'S') return Literal_Evaluate_String(T.F, Text);
                    return std::string(Literal_Evaluate_Logical(T.F, Text) ? "T" : "F");
                });
                ASSERT_TRUE(Literal.Exception.empty() && !Literal.Error && Literal.Result == Result)
                    << Entry << ": " << Text << "\ncompiled [" << Result << "]\nliteral " << Literal;
            }
        }
    }
    // The generator's texts are mostly well formed: a compiled form that never ran would
    // leave this test checking nothing.
    EXPECT_GT(Compiled_Runs, Cases() / 4);
}

// A sum of 33,000 ones needs 65,999 registers, more than 16 bits number (the numbers once
// wrapped there): it is either not compiled or compiled right. The plan is written here, each
// sum taken at the end.
TEST(Differential, Compiled_Expression_Beyond_The_Register_Numbers)
{
    TTest_Form T;
    const size_t Terms = 33000;
    std::string Text = "1";
    for (size_t I = 1; I < Terms; ++I) Text += "+1";
    std::unique_ptr<TScan> Own;
    Fast_Scan(T.F, Text, Own);  // a text is kept from its second scan on
    Own.reset();
    TScan& S = Fast_Scan(T.F, Text, Own);
    ASSERT_TRUE(Own == nullptr && S.Ok);
    TTokens Tokens;
    TScan* Scanned = nullptr;
    ASSERT_TRUE(Fast_Tokenize(T.F, Text, Tokens, Scanned, 2));
    auto Plan = std::make_shared<std::vector<TOp>>();
    for (size_t Left = 2 * Terms - 1; Left > 1; Left -= 2)
        Plan->push_back(TOp{static_cast<uint32_t>(Plan->size() + 1), 2, static_cast<uint32_t>(Left - 3), false, false, false});
    S.Plans.emplace_back(Fast_Guard(T.F, Tokens, 'N'), Plan);
    std::shared_ptr<TCompiled_Expression> E = Compile_Expression(T.F, Text, 'N');
    if (E == nullptr) return;
    double X = 0;
    ASSERT_TRUE(Run_Compiled(T.F, *E, X));
    EXPECT_EQ(X, static_cast<double>(Terms));
}

// A plain whole number is evaluated without a scan and so records no plan: it compiles all
// the same (a FOR header or a bound written so would otherwise keep its line from compiling),
// whether or not it was evaluated before, and reads as the engine reads it.
TEST(Differential, Plain_Numbers_Compile_Without_A_Recorded_Plan)
{
    TTest_Form T;
    T.Run("END\n");
    for (const char* Text : {"12", "  007 ", "999999999999999"}) {
        for (int Evaluations = 0; Evaluations < 2; ++Evaluations) {
            Forget_Scans();
            double Engine = 0;
            for (int K = 0; K < Evaluations; ++K) Engine = Fast_Evaluate_Numeric(T.F, Text);
            std::shared_ptr<TCompiled_Expression> E = Compile_Expression(T.F, Text, 'N');
            ASSERT_TRUE(E != nullptr) << Text << " after " << Evaluations;
            double X = -1;
            ASSERT_TRUE(Run_Compiled(T.F, *E, X));
            EXPECT_EQ(X, Literal_Evaluate_Numeric(T.F, Text)) << Text;
            if (Evaluations > 0) {
                EXPECT_EQ(X, Engine);
            }
        }
    }
}

// Declarations and removals change what a name finds: the compiled form hands over.
TEST(Differential, Compiled_Expressions_Follow_Kind_Changes)
{
    TTest_Form T;
    T.Run("DIM X, Y$\nX = 4\nY$ = \"a\"\nEND\n");
    for (int Time = 0; Time < 2; ++Time) {  // kept, with the plans, from the second on
        Fast_Evaluate_Numeric(T.F, "X * 2");
        Fast_Evaluate_String(T.F, "Y$ + \"b\"");
    }
    std::shared_ptr<TCompiled_Expression> Number = Compile_Expression(T.F, "X * 2", 'N');
    std::shared_ptr<TCompiled_Expression> Text = Compile_Expression(T.F, "Y$ + \"b\"", 'S');
    ASSERT_TRUE(Number && Text);
    double X = 0;
    std::string S;
    ASSERT_TRUE(Run_Compiled(T.F, *Number, X));
    EXPECT_EQ(X, 8);
    ASSERT_TRUE(Run_Compiled(T.F, *Text, S));
    EXPECT_EQ(S, "ab");
    const int32_t Upper[3] = {2, 0, 0};
    Free_Variable(T.F, Find_Variable(T.F, "X"));
    Declare_Array(T.F, "X", Kind_Real_Array1, Upper);
    Free_Variable(T.F, Find_Variable(T.F, "Y$"));
    EXPECT_FALSE(Run_Compiled(T.F, *Number, X));
    EXPECT_FALSE(Run_Compiled(T.F, *Text, S));
    Free_Variable(T.F, Find_Variable(T.F, "X"));
    Declare_Scalar(T.F, "X", Kind_Integer);
    T.F.Variables.Entries[static_cast<size_t>(Declare_Scalar(T.F, "Y$", Kind_String))].String_Value = "c";
    EXPECT_FALSE(Run_Compiled(T.F, *Number, X));  // an integer now: another plan
    ASSERT_TRUE(Run_Compiled(T.F, *Text, S));     // the same kind again
    EXPECT_EQ(S, "cb");
}

}  // namespace

namespace {

// INT of a quotient skips the rounding of the quotient only far from whole numbers: close to
// one, the 15-digit rounding decides (0.3 / 0.1 is 2.9999999999999996 before it, 3 after).
TEST(Differential, Compiled_Int_Of_Quotient_Near_Whole_Numbers)
{
    TTest_Form T;
    T.Run("DIM A, B\nEND\n");
    std::vector<std::array<double, 2>> All = {
        {0.3, 0.1}, {-0.3, 0.1}, {0.7, 0.1}, {1e20, 3}, {6000, 1000}, {5999, 1000},
        {-5999, 1000}, {1, 3}, {2.9999999999999996, 1}, {123456789012345.6, 1}, {7, -2}};
    // And whole operands of every size, whose quotient is decided in double precision.
    std::mt19937_64 Random(Seed());
    for (int I = 0; I < 20000; ++I) {
        double Scale = std::pow(10.0, static_cast<double>(Random() % 16));
        double A = std::floor(static_cast<double>(Random() % 1000000007) / 1000000007.0 * Scale);
        double B = static_cast<double>(Random() % 2000) - 1000;
        All.push_back({I % 2 ? -A : A, B == 0 ? 3 : B});
    }
    for (const auto& C : All) {
        T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, "A"))].Real_Value = C[0];
        T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, "B"))].Real_Value = C[1];
        double Expected = Literal_Evaluate_Numeric(T.F, "INT(A / B)");
        Fast_Evaluate_Numeric(T.F, "INT(A / B)");
        Fast_Evaluate_Numeric(T.F, "INT(A / B)");  // kept, with the plan, from the second on
        std::shared_ptr<TCompiled_Expression> E = Compile_Expression(T.F, "INT(A / B)", 'N');
        ASSERT_TRUE(E);
        double X = 0;
        ASSERT_TRUE(Run_Compiled(T.F, *E, X)) << C[0] << " / " << C[1];
        EXPECT_EQ(Exact(X), Exact(Expected)) << C[0] << " / " << C[1];
    }
}

// A compiled expression rounds each result starting from the decimal exponent of its last
// one, and runs a chain of sums and differences as one: values of every magnitude and the
// hard ones of the rounding checks, in turn, through the arithmetic, running sums whose
// steps are whole, short or extended, and the number forms of functions, must give the
// literal engine's results.
TEST(Differential, Compiled_Rounding_Follows_Changing_Scales)
{
    TTest_Form T;
    T.Run("DIM A, B\nA = 1.5\nB = 2.5\nEND\n");
    const char* const Texts[] = {"A", "A * B", "A + B", "A - B / 3", "SIN(A) + B", "SQR(ABS(A)) * B",
                                 "EXP(B / 1E3) - A", "LOG(ABS(A) + 1) / B", "0 - A / 1000",
                                 "1 + 2 + A - 0.1 + 7 - B + A", "A - B + 0.5 - 0.25 + B"};
    std::vector<std::shared_ptr<TCompiled_Expression>> Compiled;
    for (const char* Text : Texts) {
        Fast_Evaluate_Numeric(T.F, Text);
        Fast_Evaluate_Numeric(T.F, Text);  // records the plan: a text is kept from its second run
        Compiled.push_back(Compile_Expression(T.F, Text, 'N'));
        ASSERT_TRUE(Compiled.back()) << Text;
    }
    Tableau_Variables& A = T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, "A"))];
    Tableau_Variables& B = T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, "B"))];
    TRounding_Samples Samples(Seed() + 3);
    int Runs = 0;
    for (int I = 0; I < Cases() / 2; ++I) {
        A.Real_Value = static_cast<double>(Samples.Next(I % Rounding_Kind_Count));
        B.Real_Value = static_cast<double>(Samples.Next((I / 3) % Rounding_Kind_Count));
        for (size_t K = 0; K < Compiled.size(); ++K) {
            double X = 0;
            if (!Run_Compiled(T.F, *Compiled[K], X)) continue;
            ++Runs;
            TOutcome Literal = Outcome_Of(T.F, [&] { return Exact(Literal_Evaluate_Numeric(T.F, Texts[K])); });
            ASSERT_TRUE(Literal.Exception.empty() && !Literal.Error && Literal.Result == Exact(X))
                << Texts[K] << " with A = " << Exact(A.Real_Value) << ", B = " << Exact(B.Real_Value)
                << "\ncompiled [" << Exact(X) << "]\nliteral " << Literal;
        }
    }
    EXPECT_GT(Runs, Cases() * 2);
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

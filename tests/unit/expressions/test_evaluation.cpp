// The evaluation entry points over the tokenizer and the reduction passes: precedence,
// context rules of "+" and "-", comparisons, AND/OR/NOT and the failure texts.
#include <gtest/gtest.h>

#include "expressions/expressions.h"
#include "support/test_form.h"

namespace {

// Declares A=2 (real), N%=7, S$="d" and the array R(3) holding 10, 11, 12, 13.
void Declare_Fixture(TTest_Form& T)
{
    // The array R(3) takes indices 0 to 3, so R(4) in the failure texts is one past its end.
    T.Run("DIM A, N%, S$, R(3)\nA=2\nN%=7\nS$=\"d\"\nR(0)=10\nR(1)=11\nR(2)=12\nR(3)=13\nEND");
    // A failed assertion here ends only this helper, not the test that calls it.
    ASSERT_TRUE(T.Platform.Errors.empty());
}

struct Numeric_Case {
    const char* Text;
    const char* Result;  // the single token left, or nullptr when the evaluation fails
};

TEST(Evaluation, Numeric_Precedence_And_Context_Rules)
{
    // Each step rounds to 15 digits, so 1/3*3 gives 0.999999999999999 and 1E15+1 stays 1E15. A
    // minus joins a following number ("-5*2"), but "-A" and "MAX(1,-2)" leave tokens no rule
    // reduces, so they fail.
    const Numeric_Case Cases[] = {
        {"1+2*3", "7"},          {"2+3*4", "14"},        {"(2+3)*4", "20"},
        {"2*(3+4)", "14"},       {"8/4/2", "1"},         {"10-2-3", "5"},
        {"10-2+3", "11"},        {"2*8/4", "4"},         {"1/3", "0.333333333333333"},
        {"1/3*3", "0.999999999999999"}, {"1E15+1", "1E15"}, {" 2+3 ", "5"},
        {"-5*2", "-10"},         {"3*-2", "-6"},         {"7/0.5", "14"},
        {"A+N%", "9"},           {"R(2)+1", "13"},       {"R(1+1)", "12"},
        {"((1+2))", "3"},        {"1.5E+3", "1.5E+3"},     {"0-A", "-2"},
        {"10-(2+3)", "5"},       {"1+2+3+4", "10"},      {"100-10-5-1", "84"},
        {"2+", nullptr},         {"", nullptr},          {"\"ab\"+1", nullptr},
        {"R(99)", nullptr},      {"7/0/2", nullptr},     {"1;2", nullptr},
        {"MAX(1,-2)", nullptr},   {"\"a\"*2", nullptr},  {"-A", nullptr},
    };
    TTest_Form T;
    Declare_Fixture(T);
    for (const Numeric_Case& C : Cases) {
        // The returned number is ignored; the test reads the token list the reduction leaves
        // behind.
        Evaluate_Numeric(T.F, C.Text);
        if (C.Result == nullptr) {
            EXPECT_TRUE(T.F.Expression_Error) << C.Text;
        } else {
            ASSERT_FALSE(T.F.Expression_Error) << C.Text << ": " << T.F.Expression_Error_Text;
            // A successful evaluation must reduce the whole text to exactly one token.
            ASSERT_EQ(T.F.Token_List.size(), 1u) << C.Text;
            EXPECT_EQ(T.F.Token_List[0], C.Result) << C.Text;
        }
    }
}

TEST(Evaluation, Failure_Texts)
{
    TTest_Form T;
    Declare_Fixture(T);
    // A zero divisor followed by another division sets the flag with a message, unlike "1/0*2",
    // which throws.
    Evaluate_Numeric(T.F, "7/0/2");
    EXPECT_EQ(T.F.Expression_Error_Text, "Error when dividing");
    Evaluate_Numeric(T.F, "R(4)");
    EXPECT_EQ(T.F.Expression_Error_Text, "Index overflow");
    Evaluate_Numeric(T.F, "1 & 2");
    EXPECT_EQ(T.F.Expression_Error_Text, "Sequence error, bad character");
    // Leftover tokens raise the flag but keep the previous text.
    Evaluate_Numeric(T.F, "2+");
    EXPECT_TRUE(T.F.Expression_Error);
    EXPECT_EQ(T.F.Expression_Error_Text, "Sequence error, bad character");
    // Language 2 switches the failure texts to French.
    T.F.Error_Language = 2;
    Evaluate_Numeric(T.F, "1/0/1");
    EXPECT_EQ(T.F.Expression_Error_Text, "Erreur pendant la division");
}

TEST(Evaluation, Unreadable_Operands_Escape_As_Exceptions)
{
    TTest_Form T;
    Declare_Fixture(T);
    // These texts throw EConversion_Error instead of setting the error flag, so a caller has to
    // catch them.
    for (const char* Text : {"1/0*2", "\"a\"", "UNDECLARED", "R(1.5)", "2*-(3)"})
        EXPECT_THROW(Evaluate_Numeric(T.F, Text), EConversion_Error) << "text: " << Text;
}

TEST(Evaluation, Strings)
{
    TTest_Form T;
    Declare_Fixture(T);
    EXPECT_EQ(Evaluate_String(T.F, "\"abc\""), "abc");
    EXPECT_EQ(Evaluate_String(T.F, "\"abc\"+S$"), "abcd");
    // A numeric text given to the string entry yields the text of its number.
    EXPECT_EQ(Evaluate_String(T.F, "1+2"), "3");
    EXPECT_EQ(Evaluate_String(T.F, "\"a;b & c\""), "a;b & c");
    Evaluate_String(T.F, "\"ab\"+1");
    EXPECT_TRUE(T.F.Expression_Error);
}

TEST(Evaluation, Logical)
{
    struct Case {
        const char* Text;
        int Result;  // 1 true, 0 false, -1 failure
    };
    // Only = and >< are accepted between texts, so "\"a\" < \"b\"" fails. "1=<1" is read as <=,
    // but "1==1" fails. "A+1>0" joined by AND fails although "A+1=3" alone succeeds. The text "T"
    // reads as true.
    const Case Cases[] = {
        {"1<2", 1},          {"1<2 AND 3<4", 1},     {"1=1 OR 1=2 AND 1=2", 0},
        {"NOT (1=1)", 0},    {"NOT(1=2)", 1},        {"\"abc\" = \"ABC\"", 0},
        {"\"abc\" >< \"abd\"", 1}, {"\"a\" < \"b\"", -1}, {"1+1", -1},
        {"A=2", 1},          {"A+1=3", 1},           {"1=<1", 1},
        {"2=>3", 0},         {"1==1", -1},           {"(1=1) AND (2=2)", 1},
        {"S$=\"d\"", 1},     {"\"T\"", 1},           {"((1=1))", 1},
        {"1=1 AND A+1>0", -1},
    };
    TTest_Form T;
    Declare_Fixture(T);
    for (const Case& C : Cases) {
        bool R = Evaluate_Logical(T.F, C.Text);
        if (C.Result < 0) {
            EXPECT_TRUE(T.F.Expression_Error) << C.Text;
        } else {
            EXPECT_FALSE(T.F.Expression_Error) << C.Text;
            EXPECT_EQ(R, C.Result == 1) << C.Text;
        }
    }
}

TEST(Evaluation, Comma_Separator)
{
    TTest_Form T;
    // Input is still read with a point, while results are written with the comma: 0.5+1 gives
    // "1,5".
    T.F.Decimal_Separator = ',';
    EXPECT_EQ(Evaluate_String(T.F, "1.5*2"), "3");
    EXPECT_EQ(Evaluate_String(T.F, "0.5+1"), "1,5");
    EXPECT_DOUBLE_EQ(Evaluate_Numeric(T.F, "1/4"), 0.25);
}

TEST(Tokenizer, Token_Letters)
{
    struct Case {
        const char* Text;
        const char* Letters;
    };
    // "1.5e3" splits into a number and a name, since only the capital E form is read as a number.
    // The spaced "A < = B" gives two comparison tokens. "2X" gives a number followed by a name.
    const Case Cases[] = {
        {"1+2*3", "N+N*N"},       {"-5*2", "N*N"},        {"3*-2", "N*N"},
        {"1.5e3", "NV"},          {"A<=B", "VCV"},        {"A < = B", "VCCV"},
        {"MAX(1,-2)", "F(N,-N)"}, {"LEFT$(X$,2)", "W(V,N)"}, {"2X", "NV"},
        {"\"a b\"+Z", "T+V"},     {"-A", "NV"},
    };
    TTest_Form T;
    for (const Case& C : Cases) {
        // Both lists are emptied first, so the letters compared belong to this case's text alone.
        T.F.Token_List.clear();
        T.F.Type_String.clear();
        Tokenize_Expression(T.F, C.Text);
        EXPECT_FALSE(T.F.Expression_Error) << C.Text;
        EXPECT_EQ(T.F.Type_String, C.Letters) << C.Text;
    }
}

}  // namespace

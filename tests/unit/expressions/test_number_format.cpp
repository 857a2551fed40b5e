// The 15-digit number format and the number readers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "expressions/expressions.h"
#include "expressions/fifteen_digits.h"
#include "support/rounding_samples.h"
#include "support/test_form.h"

namespace {

struct Format_Case {
    long double Value;
    const char* Point;
    const char* Comma;
};

TEST(Number_Format, General_Fifteen_Digits)
{
    const Format_Case Cases[] = {
        {0, "0", "0"},
        {1, "1", "1"},
        {-2.5L, "-2.5", "-2,5"},
        {0.25L, "0.25", "0,25"},
        {1.0L / 3, "0.333333333333333", "0,333333333333333"},
        {2.0L / 3, "0.666666666666667", "0,666666666666667"},
        {0.0001L, "0.0001", "0,0001"},
        {0.00001L, "1E-5", "1E-5"},
        {0.000015L, "1.5E-5", "1,5E-5"},
        {123456789012345.0L, "123456789012345", "123456789012345"},
        {999999999999999.0L, "999999999999999", "999999999999999"},
        {1e15L, "1E15", "1E15"},
        {1e15L + 1, "1E15", "1E15"},
        {1234567890123456.0L, "1.23456789012346E15", "1,23456789012346E15"},
        {1e20L, "1E20", "1E20"},
        {-1e-20L, "-1E-20", "-1E-20"},
        {0.999999999999999L, "0.999999999999999", "0,999999999999999"},
        {0.9999999999999999L, "1", "1"},
        {6.283185307179586L, "6.28318530717959", "6,28318530717959"},
        {100, "100", "100"},
        {std::numeric_limits<long double>::infinity(), "INF", "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF", "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN", "NAN"},
    };
    TTest_Form T;
    for (const Format_Case& C : Cases) {
        T.F.Decimal_Separator = '.';
        EXPECT_EQ(Format_Number(T.F, C.Value), C.Point) << static_cast<double>(C.Value);
        T.F.Decimal_Separator = ',';
        EXPECT_EQ(Format_Number(T.F, C.Value), C.Comma) << static_cast<double>(C.Value);
    }
}

TEST(Number_Reader, Accepts_Only_The_Number_Grammar)
{
    struct Case {
        const char* Text;
        bool Ok;
        long double Value;
    };
    const Case Cases[] = {
        {"12", true, 12},      {" -3.5 ", true, -3.5L}, {"+4", true, 4},
        {"1.5E3", true, 1500}, {"1.5e-3", true, 0.0015L}, {"2E+2", true, 200},
        {".5", true, 0.5L},    {"5.", true, 5},
        {"", false, 0},        {"-", false, 0},         {"1.2.3", false, 0},
        {"INF", false, 0},     {"NAN", false, 0},       {"1E", false, 0},
        {"abc", false, 0},     {"1,5", false, 0},       {"1 2", false, 0},
        {"1E99999", false, 0}, {"1E-99999", true, 0},
        {"0E1501", true, 0},   {"-0E-99999", true, 0},  {"0.000E+40", true, 0},
    };
    TTest_Form T;
    for (const Case& C : Cases) {
        long double V = -1;
        EXPECT_EQ(Try_Read_Number(T.F, C.Text, V), C.Ok) << C.Text;
        if (C.Ok) {
            EXPECT_EQ(V, C.Value) << C.Text;
        }
    }
    EXPECT_THROW(Read_Number(T.F, "INF"), EConversion_Error);
    T.F.Decimal_Separator = ',';
    long double V;
    EXPECT_TRUE(Try_Read_Number(T.F, "1,5", V));
    EXPECT_EQ(V, 1.5L);
    EXPECT_FALSE(Try_Read_Number(T.F, "1.5", V));
}

TEST(Number_Reader, Strict_Integers)
{
    EXPECT_EQ(Read_Strict_Integer("42"), 42);
    EXPECT_EQ(Read_Strict_Integer("-2147483648"), INT32_MIN);
    EXPECT_EQ(Read_Strict_Integer("$FF"), 255);
    EXPECT_EQ(Read_Strict_Integer("$FFFFFFFF"), -1);
    EXPECT_EQ(Read_Strict_Integer("0x10"), 16);
    for (const char* Bad : {"2.5", "1E3", "", "2147483648", "$", "12a", "$1FFFFFFFF"})
        EXPECT_THROW(Read_Strict_Integer(Bad), EConversion_Error) << Bad;
}

}  // namespace

namespace {

// The fast conversions must agree with the library ones everywhere: random values over the
// whole range, values near the halfway points of 15-digit rounding and near powers of ten,
// and random decimal texts.
TEST(Number_Format, Fast_Paths_Agree_With_The_Library)
{
    TTest_Form T;
    std::mt19937_64 Random(20261212);
    std::uniform_real_distribution<double> Unit(0.0, 1.0);
    auto Check_Value = [&](long double V) {
        ASSERT_EQ(Format_Number(T.F, V), Format_Number_Reference(T.F, V)) << static_cast<double>(V);
        ASSERT_EQ(Format_Number(T.F, -V), Format_Number_Reference(T.F, -V)) << static_cast<double>(V);
    };
    for (int I = 0; I < 100000; ++I) {
        int Exponent = static_cast<int>(Random() % 80) - 40;
        Check_Value(static_cast<long double>(Unit(Random)) * std::pow(10.0L, Exponent));
        // 15 digits and a half, nudged a few units of the last place either way.
        uint64_t Digits = 100000000000000ull + Random() % 900000000000000ull;
        long double Half = (static_cast<long double>(Digits) + 0.5L) * std::pow(10.0L, Exponent - 14);
        Check_Value(Half);
        Check_Value(std::nextafter(Half, 0.0L));
        Check_Value(std::nextafter(Half, 1e300L));
        Check_Value(std::pow(10.0L, Exponent) * (1 + (static_cast<long double>(Random() % 5) - 2) * 1e-18L));
        Check_Value(1.0L / static_cast<long double>(1 + Random() % 100000));
    }
    for (int I = 0; I < 100000; ++I) {
        std::string Text = std::to_string(Random() % 100000000000ull);
        size_t Point = Random() % (Text.size() + 1);
        if (Point < Text.size()) Text.insert(Point, ".");
        if (Random() % 3 == 0) Text += "E" + std::to_string(static_cast<int>(Random() % 60) - 30);
        long double Fast = 0, Reference = 0;
        ASSERT_TRUE(Try_Read_Number(T.F, Text, Fast)) << Text;
        ASSERT_TRUE(Try_Read_Number_Reference(T.F, Text, Reference)) << Text;
        ASSERT_EQ(Fast, Reference) << Text;
    }
}

}  // namespace

namespace {

TEST(Number_Format, Canonical_Number_Is_The_Text_Round_Trip)
{
    TTest_Form T;
    std::mt19937_64 Random(77);
    std::uniform_real_distribution<double> Unit(0.0, 1.0);
    for (int I = 0; I < 100000; ++I) {
        int Exponent = static_cast<int>(Random() % 90) - 45;
        long double V = static_cast<long double>(Unit(Random)) * std::pow(10.0L, Exponent);
        if (I % 3 == 0) V = std::floor(V * 1000) / 7;
        // Binary fractions (k / 2^j) on both sides of 15 significant decimal digits.
        if (I % 3 == 1) V = std::ldexp(std::floor(V * 1000), -static_cast<int>(Random() % 24));
        long double Back;
        ASSERT_TRUE(Try_Read_Number_Reference(T.F, Format_Number_Reference(T.F, V), Back));
        ASSERT_EQ(Canonical_Number(V), Back) << static_cast<double>(V);
        ASSERT_EQ(Canonical_Number(-V), -Back) << static_cast<double>(V);
    }
}

}  // namespace

namespace {

// A text below the least normal number reads back as 0 (the reader's range error), and so
// must the canonical value of a number that small, whatever its sign.
TEST(Number_Format, Canonical_Number_Below_The_Least_Normal_Is_Zero)
{
    TTest_Form T;
    const long double Least_Normal = std::numeric_limits<long double>::min();
    const long double Tiny[] = {std::numeric_limits<long double>::denorm_min(), 1e-4940L, Least_Normal / 3,
                                Least_Normal};  // whose text, 3.36210314311209E-4932, is just below it
    for (long double V : Tiny) {
        for (long double Signed : {V, -V}) {
            long double Back = -1;
            ASSERT_TRUE(Try_Read_Number(T.F, Format_Number(T.F, Signed), Back));
            EXPECT_EQ(Back, 0);
            EXPECT_EQ(Canonical_Number(Signed), 0) << Format_Number(T.F, Signed);
            EXPECT_FALSE(std::signbit(Canonical_Number(Signed))) << Format_Number(T.F, Signed);
        }
    }
    // Just above, the text reads back as a normal number.
    long double Above = 3.3621031431121e-4932L;
    EXPECT_EQ(Format_Number(T.F, Above), "3.3621031431121E-4932");
    EXPECT_EQ(Canonical_Number(-Above), -Read_Number(T.F, "3.3621031431121E-4932"));
    EXPECT_GE(Canonical_Number(Above), Least_Normal);
}

}  // namespace

namespace {

// Format_Number and Canonical_Fraction against the library conversions on over a million
// values of the kinds that are hard to round, with both separators. bench/rounding/
// check_rounding runs the same check on as many values as it is told.
TEST(Number_Format, Rounding_Agrees_With_The_Library_On_Hard_Values)
{
    TTest_Form T;
    TRounding_Samples Samples(20261213);
    for (int Kind = 0; Kind < Rounding_Kind_Count; ++Kind) {
        SCOPED_TRACE(Rounding_Kinds[Kind].Name);
        int Failures = 0;
        for (int I = 0; I < Rounding_Kinds[Kind].Test_Count && Failures < 5; ++I) {
            T.F.Decimal_Separator = I % 2 ? ',' : '.';
            std::string Difference = Rounding_Disagreement(T.F, Samples.Next(Kind));
            if (!Difference.empty()) {
                ++Failures;
                ADD_FAILURE() << Difference;
            }
        }
    }
}

// Every edge where the rounding changes its decimal exponent or its method: the powers of two
// around the quick scaling's range and the powers of ten, and the halves below them, within
// a few units of the last place; far from 1 a sample of them, and all of them at both ends of
// the range.
TEST(Number_Format, Rounding_Agrees_With_The_Library_At_Every_Edge)
{
    TTest_Form T;
    std::vector<long double> Edges;
    for (int B = -150; B <= 150; ++B) Edges.push_back(std::ldexp(1.0L, B));
    for (int B = -16445; B <= 16383; B += 97) Edges.push_back(std::ldexp(1.0L, B));
    std::vector<int> Exponents;
    for (int E = -360; E <= 360; ++E) Exponents.push_back(E);
    for (int E = -4951; E <= 4932; E += E < -4920 || E > 4920 ? 1 : 53) Exponents.push_back(E);
    for (int E : Exponents) {
        Edges.push_back(Read_By_Library("1e" + std::to_string(E)));
        Edges.push_back(Read_By_Library("9999999999999995e" + std::to_string(E - 16)));
        Edges.push_back(Read_By_Library("1000000000000005e" + std::to_string(E - 15)));
    }
    Edges.push_back(std::numeric_limits<long double>::min());
    Edges.push_back(std::numeric_limits<long double>::max());
    const long double Infinity = std::numeric_limits<long double>::infinity();
    for (long double Edge : Edges) {
        long double Down = Edge, Up = Edge;
        for (int Step = 0; Step <= 4; ++Step) {
            for (long double V : {Down, Up, -Down, -Up}) {
                if (!std::isfinite(V)) continue;  // beyond the greatest
                std::string Difference = Rounding_Disagreement(T.F, V);
                ASSERT_TRUE(Difference.empty()) << Difference;
            }
            Down = std::nextafter(Down, 0.0L);
            Up = std::nextafter(Up, Infinity);
        }
    }
}

// The exact reading of a decimal beyond the exact powers of a long double against the library
// reader: digits of few bits (a small odd number times a power of two, whose products with
// the powers come nearest to the halves between two long doubles) at 10^-60..10^60, and
// random digits at every exponent of a normal result (15 digits times 10^-4945..10^4917).
TEST(Number_Format, Exact_Decimal_Is_The_Library_Reader)
{
    std::mt19937_64 Random(4951);
    int Decided = 0, Undecided = 0;
    auto Check = [&](uint64_t Digits, int Power) {
        long double Exact;
        if (!Exact_Decimal(Digits, Power, Exact)) {
            ++Undecided;
            return;
        }
        ++Decided;
        long double Library = Read_By_Library(std::to_string(Digits) + "e" + std::to_string(Power));
        ASSERT_TRUE(Same_Bits(Exact, Library)) << Digits << "e" << Power << ": " << Hex_Text(Exact)
                                               << ", the library " << Hex_Text(Library);
    };
    for (int Power = -60; Power <= 60; ++Power)
        for (uint64_t Odd = 1; Odd < 64; Odd += 2)
            for (uint64_t Digits = Odd; Digits < 1000000000000000ull; Digits <<= 1) Check(Digits, Power);
    for (int I = 0; I < 200000; ++I)
        Check(100000000000000ull + Random() % 900000000000000ull, static_cast<int>(Random() % 9863) - 4945);
    EXPECT_EQ(Undecided, 0);
    EXPECT_GT(Decided, 300000);
}

}  // namespace

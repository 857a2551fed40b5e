// The 15-digit number format and the number readers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "expressions/expressions.h"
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

// The mathematical functions through the evaluator: results in the number format, the
// angle unit, domain failures and their messages, non-finite inputs and RND.
#include <gtest/gtest.h>

#include "expressions/expressions.h"
#include "support/function_case.h"
#include "support/test_form.h"

namespace {

using Case = TFunction_Case;

TEST(Math_Functions, One_Argument)
{
    const Case Cases[] = {
        {"INT(2.7)", "2", nullptr},
        {"INT(-2.5)", "-3", nullptr},
        {"INT(-2)", "-2", nullptr},
        {"FRAC(-2.5)", "-0.5", nullptr},
        {"FRAC(2.75)", "0.75", nullptr},
        {"ABS(-3.5)", "3.5", nullptr},
        {"SGN(-0.1)", "-1", nullptr},
        {"SGN(0)", "0", nullptr},
        {"SGN(7)", "1", nullptr},
        {"SIN(0)", "0", nullptr},
        {"COS(0)", "1", nullptr},
        {"TAN(0)", "0", nullptr},
        {"ATN(1)", "0.785398163397448", nullptr},
        {"ASIN(1)", "1.5707963267949", nullptr},
        {"ACOS(1)", "0", nullptr},
        {"HCOS(0)", "1", nullptr},
        {"HSIN(0)", "0", nullptr},
        {"HTAN(0)", "0", nullptr},
        {"EXP(0)", "1", nullptr},
        {"EXP(1)", "2.71828182845905", nullptr},
        {"LOG(1)", "0", nullptr},
        {"LOG10(1000)", "3", nullptr},
        {"LOG2(8)", "3", nullptr},
        {"SQR(0)", "0", nullptr},
        {"SQR(16)", "4", nullptr},
        {"EVEN(4)", "1", nullptr},
        {"EVEN(-3)", "0", nullptr},
        {"ODD(-3)", "1", nullptr},
        {"ODD(0)", "0", nullptr},
        {"WRAP_VALUE(370)", "10", nullptr},
        {"WRAP_VALUE(-10)", "350", nullptr},
        {"WRAP_VALUE(-360)", "0", nullptr},
        {"WRAP_VALUE(720.5)", "0.5", nullptr},
        {"DEGREE_TO_RADIAN(180)", "3.14159265358979", nullptr},
        {"RADIAN_TO_DEGREE(1)", "57.2957795130823", nullptr},
        {"ADR(5)", "5", nullptr},
        {"SQR(4)+INT(1.5)", "3", nullptr},
    };
    TTest_Form T;
    for (const Case& C : Cases)
        Check(T, C);
}

TEST(Math_Functions, Domain_Failures)
{
    const Case Cases[] = {
        {"LOG(0)", nullptr, "LOG(number<=0) is not possible"},
        {"LOG(-1)", nullptr, "LOG(number<=0) is not possible"},
        {"LOG10(0)", nullptr, "LOG10(number<=0) is not possible"},
        {"LOG2(-8)", nullptr, "LOG2(number<=0) is not possible"},
        {"SQR(-1)", nullptr, "Function call with negative or zero value"},
        {"ACOS(1.0001)", nullptr, "Number not between -1 and 1"},
        {"ASIN(-2)", nullptr, "Number not between -1 and 1"},
        {"EVEN(2.5)", nullptr, "Error in function"},
        {"ODD(1E3)", nullptr, "Error in function"},
        {"RND(0)", nullptr, "Function call with negative or zero value"},
        {"RND(-1)", nullptr, "Function call with negative or zero value"},
        // A literal beyond double range reads as infinity: no finite draw is below it.
        {"RND(1E400)", nullptr, "Error in function"},
    };
    TTest_Form T;
    for (const Case& C : Cases)
        Check(T, C);
    T.F.Error_Language = 2;
    Check(T, {"LOG(0)", nullptr, "LOG(nombre<=0) n'est pas possible"});
    Check(T,
          {"SQR(-1)", nullptr, "Appel interdit d'une fonction avec valeur n\xE9gative ou nulle"});
}

// Results that leave the double range become INF or NAN tokens, never a crash.
TEST(Math_Functions, Non_Finite_Results)
{
    const Case Cases[] = {
        {"EXP(1000)", "INF", nullptr},     {"HCOS(1E400)", "INF", nullptr},
        {"SIN(1E400)", "NAN", nullptr},    {"WRAP_VALUE(1E400)", "NAN", nullptr},
        {"INT(1E400)", "INF", nullptr},    {"MOD(7,0)", "NAN", nullptr},
        {"POWER(-8,0.5)", "NAN", nullptr}, {"BIN_AND(1E400,7)", "0", nullptr},
        {"LOG(1E400)", "INF", nullptr},
    };
    TTest_Form T;
    for (const Case& C : Cases)
        Check(T, C);
    // An INF token as argument is unreadable, as for every other operator.
    EXPECT_THROW(Evaluate_String(T.F, "SQR(1/0)"), EConversion_Error);
}

TEST(Math_Functions, Several_Arguments)
{
    const Case Cases[] = {
        {"MOD(7,3)", "1", nullptr},
        {"MOD(-7,3)", "-1", nullptr},
        {"MOD(7.5,2)", "1.5", nullptr},
        {"MOD(7,0-3)", "1", nullptr},
        {"MAX(1,0-2)", "1", nullptr},
        {"MIN(1,0-2)", "-2", nullptr},
        {"POWER(2,10)", "1024", nullptr},
        {"POWER(4,0.5)", "2", nullptr},
        {"BIN_XOR(5,3)", "6", nullptr},
        {"BIN_AND(12,10)", "8", nullptr},
        {"BIN_OR(12,10)", "14", nullptr},
        {"BIN_AND(2.5,3)", "2", nullptr},
        {"BIN_AND(-1,255)", "255", nullptr},
        {"BIN_OR(0-1,0)", "-1", nullptr},
        {"CURVE_VALUE(10,2,1)", "4", nullptr},
        {"CURVE_ANGLE(0,8,2)", "4", nullptr},
        {"MAX(1,-2)", nullptr, ""}, // "-" after "," is an operator: nothing reduces
    };
    TTest_Form T;
    for (const Case& C : Cases)
        Check(T, C);
}

TEST(Math_Functions, Angle_Unit)
{
    const Case Cases[] = {
        {"SIN(90)", "1", nullptr},
        {"COS(180)", "-1", nullptr},
        {"TAN(45)", "1", nullptr},
        {"ASIN(1)", "90", nullptr},
        {"ACOS(0)", "90", nullptr},
        {"ATN(1)", "45", nullptr},
        // The conversions and hyperbolic functions ignore the unit.
        {"DEGREE_TO_RADIAN(180)", "3.14159265358979", nullptr},
        {"HCOS(0)", "1", nullptr},
    };
    TTest_Form T;
    T.Run("DEGREES\nEND");
    ASSERT_TRUE(T.F.Degrees);
    for (const Case& C : Cases)
        Check(T, C);
    T.Run("END");
    Check(T, {"ASIN(1)", "1.5707963267949", nullptr});
}

// RND(x) is a real in 0 <= r < x, the absolute value of a normal draw centred on x / 2:
// more draws fall below x / 2 than above.
TEST(Math_Functions, Rnd_Distribution)
{
    TTest_Form T;
    T.F.Random.seed(12345);
    int Below = 0, Above = 0, Whole = 0;
    for (int I = 0; I < 2000; ++I) {
        double R = Evaluate_Numeric(T.F, "RND(10)");
        ASSERT_FALSE(T.F.Expression_Error);
        ASSERT_GE(R, 0.0);
        ASSERT_LT(R, 10.0);
        (R < 5 ? Below : Above) += 1;
        if (R == static_cast<int>(R)) ++Whole;
    }
    EXPECT_GT(Below, Above + 200); // expected about 1200 against 800
    EXPECT_LT(Whole, 5);
    // Tiny and huge finite limits still end.
    EXPECT_LT(Evaluate_Numeric(T.F, "RND(1E-300)"), 1E-300);
    EXPECT_FALSE(T.F.Expression_Error);
    EXPECT_LT(Evaluate_Numeric(T.F, "RND(1E300)"), 1E300);
    EXPECT_FALSE(T.F.Expression_Error);
}

} // namespace

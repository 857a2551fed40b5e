// The mathematical functions: one-argument functions with the angle unit, two- and
// three-argument arithmetic, bit operations and the random generator.
#include <cmath>
#include <random>

#include "expressions/function_support.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

constexpr double Degrees_Per_Radian = 57.295779513082320873;

double Angle_In(const TForm1& F, double X)
{
    return F.Degrees ? X / Degrees_Per_Radian : X;
}
double Angle_Out(const TForm1& F, double X)
{
    return F.Degrees ? X * Degrees_Per_Radian : X;
}

// --- One argument, no failure ---
double Abs(const TForm1&, double X)
{
    return std::fabs(X);
}
double Atn(const TForm1& F, double X)
{
    return Angle_Out(F, std::atan(X));
}
double Cos(const TForm1& F, double X)
{
    return std::cos(Angle_In(F, X));
}
double Sin(const TForm1& F, double X)
{
    return std::sin(Angle_In(F, X));
}
double Tan(const TForm1& F, double X)
{
    return std::tan(Angle_In(F, X));
}
double Hcos(const TForm1&, double X)
{
    return std::cosh(X);
}
double Hsin(const TForm1&, double X)
{
    return std::sinh(X);
}
double Htan(const TForm1&, double X)
{
    return std::tanh(X);
}
double Exp(const TForm1&, double X)
{
    return std::exp(X);
}
double Int(const TForm1&, double X)
{
    return std::floor(X);
}
double Frac(const TForm1&, double X)
{
    return X - std::trunc(X);
}
double Sgn(const TForm1&, double X)
{
    return X > 0 ? 1.0 : X < 0 ? -1.0 : 0.0;
}
double To_Radian(const TForm1&, double X)
{
    return X / Degrees_Per_Radian;
}
double To_Degree(const TForm1&, double X)
{
    return X * Degrees_Per_Radian;
}

// x - 360 * trunc(x / 360), folded into 0 <= r < 360. fmod gives that remainder exactly,
// where the quotient form loses every digit for large x.
double Wrap_Value(const TForm1&, double X)
{
    double R = std::fmod(X, 360.0);
    if (R < 0) R += 360.0;
    if (R >= 360.0) R = 0.0; // a tiny negative remainder rounds up to 360
    return R;
}

template <double (*Op)(const TForm1&, double)> bool Unary(TForm1& F, const TArgs& A, std::string& R)
{
    Put_Number(F, R, Op(F, Number_Arg(F, A[0])));
    return true;
}
template <double (*Op)(const TForm1&, double)> bool Unary_Number(const TForm1& F, double X, double& R) noexcept
{
    R = Op(F, X);
    return true;
}

// --- One argument, with a domain ---
template <bool Is_Cosine> bool Arc(TForm1& F, const TArgs& A, std::string& R)
{
    double X = Number_Arg(F, A[0]);
    if (!(X >= -1.0 && X <= 1.0)) {
        Set_Expression_Error(F, "Number not between -1 and 1", "Nombre non compris entre -1 et 1");
        return false;
    }
    Put_Number(F, R, Angle_Out(F, Is_Cosine ? std::acos(X) : std::asin(X)));
    return true;
}
template <bool Is_Cosine> bool Arc_Number(const TForm1& F, double X, double& R) noexcept
{
    if (!(X >= -1.0 && X <= 1.0)) return false;
    R = Angle_Out(F, Is_Cosine ? std::acos(X) : std::asin(X));
    return true;
}

// Base 0 is e; the message names the function that was called.
template <int Base> bool Logarithm(TForm1& F, const TArgs& A, std::string& R)
{
    double X = Number_Arg(F, A[0]);
    if (!(X > 0)) {
        if (Base == 10)
            Set_Expression_Error(F, "LOG10(number<=0) is not possible",
                                 "LOG10(nombre<=0) n'est pas possible");
        else if (Base == 2)
            Set_Expression_Error(F, "LOG2(number<=0) is not possible",
                                 "LOG2(nombre<=0) n'est pas possible");
        else
            Set_Expression_Error(F, "LOG(number<=0) is not possible",
                                 "LOG(nombre<=0) n'est pas possible");
        return false;
    }
    Put_Number(F, R, Base == 10 ? std::log10(X) : Base == 2 ? std::log2(X) : std::log(X));
    return true;
}
template <int Base> bool Logarithm_Number(const TForm1&, double X, double& R) noexcept
{
    if (!(X > 0)) return false;
    R = Base == 10 ? std::log10(X) : Base == 2 ? std::log2(X) : std::log(X);
    return true;
}

bool Sqr(TForm1& F, const TArgs& A, std::string& R)
{
    double X = Number_Arg(F, A[0]);
    if (X < 0) return Fail_Not_Positive(F); // the message is shared; 0 itself is accepted
    Put_Number(F, R, std::sqrt(X));
    return true;
}
bool Sqr_Number(const TForm1&, double X, double& R) noexcept
{
    if (X < 0) return false;
    R = std::sqrt(X);
    return true;
}

// EVEN and ODD take a strict integer: 2.5 is a failure of the function, not a conversion
// exception.
template <bool Want_Odd> bool Parity(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    try {
        N = Read_Strict_Integer(A[0]);
    } catch (const EConversion_Error&) {
        return Fail_In_Function(F);
    }
    Put_Integer(R, ((N % 2 != 0) == Want_Odd) ? 1 : 0);
    return true;
}
template <bool Want_Odd> bool Parity_Direct(const TForm1&, const TDirect_Value* A, long double& N, std::string&)
{
    if (!A[0].Strict_Ok) return false;
    N = ((A[0].Strict % 2 != 0) == Want_Odd) ? 1 : 0;
    return true;
}

// The absolute value of a normal draw with mean x / 2 and deviation x, drawn again until it
// is below x: reals in 0 <= r < x, denser below x / 2.
bool Rnd(TForm1& F, const TArgs& A, std::string& R)
{
    double X = Number_Arg(F, A[0]);
    if (!(X > 0)) return Fail_Not_Positive(F);
    if (!std::isfinite(X)) return Fail_In_Function(F); // no draw is ever below infinity
    std::normal_distribution<double> Normal(X / 2, X);
    double Value;
    do {
        Value = std::fabs(Normal(F.Random));
    } while (!(Value < X));
    Put_Number(F, R, Value);
    return true;
}

// The tokenizer has already put the storage address in place of the variable; it is an
// integer of up to 64 bits, so it is passed on as written and not reformatted.
bool Adr(TForm1&, const TArgs& A, std::string& R)
{
    R = A[0];
    return true;
}

// --- Two and three arguments ---
double Max(double A, double B)
{
    return A > B ? A : B;
}
double Min(double A, double B)
{
    return A < B ? A : B;
}
// a - b * trunc(a / b), with the sign of a; fmod is that remainder without rounding.
double Mod(double A, double B)
{
    return std::fmod(A, B);
}
double Power(double A, double B)
{
    return std::pow(A, B);
}
double Bin_And(double A, double B)
{
    return Round_To_Int32(A) & Round_To_Int32(B);
}
double Bin_Or(double A, double B)
{
    return Round_To_Int32(A) | Round_To_Int32(B);
}
double Bin_Xor(double A, double B)
{
    return Round_To_Int32(A) ^ Round_To_Int32(B);
}

template <double (*Op)(double, double)> bool Binary(TForm1& F, const TArgs& A, std::string& R)
{
    Put_Number(F, R, Op(Number_Arg(F, A[0]), Number_Arg(F, A[1])));
    return true;
}
template <double (*Op)(double, double)>
bool Binary_Direct(const TForm1&, const TDirect_Value* A, long double& N, std::string&)
{
    N = Op(Direct_Number(A[0]), Direct_Number(A[1]));
    return true;
}

// CURVE_VALUE and CURVE_ANGLE: one step of a quarter from b toward a, scaled by c.
bool Curve(TForm1& F, const TArgs& A, std::string& R)
{
    double To = Number_Arg(F, A[0]), From = Number_Arg(F, A[1]), Scale = Number_Arg(F, A[2]);
    Put_Number(F, R, From + (To - From) * Scale / 4);
    return true;
}
bool Curve_Direct(const TForm1&, const TDirect_Value* A, long double& N, std::string&)
{
    double To = Direct_Number(A[0]), From = Direct_Number(A[1]), Scale = Direct_Number(A[2]);
    N = From + (To - From) * Scale / 4;
    return true;
}

} // namespace

const std::vector<TFunction_Entry>& Math_Functions()
{
    static const std::vector<TFunction_Entry> Rows = {
        {'F', "ABS", "N", 'N', Unary<Abs>, Direct_Through_Number<Unary_Number<Abs>>, Unary_Number<Abs>},
        {'F', "ACOS", "N", 'N', Arc<true>, Direct_Through_Number<Arc_Number<true>>, Arc_Number<true>},
        {'F', "ASIN", "N", 'N', Arc<false>, Direct_Through_Number<Arc_Number<false>>, Arc_Number<false>},
        {'F', "ATN", "N", 'N', Unary<Atn>, Direct_Through_Number<Unary_Number<Atn>>, Unary_Number<Atn>},
        {'F', "COS", "N", 'N', Unary<Cos>, Direct_Through_Number<Unary_Number<Cos>>, Unary_Number<Cos>},
        {'F', "SIN", "N", 'N', Unary<Sin>, Direct_Through_Number<Unary_Number<Sin>>, Unary_Number<Sin>},
        {'F', "TAN", "N", 'N', Unary<Tan>, Direct_Through_Number<Unary_Number<Tan>>, Unary_Number<Tan>},
        {'F', "HCOS", "N", 'N', Unary<Hcos>, Direct_Through_Number<Unary_Number<Hcos>>, Unary_Number<Hcos>},
        {'F', "HSIN", "N", 'N', Unary<Hsin>, Direct_Through_Number<Unary_Number<Hsin>>, Unary_Number<Hsin>},
        {'F', "HTAN", "N", 'N', Unary<Htan>, Direct_Through_Number<Unary_Number<Htan>>, Unary_Number<Htan>},
        {'F', "EXP", "N", 'N', Unary<Exp>, Direct_Through_Number<Unary_Number<Exp>>, Unary_Number<Exp>},
        {'F', "LOG", "N", 'N', Logarithm<0>, Direct_Through_Number<Logarithm_Number<0>>, Logarithm_Number<0>},
        {'F', "LOG10", "N", 'N', Logarithm<10>, Direct_Through_Number<Logarithm_Number<10>>, Logarithm_Number<10>},
        {'F', "LOG2", "N", 'N', Logarithm<2>, Direct_Through_Number<Logarithm_Number<2>>, Logarithm_Number<2>},
        {'F', "SQR", "N", 'N', Sqr, Direct_Through_Number<Sqr_Number>, Sqr_Number},
        {'F', "INT", "N", 'N', Unary<Int>, Direct_Through_Number<Unary_Number<Int>>, Unary_Number<Int>},
        {'F', "FRAC", "N", 'N', Unary<Frac>, Direct_Through_Number<Unary_Number<Frac>>, Unary_Number<Frac>},
        {'F', "SGN", "N", 'N', Unary<Sgn>, Direct_Through_Number<Unary_Number<Sgn>>, Unary_Number<Sgn>},
        {'F', "EVEN", "N", 'N', Parity<false>, Parity_Direct<false>},
        {'F', "ODD", "N", 'N', Parity<true>, Parity_Direct<true>},
        {'F', "DEGREE_TO_RADIAN", "N", 'N', Unary<To_Radian>, Direct_Through_Number<Unary_Number<To_Radian>>, Unary_Number<To_Radian>},
        {'F', "RADIAN_TO_DEGREE", "N", 'N', Unary<To_Degree>, Direct_Through_Number<Unary_Number<To_Degree>>, Unary_Number<To_Degree>},
        {'F', "WRAP_VALUE", "N", 'N', Unary<Wrap_Value>, Direct_Through_Number<Unary_Number<Wrap_Value>>, Unary_Number<Wrap_Value>},
        {'F', "RND", "N", 'N', Rnd},
        {'F', "ADR", "N", 'N', Adr},
        {'F', "MAX", "NN", 'N', Binary<Max>, Binary_Direct<Max>},
        {'F', "MIN", "NN", 'N', Binary<Min>, Binary_Direct<Min>},
        {'F', "MOD", "NN", 'N', Binary<Mod>, Binary_Direct<Mod>},
        {'F', "POWER", "NN", 'N', Binary<Power>, Binary_Direct<Power>},
        {'F', "BIN_AND", "NN", 'N', Binary<Bin_And>, Binary_Direct<Bin_And>},
        {'F', "BIN_OR", "NN", 'N', Binary<Bin_Or>, Binary_Direct<Bin_Or>},
        {'F', "BIN_XOR", "NN", 'N', Binary<Bin_Xor>, Binary_Direct<Bin_Xor>},
        {'F', "CURVE_VALUE", "NNN", 'N', Curve, Curve_Direct},
        {'F', "CURVE_ANGLE", "NNN", 'N', Curve, Curve_Direct},
    };
    return Rows;
}

// The 15-digit rounding inside expressions/: the quick scaling in long double that
// Canonical_Fraction and Format_Number share (inline here, so that the compiled expressions
// round without a call), and the exact rounding by integer arithmetic that settles what the
// quick one cannot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// 10^N for -42 <= N <= 56, each the nearest long double to it: exact for 0 <= N <= 27
// (5^27 < 2^64), within half a unit of the last place otherwise.
inline constexpr long double Powers_Of_Ten[] = {
    1e-42L, 1e-41L, 1e-40L, 1e-39L, 1e-38L, 1e-37L, 1e-36L, 1e-35L, 1e-34L, 1e-33L, 1e-32L, 1e-31L,
    1e-30L, 1e-29L, 1e-28L, 1e-27L, 1e-26L, 1e-25L, 1e-24L, 1e-23L, 1e-22L, 1e-21L, 1e-20L, 1e-19L,
    1e-18L, 1e-17L, 1e-16L, 1e-15L, 1e-14L, 1e-13L, 1e-12L, 1e-11L, 1e-10L, 1e-9L, 1e-8L, 1e-7L,
    1e-6L, 1e-5L, 1e-4L, 1e-3L, 1e-2L, 1e-1L, 1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L,
    1e9L, 1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L, 1e32L, 1e33L, 1e34L,
    1e35L, 1e36L, 1e37L, 1e38L, 1e39L, 1e40L, 1e41L, 1e42L, 1e43L, 1e44L, 1e45L, 1e46L, 1e47L,
    1e48L, 1e49L, 1e50L, 1e51L, 1e52L, 1e53L, 1e54L, 1e55L, 1e56L};
static_assert(std::size(Powers_Of_Ten) == 99);

// The same powers as two doubles each, whose sum is exactly the long double: loading an
// 80-bit number costs several times as much as loading two doubles and adding them.
struct TPower_Of_Ten_Halves {
    double High, Low;
};
struct TPowers_Of_Ten_Halves {
    TPower_Of_Ten_Halves Halves[std::size(Powers_Of_Ten)];
};
inline constexpr TPowers_Of_Ten_Halves Split_Powers_Of_Ten()
{
    TPowers_Of_Ten_Halves Split{};
    for (size_t N = 0; N < std::size(Powers_Of_Ten); ++N) {
        // High is the power to 53 bits; the rest, at most 11 bits, is a double exactly.
        Split.Halves[N].High = static_cast<double>(Powers_Of_Ten[N]);
        Split.Halves[N].Low = static_cast<double>(Powers_Of_Ten[N] - Split.Halves[N].High);
    }
    return Split;
}
inline constexpr TPowers_Of_Ten_Halves Powers_Of_Ten_Halves = Split_Powers_Of_Ten();
static_assert([] {
    for (size_t N = 0; N < std::size(Powers_Of_Ten); ++N)
        if (static_cast<long double>(Powers_Of_Ten_Halves.Halves[N].High) + Powers_Of_Ten_Halves.Halves[N].Low !=
            Powers_Of_Ten[N])
            return false;
    return true;
}());

inline long double Power_Of_Ten(int N)
{
    const TPower_Of_Ten_Halves& P = Powers_Of_Ten_Halves.Halves[N + 42];
    return static_cast<long double>(P.High) + P.Low;
}

// The scales K (14 minus the decimal exponent) whose power 10^|K| is exact: Digits * 10^-K
// is one correctly rounded operation.
constexpr int Exact_Scale_Limit = 27;

// The scale K of X (finite, positive) when -27 <= K <= 56: 10^14 <= X * 10^K < 10^15, or a
// unit of its last place beyond either end. False for any other X.
inline bool Quick_Scale(long double X, int& K)
{
    // B, the binary exponent of X (X in [2^B, 2^(B+1))), is read from the exponent field of
    // its double. That rounding may take an X just below a power of two up to it: E below is
    // still right then, except for an X just below 1, whose 15 digits are 1 either way.
    double D = static_cast<double>(X);
    uint64_t Bits;
    __builtin_memcpy(&Bits, &D, sizeof Bits);
    int B = static_cast<int>(Bits >> 52) - 1023;
    // Within 2^-139 > 10^-42 and 2^139 < 10^42 the decimal exponent E is -42 to 41, so
    // -27 <= K <= 56.
    if (B < -139 || B > 138) return false;
    // E = floor(log10 X): floor(B log10 2) (which B * 1233 >> 12 is over this range), or one
    // more when X reaches the next power. A power outside 10^0..10^27 is rounded, so an X
    // within a unit of its last place of one may get the other E; its 15 digits are that power
    // either way, as the digits then come out as 10^14 or 10^15.
    int E = (B * 1233) >> 12;
    E += X >= Power_Of_Ten(E + 1);
    K = 14 - E;
    return true;
}

// Value (finite, not zero) at scale K (-27 <= K <= 56): Digits = Value * 10^K
// rounded to a whole number, true when that is its 15 significant digits with their sign
// (10^14 <= |Digits| <= 10^15, 10^15 when it rounds up to the next power of ten). False
// when K is not Value's scale, or near a half, where the exact rounding decides.
[[gnu::always_inline]] inline bool Digits_At_Scale(long double Value, int K, long double& Digits)
{
    // The product is off by the rounding of 10^K and its own, at most 2^-63 of it: under
    // 1.1e-4 within 10^14..10^15. So its nearest integer is that of the exact product unless
    // it lies within 2^-12 of a half, and any K that brings it within 10^14..10^15 serves
    // (an exact product up to 1.1e-4 beyond an end rounds to that power of ten either way).
    long double Scaled = Value * Power_Of_Ten(K);
    Digits = __builtin_rintl(Scaled);  // to nearest, ties to even; the sign stays
    long double Size = __builtin_fabsl(Scaled);
    return Size >= 1e14L && Size <= 1e15L && __builtin_fabsl(Scaled - Digits) < 0.5L - 0x1p-12L;
}

// Digits * 10^-K for |K| <= Exact_Scale_Limit, correctly rounded: one operation on exact
// numbers, as the reader does with the text.
[[gnu::always_inline]] inline long double Value_At_Scale(long double Digits, int K)
{
    return K >= 0 ? Digits / Power_Of_Ten(K) : Digits * Power_Of_Ten(-K);
}

// Canonical_Fraction(Value) from its Digits at a scale K beyond the exact powers (Value below
// 10^-13): read back by the exact integer rounding, or by the library conversion where that
// cannot tell.
long double Value_Beyond_Exact_Scales(long double Value, long double Digits, int K);

// Canonical_Fraction(Value) from its Digits at scale K.
[[gnu::always_inline]] inline long double Canonical_From_Digits(long double Value, long double Digits, int K)
{
    if (__builtin_expect(K <= Exact_Scale_Limit, 1)) return Value_At_Scale(Digits, K);
    return Value_Beyond_Exact_Scales(Value, Digits, K);
}

// Canonical_Fraction where Digits_At_Scale did not settle it at a guessed scale: the right
// scale, the exact rounding, or the library conversion. Value is NAN when the argument is
// not finite; Scale is the argument's scale when it has one, the guess otherwise.
struct TRescaled {
    long double Value;
    int Scale;
};
TRescaled Canonical_Rescaled(long double Value, int Guess);

// Canonical_Fraction for callers that keep the scale of their last result as the first
// guess (K, one that Quick_Scale gives): the exponent is not read at all when the guess is
// right. False when Value is not finite. (The slow path takes and gives values, so that
// nothing of the caller's has to live in memory for it.)
[[gnu::always_inline]] inline bool Canonical_At_Scale(long double Value, int8_t& K, long double& Result)
{
    long double Digits;
    if (__builtin_expect(Digits_At_Scale(Value, K, Digits), 1)) {
        Result = Canonical_From_Digits(Value, Digits, K);
        return true;
    }
    TRescaled R = Canonical_Rescaled(Value, K);
    K = static_cast<int8_t>(R.Scale);
    Result = R.Value;
    return R.Value == R.Value;
}

// --- The exact rounding (exact_rounding.cpp) ---

// The 15 significant digits of |Value| (finite, not zero), rounded to nearest with ties to
// even as the library conversion rounds, and the decimal exponent of the first. False where
// this cannot tell: a product closer to a half than the truncation of an inexact power of
// ten.
bool Exact_Digits(long double Value, uint64_t& Digits, int& Exponent);

// The long double nearest to Digits * 10^Power (Digits not zero), ties to even, as the
// library reader gives it. False where this cannot tell: a result outside the normal range,
// or closer to a half between two long doubles than the truncation of the power.
bool Exact_Decimal(uint64_t Digits, int Power, long double& Value);

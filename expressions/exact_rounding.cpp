// The exact 15-digit rounding: integer arithmetic on the 64-bit mantissa of a long double and
// the top 128 bits of a power of ten. It settles the values the quick scaling in long double
// leaves (those near a half, and those far from 1, where no power of ten is exact) without
// the library conversions, which remain for the few it cannot tell.
#include <cstring>
#include <vector>

#include "expressions/fifteen_digits.h"

namespace {

using TWide = unsigned __int128;

// 10^N = (High:Low + t) * 2^Exponent for some 0 <= t < 1, t = 0 when Exact: the top 128
// bits of the power (High's top bit set), truncated.
struct TPower {
    uint64_t High = 0, Low = 0;
    int32_t Exponent = 0;
    bool Exact = false;
};

// A whole number of 32-bit limbs, lowest first, for building the powers once.
using TLimbs = std::vector<uint32_t>;

int Bit_Length(const TLimbs& N)
{
    return 32 * static_cast<int>(N.size() - 1) + (32 - __builtin_clz(N.back()));
}

// The 64 bits of N from bit position P up (bits below 0 are zeros).
uint64_t Bits_At(const TLimbs& N, int P)
{
    uint64_t Word = 0;
    for (int I = 63; I >= 0; --I) {
        int Q = P + I;
        bool Bit = Q >= 0 && Q / 32 < static_cast<int>(N.size()) && (N[static_cast<size_t>(Q / 32)] >> (Q % 32)) & 1;
        Word = Word << 1 | static_cast<uint64_t>(Bit);
    }
    return Word;
}

// N's top 128 bits, truncated; the bit length of N in Length.
TPower Top_Bits(const TLimbs& N, int& Length)
{
    Length = Bit_Length(N);
    TPower P;
    P.High = Bits_At(N, Length - 64);
    P.Low = Bits_At(N, Length - 128);
    P.Exact = Length <= 128;
    return P;
}

void Multiply_By_5(TLimbs& N)
{
    uint64_t Carry = 0;
    for (uint32_t& Limb : N) {
        uint64_t V = uint64_t(Limb) * 5 + Carry;
        Limb = static_cast<uint32_t>(V);
        Carry = V >> 32;
    }
    if (Carry != 0) N.push_back(static_cast<uint32_t>(Carry));
}

void Divide_By_5(TLimbs& N)
{
    uint64_t Remainder = 0;
    for (size_t I = N.size(); I-- > 0;) {
        uint64_t V = Remainder << 32 | N[I];
        N[I] = static_cast<uint32_t>(V / 5);
        Remainder = V % 5;
    }
    while (N.size() > 1 && N.back() == 0) N.pop_back();
}

// The powers 10^N for -Limit <= N <= Limit, at index N + Limit. 10^N = 5^N * 2^N; for N < 0,
// 5^N is read from floor(2^W / 5^|N|), whose top 128 bits are those of 5^N truncated as long
// as it keeps 128 bits: W covers 128 bits beyond 5^Limit.
std::vector<TPower> Build_Powers(int Limit)
{
    std::vector<TPower> Powers(2 * static_cast<size_t>(Limit) + 1);
    TLimbs Five{1};
    for (int N = 0; N <= Limit; ++N) {
        int Length;
        TPower P = Top_Bits(Five, Length);
        P.Exponent = Length - 128 + N;
        Powers[static_cast<size_t>(Limit + N)] = P;
        Multiply_By_5(Five);
    }
    const int W = 32 * ((Bit_Length(Five) + 128) / 32 + 1);
    TLimbs Reciprocal(static_cast<size_t>(W / 32) + 1, 0);
    Reciprocal.back() = 1;  // 2^W
    for (int N = 1; N <= Limit; ++N) {
        Divide_By_5(Reciprocal);
        int Length;
        TPower P = Top_Bits(Reciprocal, Length);
        P.Exact = false;
        P.Exponent = Length - 128 - W - N;
        Powers[static_cast<size_t>(Limit - N)] = P;
    }
    return Powers;
}

// The powers the exact rounding reaches: the scales of every long double (10^4965 brings the
// least subnormal, about 3.6E-4951, to 15 digits) and the exponents of every normal one.
constexpr int Wide_Limit = 4966;

// 10^N for |N| <= Wide_Limit.
// The powers up to 10^350 are built at their first use (in well under a millisecond), the
// rest at theirs (a few milliseconds).
const TPower& Wide_Power(int N)
{
    constexpr int Near = 350;
    if (N >= -Near && N <= Near) {
        static const std::vector<TPower> Powers = Build_Powers(Near);
        return Powers[static_cast<size_t>(N + Near)];
    }
    static const std::vector<TPower> Powers = Build_Powers(Wide_Limit);
    return Powers[static_cast<size_t>(N + Wide_Limit)];
}

// The 192-bit product of a 64-bit number and a power: W2:W1:W0.
struct TProduct {
    uint64_t W2, W1, W0;
};

TProduct Multiply(uint64_t M, const TPower& P)
{
    TWide Low = TWide(M) * P.Low, High = TWide(M) * P.High;
    TWide Middle = (Low >> 64) + static_cast<uint64_t>(High);
    return {static_cast<uint64_t>(High >> 64) + static_cast<uint64_t>(Middle >> 64), static_cast<uint64_t>(Middle),
            static_cast<uint64_t>(Low)};
}

constexpr uint64_t Ten_To_14 = 100000000000000, Ten_To_15 = 1000000000000000;

}  // namespace

bool Exact_Digits(long double Value, uint64_t& Digits, int& Exponent)
{
    uint64_t M;
    uint16_t Top;
    std::memcpy(&M, &Value, sizeof M);
    std::memcpy(&Top, reinterpret_cast<const char*>(&Value) + 8, sizeof Top);
    const int Biased = Top & 0x7fff;
    if (Biased == 0x7fff || M == 0) return false;
    int B = Biased - 16383;  // |Value| = M * 2^(B - 63), in [2^B, 2^(B+1))
    if (Biased == 0) {       // subnormal: M * 2^(1 - 16383 - 63), normalised here
        const int Zeros = __builtin_clzll(M);
        M <<= Zeros;
        B = 1 - 16383 - Zeros;
    } else if ((M >> 63) == 0) {
        return false;  // no number
    }
    // A first E = floor(log10 |Value|): floor(B log10 2), moved below when the product shows
    // it was not.
    int E = static_cast<int>((static_cast<int64_t>(B) * 1292913986) >> 32);
    for (int Try = 0; Try < 3; ++Try) {
        const int K = 14 - E;
        if (K < -Wide_Limit || K > Wide_Limit) return false;
        const TPower& P = Wide_Power(K);
        TProduct N = Multiply(M, P);
        // |Value| * 10^K = (W2:W1:W0) * 2^(B - 63 + P.Exponent): the point lies Shift bits up,
        // within W2, as the product has 190 or 191 bits and 10^13 < |Value| * 10^K < 10^16.
        const int Shift = 63 - B - P.Exponent;
        if (Shift <= 128 || Shift >= 192) return false;
        const int S = Shift - 128;
        const uint64_t Whole = N.W2 >> S;
        // Truncated, the product is at most a unit of its last place below the exact one, so
        // Whole is at most one below the exact whole part: 10^14 - 1 still rounds up to 10^14.
        if (Whole >= Ten_To_15) {
            ++E;
            continue;
        }
        if (Whole < Ten_To_14 - 1) {
            --E;
            continue;
        }
        const uint64_t Fraction = N.W2 & ((uint64_t(1) << S) - 1), Half = uint64_t(1) << (S - 1);
        bool Up;
        if (P.Exact) {
            Up = Fraction > Half || (Fraction == Half && ((N.W1 | N.W0) != 0 || (Whole & 1) != 0));
        } else if (Fraction >= Half) {
            Up = true;  // the exact product, above this one, is beyond the half
        } else {
            // The exact product lies below this one plus M units of its last place: if that
            // reaches the half, nothing tells which side the exact one is on.
            if (Fraction == Half - 1 && N.W1 == ~uint64_t(0) && N.W0 > ~M) return false;
            Up = false;
        }
        Digits = Whole + Up;
        Exponent = E;
        if (Digits == Ten_To_15) {  // rounded up to the next power of ten
            Digits = Ten_To_14;
            ++Exponent;
        }
        return Digits >= Ten_To_14;
    }
    return false;
}

bool Exact_Decimal(uint64_t Digits, int Power, long double& Value)
{
    if (Power >= -Exact_Scale_Limit && Power <= Exact_Scale_Limit) {
        // 10^|Power| is exact: one correctly rounded operation.
        Value = Value_At_Scale(static_cast<long double>(Digits), -Power);
        return true;
    }
    if (Digits == 0 || Power < -Wide_Limit || Power > Wide_Limit) return false;
    const TPower& P = Wide_Power(Power);
    // Digits * 2^Zeros has its top bit set, so that the product has 190 or 191 bits.
    const int Zeros = __builtin_clzll(Digits);
    const uint64_t Scaled_Digits = Digits << Zeros;
    TProduct N = Multiply(Scaled_Digits, P);
    // The 64 bits from N's leading one are the mantissa; Rest (the bits below them, within W1
    // and W0) decides the rounding against Half.
    const int Lead = 63 - __builtin_clzll(N.W2);
    uint64_t Mantissa;
    TWide Rest;
    if (Lead == 63) {
        Mantissa = N.W2;
        Rest = TWide(N.W1) << 64 | N.W0;
    } else {
        Mantissa = N.W2 << (63 - Lead) | N.W1 >> (Lead + 1);
        Rest = TWide(N.W1 & ((uint64_t(1) << (Lead + 1)) - 1)) << 64 | N.W0;
    }
    const TWide Half = TWide(1) << (Lead + 64);
    bool Up;
    if (P.Exact) {
        Up = Rest > Half || (Rest == Half && (Mantissa & 1) != 0);
    } else if (Rest >= Half) {
        Up = true;
    } else {
        // The exact product lies below this one plus Scaled_Digits units of its last place.
        if (Rest + Scaled_Digits > Half) return false;
        Up = false;
    }
    // Value = Mantissa * 2^(Lead + 65 + P.Exponent - Zeros), in [2^E2, 2^(E2+1)).
    int E2 = Lead + 128 + P.Exponent - Zeros;
    if (E2 + 16383 < 1 || E2 + 16383 > 32766) return false;
    Mantissa += Up;
    if (Mantissa == 0) {  // carried out: the next power of two
        Mantissa = uint64_t(1) << 63;
        if (++E2 + 16383 > 32766) return false;
    }
    const uint16_t Top = static_cast<uint16_t>(E2 + 16383);
    unsigned char Bytes[sizeof(long double)] = {};
    std::memcpy(Bytes, &Mantissa, sizeof Mantissa);
    std::memcpy(Bytes + 8, &Top, sizeof Top);
    std::memcpy(&Value, Bytes, sizeof Value);
    return true;
}

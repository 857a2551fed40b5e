// Values on which the 15-digit rounding is easy to get wrong, and the check of the fast
// conversions against the library ones on one value. The unit test checks over a million of
// them; bench/rounding/check_rounding as many as it is told.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "expressions/expressions.h"
#include "expressions/fifteen_digits.h"
#include "state/form1.h"

static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended long double expected");

// The finite long double with this 64-bit mantissa (integer bit included) and biased exponent.
inline long double Long_Double_Of(uint64_t Mantissa, unsigned Biased_Exponent, bool Negative)
{
    unsigned char Bytes[sizeof(long double)] = {};
    std::memcpy(Bytes, &Mantissa, sizeof Mantissa);
    uint16_t Top = static_cast<uint16_t>((Biased_Exponent & 0x7fff) | (Negative ? 0x8000 : 0));
    std::memcpy(Bytes + 8, &Top, sizeof Top);
    long double V;
    std::memcpy(&V, Bytes, sizeof V);
    return V;
}

// The nearest long double to a decimal text, by the library reader (0 when out of range).
inline long double Read_By_Library(const std::string& Text)
{
    long double V;
    if (std::from_chars(Text.data(), Text.data() + Text.size(), V).ec != std::errc()) return 0;
    return V;
}

// Bit equality of the 80 meaningful bits: tells 0 from -0, ignores the padding bytes.
inline bool Same_Bits(long double A, long double B)
{
    unsigned char X[sizeof(long double)], Y[sizeof(long double)];
    std::memcpy(X, &A, sizeof A);
    std::memcpy(Y, &B, sizeof B);
    return std::memcmp(X, Y, 10) == 0;
}

// A value exactly, as a hexadecimal text.
inline std::string Hex_Text(long double V)
{
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%La", V);
    return Buffer;
}

// The kinds of values TRounding_Samples draws, with the share of each in a mixed run and the
// number the unit test checks. The kinds that are mostly far from 1 (where both sides use
// the library conversion, and where it is slowest) have the fewest.
struct TRounding_Kind {
    const char* Name;
    int Share;
    int Test_Count;
};
inline constexpr TRounding_Kind Rounding_Kinds[] = {
    {"any long double", 1, 8000},
    {"any double", 2, 80000},
    {"long doubles within 2^-170..2^170", 4, 200000},
    {"15 digits and a half, and neighbours", 5, 200000},
    {"powers of ten and the halves below them, and neighbours", 3, 100000},
    {"whole numbers and halves near 1E15 and 1E16, short binary fractions", 3, 150000},
    {"subnormal, least and greatest magnitudes", 1, 3000},
    {"results of sin, cos, sqrt and division, 1E-6 to 1E9", 4, 200000},
    {"powers of two and the long doubles below them", 3, 100000},
    {"numbers of 15 digits and neighbours", 4, 200000},
    {"15 digits and a half, powers of ten, 15-digit numbers, all beyond 1E-13..1E42", 4, 60000},
    {"results of exp, sin and division below 1E-13 and above 1E42", 3, 60000},
    {"15-digit numbers around the least normal number and the greatest", 1, 20000},
};
inline constexpr int Rounding_Kind_Count = static_cast<int>(std::size(Rounding_Kinds));

class TRounding_Samples {
public:
    explicit TRounding_Samples(uint64_t Seed) : Random(Seed) {}

    // One value of the given kind (an index of Rounding_Kinds), of either sign.
    long double Next(int Kind)
    {
        long double V = Magnitude(Kind);
        return Below(2) ? -V : V;
    }

private:
    std::mt19937_64 Random;

    int Below(int N) { return static_cast<int>(Random() % static_cast<uint64_t>(N)); }
    int Between(int Low, int High) { return Low + Below(High - Low + 1); }

    // A decimal exponent: mostly around the scales where the fast paths work, sometimes anywhere.
    int Decimal_Exponent() { return Below(64) == 0 ? Between(-4965, 4935) : Between(-45, 50); }
    // A decimal exponent beyond the quick scaling's -13..41: mostly near its edges and within
    // the range of doubles, sometimes anywhere.
    int Far_Exponent()
    {
        switch (Below(4)) {
        case 0: return Below(2) ? Between(-60, -14) : Between(42, 90);
        case 1: return Below(2) ? Between(-340, -14) : Between(42, 340);
        default: return Below(2) ? Between(-4951, -14) : Between(42, 4931);
        }
    }

    // V moved by up to three units of its last place either way.
    long double Nudged(long double V)
    {
        long double Toward = Below(2) ? std::numeric_limits<long double>::infinity() : 0.0L;
        for (int Steps = Below(4); Steps > 0; --Steps) V = std::nextafter(V, Toward);
        return V;
    }

    // Digits * 10^Exponent, the nearest long double as the library reader gives it (one
    // division or multiplication of exact numbers does the same where it can).
    long double Decimal(uint64_t Digits, int Exponent)
    {
        if (Digits < (uint64_t(1) << 63) && Exponent >= -27 && Exponent <= 27) {
            long double Power = 1;
            for (int I = 0; I < (Exponent < 0 ? -Exponent : Exponent); ++I) Power *= 10;
            long double D = static_cast<long double>(Digits);
            return Exponent < 0 ? D / Power : D * Power;
        }
        return Read_By_Library(std::to_string(Digits) + "e" + std::to_string(Exponent));
    }

    uint64_t Fifteen_Digits() { return 100000000000000ull + Random() % 900000000000000ull; }

    // A long double of random mantissa in [2^Low, 2^(High+1)).
    long double Binary_Range(int Low, int High)
    {
        return Long_Double_Of(Random() | (uint64_t(1) << 63), static_cast<unsigned>(16383 + Between(Low, High)), false);
    }

    long double Magnitude(int Kind)
    {
        switch (Kind) {
        case 0: {  // any bit pattern of a long double, a subnormal now and then
            if (Below(64) == 0) return Long_Double_Of((Random() >> 1) >> Below(64), 0, false);
            return Binary_Range(-16382, 16383);
        }
        case 1: {  // any bit pattern of a finite double
            for (;;) {
                uint64_t Bits = Random();
                double D;
                std::memcpy(&D, &Bits, sizeof D);
                if (std::isfinite(D)) return std::fabs(static_cast<long double>(D));
            }
        }
        case 2:  // any long double within 2^+-170, beyond the edges of the fast paths
            return Binary_Range(-170, 170);
        case 3:  // 15 digits and a half (exact ties among them), and its neighbours
            return Nudged(Decimal(Fifteen_Digits() * 10 + 5, Decimal_Exponent() - 15));
        case 4: {  // powers of ten, the halves just below them, and their neighbours
            static const uint64_t Prefixes[] = {1, 9999999999999995ull, 1000000000000005ull};
            int Which = Below(3);
            return Nudged(Decimal(Prefixes[Which], Decimal_Exponent() - (Which == 0 ? 0 : 15)));
        }
        case 5: {  // whole numbers and halves near 1E15 and 1E16, binary fractions of up to 24 bits
            if (Below(3) == 0) return std::ldexp(static_cast<long double>(Random() % 100000000), -Between(0, 24));
            long double Base = Below(4) == 0 ? 1e16L : 1e15L;
            return Nudged(Base + static_cast<long double>(Between(-2000000, 2000000)) + 0.5L * Below(2));
        }
        case 6: {  // the smallest and largest magnitudes: subnormals, near the least normal, near the greatest
            uint64_t Mantissa = Random() | (uint64_t(1) << 63);
            switch (Below(8)) {
            case 0: return Long_Double_Of(Mantissa >> Between(1, 63), 0, false);
            case 1: case 2: case 3: return Long_Double_Of(Mantissa, static_cast<unsigned>(Between(1, 80)), false);
            default: return Long_Double_Of(Mantissa, static_cast<unsigned>(Between(32686, 32766)), false);
            }
        }
        case 7: {  // results of the arithmetic of programs, about 1E-6 to 1E9
            long double X = Binary_Range(-20, 29);
            switch (Below(5)) {
            case 0: return std::fabs(std::sin(X)) * Binary_Range(-20, 29);
            case 1: return std::fabs(std::cos(X)) * Binary_Range(-20, 29);
            case 2: return std::sqrt(X);
            case 3: return X / static_cast<long double>(Between(3, 999));
            default: return static_cast<long double>(Between(1, 1000000000)) / X;
            }
        }
        case 8: {  // the edges of binades: powers of two and the long double below each
            int Binary = Below(32) == 0 ? Between(-16382, 16383) : Between(-180, 180);
            long double Power = Long_Double_Of(uint64_t(1) << 63, static_cast<unsigned>(16383 + Binary), false);
            return Below(2) ? Power : std::nextafter(Power, 0.0L);
        }
        case 9:  // numbers of 15 digits, as the reader gives them, and their neighbours
            return Nudged(Decimal(Fifteen_Digits(), Decimal_Exponent() - 14));
        case 10: {  // the hard cases of 3, 4 and 9 far from 1
            int Exponent = Far_Exponent();
            switch (Below(3)) {
            case 0: return Nudged(Decimal(Fifteen_Digits() * 10 + 5, Exponent - 15));
            case 1: {
                bool Power = Below(2) == 0;
                return Nudged(Decimal(Power ? 1 : 9999999999999995ull, Exponent - (Power ? 0 : 15)));
            }
            default: return Nudged(Decimal(Fifteen_Digits(), Exponent - 14));
            }
        }
        case 11: {  // results of the arithmetic of programs far from 1
            long double X = Binary_Range(-20, 29);
            switch (Below(4)) {
            case 0: return std::exp(-static_cast<long double>(Between(30, 11300)) - X / (1 << 29));
            case 1: return std::exp(static_cast<long double>(Between(97, 11300)) + X / (1 << 29));
            case 2: return std::fabs(std::sin(X)) * Binary_Range(-16000, -44);
            default: return X / Binary_Range(50, 16000);
            }
        }
        default: {  // 15-digit numbers next to the least normal number and below the greatest
            if (Below(2)) return Nudged(Decimal(336210314311209ull + static_cast<uint64_t>(Between(-30, 30)), -4946));
            return Nudged(Decimal(118973149535723ull - static_cast<uint64_t>(Below(30)), 4918));
        }
        }
    }
};

// Empty when Format_Number and Canonical_Fraction agree with the library conversions on V:
// the same text as Format_Number_Reference, and the same bits as that text read back; and so
// does the rounding that compiled expressions do from a guessed scale (Canonical_At_Scale),
// guessing one from V's bits and the one beside V's own.
inline std::string Rounding_Disagreement(const TForm1& F, long double V)
{
    std::string Text = Format_Number_Reference(F, V);
    std::string Fast = Format_Number(F, V);
    if (Fast != Text) return Hex_Text(V) + ": Format_Number gives " + Fast + ", the library " + Text;
    long double Back = 0;
    if (!Try_Read_Number_Reference(F, Text, Back)) return Hex_Text(V) + ": " + Text + " does not read back";
    long double Canonical = Canonical_Fraction(V);
    if (!Same_Bits(Canonical, Back))
        return Hex_Text(V) + " (" + Text + "): Canonical_Fraction gives " + Hex_Text(Canonical) +
               ", the text reads back as " + Hex_Text(Back);
    uint64_t Mantissa;
    std::memcpy(&Mantissa, &V, sizeof Mantissa);
    int Own;
    const int Beside = Quick_Scale(std::fabs(V), Own) ? (Own > 0 ? Own - 1 : Own + 1) : 0;
    for (int Guess : {static_cast<int>(Mantissa % 84) - 27, Beside}) {  // the scales Quick_Scale gives
        int8_t K = static_cast<int8_t>(Guess);
        long double Guessed = 0;
        if (!Canonical_At_Scale(V, K, Guessed) || !Same_Bits(Guessed, Back))
            return Hex_Text(V) + " (" + Text + "): the rounding from scale " + std::to_string(Guess) + " gives " +
                   Hex_Text(Guessed) + ", the text reads back as " + Hex_Text(Back);
    }
    return "";
}

// The one number format of the language (15 significant digits, general notation, the
// current decimal separator) and the readers that take numbers back from text. No locale
// setting takes part: digits come from one scaling by a power of ten, from the exact integer
// rounding near a half and far from 1, or from std::to_chars / std::from_chars where even
// that could be in doubt.
#include "expressions/expressions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>

#include "expressions/fifteen_digits.h"
#include "state/form1.h"

namespace {

[[noreturn]] void Reject(const std::string& Text, const char* What)
{
    throw EConversion_Error{"'" + Text + "' is not a valid " + What};
}

bool Is_Digit(char C) { return C >= '0' && C <= '9'; }

// The 15 significant digits of |Value| (finite, not zero) and its decimal exponent, by the
// correctly rounding library conversion.
void Reference_Digits(long double Value, uint64_t& Digits, int& Exponent)
{
    char Buffer[64];
    auto R = std::to_chars(Buffer, Buffer + sizeof Buffer - 1, std::fabs(Value), std::chars_format::scientific, 14);
    *R.ptr = '\0';  // the exponent is read with atoi
    std::string_view S(Buffer, static_cast<size_t>(R.ptr - Buffer));
    size_t E = S.find('e');
    Exponent = std::atoi(Buffer + E + 1);
    Digits = 0;
    for (size_t I = 0; I < E; ++I)
        if (S[I] != '.') Digits = Digits * 10 + static_cast<uint64_t>(S[I] - '0');
}

// The 15 digits and the decimal exponent of |Value| (finite, not zero), as Reference_Digits
// gives them.
void Fast_Digits(long double Value, uint64_t& Digits, int& Exponent)
{
    long double X = std::fabs(Value), Scaled;
    int K;
    if (!Quick_Scale(X, K) || !Digits_At_Scale(X, K, Scaled)) {
        if (!Exact_Digits(Value, Digits, Exponent)) Reference_Digits(Value, Digits, Exponent);
        return;
    }
    Digits = static_cast<uint64_t>(std::llrint(Scaled));  // exact: Scaled is whole
    if (Digits == 1000000000000000) {  // rounded up to the next power of ten
        Digits /= 10;
        --K;
    }
    Exponent = 14 - K;
}

// Writes 15 digits and an exponent in the general format into Out (at least 32 bytes);
// returns the end.
char* Write_Layout(char* Out, char Separator, bool Negative, uint64_t Digits_Value, int Exponent)
{
    // The 15 digits, two at a time from the last, in 32-bit halves of 7 and 8 digits.
    static constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    char Digits[16];
    uint32_t High = static_cast<uint32_t>(Digits_Value / 100000000), Low = static_cast<uint32_t>(Digits_Value % 100000000);
    for (int I = 13; I >= 7; I -= 2, Low /= 100) std::memcpy(Digits + I, Pairs + 2 * (Low % 100), 2);
    for (int I = 5; I >= 1; I -= 2, High /= 100) std::memcpy(Digits + I, Pairs + 2 * (High % 100), 2);
    Digits[0] = static_cast<char>('0' + High);
    int Count = 15;
    while (Count > 1 && Digits[Count - 1] == '0') --Count;
    auto Copy = [&Out](const char* From, int N) {
        std::memcpy(Out, From, static_cast<size_t>(N));
        Out += N;
    };
    auto Zeros = [&Out](int N) {
        std::memset(Out, '0', static_cast<size_t>(N));
        Out += N;
    };
    if (Negative) *Out++ = '-';
    int Before = Exponent + 1;  // digits before the separator in fixed notation
    if (Before >= -3 && Before <= 15) {
        if (Before <= 0) {
            *Out++ = '0';
            *Out++ = Separator;
            Zeros(-Before);
            Copy(Digits, Count);
        } else if (Before >= Count) {
            Copy(Digits, Count);
            Zeros(Before - Count);
        } else {
            Copy(Digits, Before);
            *Out++ = Separator;
            Copy(Digits + Before, Count - Before);
        }
        return Out;
    }
    *Out++ = Digits[0];
    if (Count > 1) {
        *Out++ = Separator;
        Copy(Digits + 1, Count - 1);
    }
    *Out++ = 'E';
    if (Exponent < 0) *Out++ = '-';
    return std::to_chars(Out, Out + 8, Exponent < 0 ? -Exponent : Exponent).ptr;
}

// The same layout by string operations: the plain version Format_Number_Reference keeps,
// which the quick one is checked against.
std::string Reference_Layout(const TForm1& F, bool Negative, uint64_t Digits_Value, int Exponent)
{
    char Digit_Buffer[24];
    auto R = std::to_chars(Digit_Buffer, Digit_Buffer + sizeof Digit_Buffer, Digits_Value);
    std::string Digits(Digit_Buffer, R.ptr);
    while (Digits.size() > 1 && Digits.back() == '0') Digits.pop_back();

    const char Sep = F.Decimal_Separator;
    std::string Out = Negative ? "-" : "";
    int Before = Exponent + 1;  // digits before the separator in fixed notation
    if (Before >= -3 && Before <= 15) {
        if (Before <= 0) {
            Out += '0';
            Out += Sep;
            Out.append(static_cast<size_t>(-Before), '0');
            Out += Digits;
        } else if (static_cast<size_t>(Before) >= Digits.size()) {
            Out += Digits;
            Out.append(static_cast<size_t>(Before) - Digits.size(), '0');
        } else {
            Out.append(Digits, 0, static_cast<size_t>(Before));
            Out += Sep;
            Out.append(Digits, static_cast<size_t>(Before));
        }
        return Out;
    }
    Out += Digits[0];
    if (Digits.size() > 1) {
        Out += Sep;
        Out.append(Digits, 1);
    }
    Out += 'E';
    if (Exponent < 0) Out += '-';
    Out += std::to_string(std::abs(Exponent));
    return Out;
}

// Canonical_Fraction where the quick scaling declines: the digits of the library
// conversion, read back.
long double Reference_Canonical(long double Value)
{
    uint64_t Digits;
    int Exponent;
    Reference_Digits(Value, Digits, Exponent);
    int Power = Exponent - 14;
    long double Result;
    if (Power >= -27 && Power <= 27) {
        long double M = static_cast<long double>(Digits);
        Result = Power >= 0 ? M * Power_Of_Ten(Power) : M / Power_Of_Ten(-Power);
    } else {
        // Far from 1: the library reader on the digits decides. Below the least normal
        // number it reports a range error, and the text reads back as 0 (Try_Read_Number);
        // no finite value's digits reach beyond the greatest.
        std::string Text = std::to_string(Digits) + "e" + std::to_string(Power);
        if (std::from_chars(Text.data(), Text.data() + Text.size(), Result).ec != std::errc()) return 0;
    }
    return Value < 0 ? -Result : Result;
}

// Canonical_Fraction by the exact rounding, or the library conversion where that cannot
// tell. Kept out of line, so that the quick path needs no frame for it.
[[gnu::noinline]] long double Exact_Canonical(long double Value)
{
    uint64_t Digits;
    int Exponent;
    long double Result;
    if (!Exact_Digits(Value, Digits, Exponent)) return Reference_Canonical(Value);
    // A text below the least normal number, 3.36210314311209350626E-4932, reads back as 0
    // (the reader's range error); the first 15-digit number above it is a unit more.
    if (Exponent < -4932 || (Exponent == -4932 && Digits <= 336210314311209)) return 0;
    if (!Exact_Decimal(Digits, Exponent - 14, Result)) return Reference_Canonical(Value);
    return Value < 0 ? -Result : Result;
}

}  // namespace

[[gnu::noinline]] TRescaled Canonical_Rescaled(long double Value, int Guess)
{
    if (!std::isfinite(Value)) return {std::numeric_limits<long double>::quiet_NaN(), Guess};
    if (Value == 0) return {0, Guess};  // "0", which reads back positive
    int K;
    long double Digits;
    if (!Quick_Scale(std::fabs(Value), K)) return {Exact_Canonical(Value), Guess};
    if (!Digits_At_Scale(Value, K, Digits)) return {Exact_Canonical(Value), K};
    return {Canonical_From_Digits(Value, Digits, K), K};
}

[[gnu::noinline]] long double Value_Beyond_Exact_Scales(long double Value, long double Digits, int K)
{
    long double Result;
    // Digits is whole, 10^14..10^15 in size: exact as an integer.
    if (!Exact_Decimal(static_cast<uint64_t>(std::llrint(std::fabs(Digits))), -K, Result)) return Exact_Canonical(Value);
    return Value < 0 ? -Result : Result;
}

std::string Format_Number(const TForm1& F, long double Value)
{
    char Buffer[32];
    // Whole numbers of up to 15 digits (zero of either sign included) are their own 15-digit
    // form.
    if (Whole_Below_1E15(Value))
        return std::string(Buffer, std::to_chars(Buffer, Buffer + sizeof Buffer, static_cast<long long>(Value)).ptr);
    if (!std::isfinite(Value)) return std::isnan(Value) ? "NAN" : Value < 0 ? "-INF" : "INF";
    uint64_t Digits;
    int Exponent;
    Fast_Digits(Value, Digits, Exponent);
    return std::string(Buffer, Write_Layout(Buffer, F.Decimal_Separator, Value < 0, Digits, Exponent));
}

long double Canonical_Fraction(long double Value)
{
    long double Digits;
    int K;
    if (!Quick_Scale(std::fabs(Value), K) || !Digits_At_Scale(Value, K, Digits)) return Exact_Canonical(Value);
    return Canonical_From_Digits(Value, Digits, K);
}

std::string Format_Number_Reference(const TForm1& F, long double Value)
{
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";
    if (Value == 0) return "0";
    // Whole numbers of up to 15 digits are their own 15-digit form.
    if (Whole_Below_1E15(Value)) {
        char Buffer[24];
        auto R = std::to_chars(Buffer, Buffer + sizeof Buffer, static_cast<long long>(Value));
        return std::string(Buffer, R.ptr);
    }
    uint64_t Digits;
    int Exponent;
    Reference_Digits(Value, Digits, Exponent);
    return Reference_Layout(F, Value < 0, Digits, Exponent);
}

bool Try_Read_Number(const TForm1& F, const std::string& Text, long double& Value)
{
    // Validate the grammar, collecting up to 19 significant digits and the decimal exponent
    // for the exact fast path, and a canonical copy with "." for the library reader.
    size_t I = 0, N = Text.size();
    while (I < N && Text[I] == ' ') ++I;
    std::string Canonical;
    bool Negative = false;
    if (I < N && (Text[I] == '+' || Text[I] == '-')) {
        Negative = Text[I] == '-';
        if (Negative) Canonical += '-';
        ++I;
    }
    bool Any_Digit = false, Separator = false, Exact = true;
    uint64_t Mantissa = 0;
    int Significant = 0, Scale = 0;  // value = Mantissa * 10^(Scale + exponent)
    for (; I < N; ++I) {
        char C = Text[I];
        if (Is_Digit(C)) {
            Canonical += C;
            Any_Digit = true;
            if (Mantissa == 0 && C == '0') {
                if (Separator) --Scale;  // leading zeros only move the point
            } else if (Significant < 19) {
                Mantissa = Mantissa * 10 + static_cast<uint64_t>(C - '0');
                ++Significant;
                if (Separator) --Scale;
            } else {
                Exact = false;  // more digits than the fast path holds
            }
        } else if (C == F.Decimal_Separator && !Separator) {
            Canonical += '.';
            Separator = true;
        } else {
            break;
        }
    }
    if (!Any_Digit) return false;
    int Exponent = 0;
    if (I < N && (Text[I] == 'E' || Text[I] == 'e')) {
        Canonical += 'e';
        ++I;
        bool Exponent_Negative = false;
        if (I < N && (Text[I] == '+' || Text[I] == '-')) {
            Exponent_Negative = Text[I] == '-';
            Canonical += Text[I++];
        }
        bool Exponent_Digit = false;
        while (I < N && Is_Digit(Text[I])) {
            if (Exponent < 100000) Exponent = Exponent * 10 + (Text[I] - '0');
            Canonical += Text[I++];
            Exponent_Digit = true;
        }
        if (!Exponent_Digit) return false;
        if (Exponent_Negative) Exponent = -Exponent;
    }
    while (I < N && Text[I] == ' ') ++I;
    if (I != N) return false;
    int Power = Scale + Exponent;
    if (Exact && Mantissa == 0) {
        Value = Negative ? -0.0L : 0.0L;  // any exponent: zero, as the library reads it
        return true;
    }
    if (Exact && Power >= -27 && Power <= 27) {
        // One correctly rounded operation on exact operands: the nearest long double, as the
        // library reader gives.
        long double M = static_cast<long double>(Mantissa);
        Value = Power >= 0 ? M * Power_Of_Ten(Power) : M / Power_Of_Ten(-Power);
        if (Negative) Value = -Value;
        return true;
    }
    const char* Begin = Canonical.data();
    const char* End = Begin + Canonical.size();
    auto R = std::from_chars(Begin, End, Value);
    if (R.ec == std::errc::result_out_of_range) {
        // A magnitude too large for the reader is rejected; one too small reads as 0.
        if (Canonical.find("e-") == std::string::npos) return false;
        Value = 0;
        return true;
    }
    return R.ec == std::errc() && R.ptr == End;
}

bool Try_Read_Number_Reference(const TForm1& F, const std::string& Text, long double& Value)
{
    // The library reader on a canonical copy; the grammar is checked by Try_Read_Number.
    long double Ignored;
    if (!Try_Read_Number(F, Text, Ignored)) return false;
    std::string Canonical;
    for (char C : Text) {
        if (C == ' ' || C == '+') continue;
        Canonical += C == F.Decimal_Separator ? '.' : C == 'E' ? 'e' : C;
    }
    auto R = std::from_chars(Canonical.data(), Canonical.data() + Canonical.size(), Value);
    if (R.ec == std::errc::result_out_of_range) Value = 0;
    return true;
}

long double Read_Number(const TForm1& F, const std::string& Text)
{
    long double Value;
    if (!Try_Read_Number(F, Text, Value)) Reject(Text, "floating point value");
    return Value;
}

int32_t Read_Strict_Integer(const std::string& Text)
{
    size_t I = 0, N = Text.size();
    while (I < N && Text[I] == ' ') ++I;
    bool Negative = false;
    if (I < N && (Text[I] == '+' || Text[I] == '-')) Negative = Text[I++] == '-';
    int Base = 10;
    if (I < N && Text[I] == '$') { Base = 16; ++I; }
    else if (I + 1 < N && Text[I] == '0' && (Text[I + 1] == 'x' || Text[I + 1] == 'X')) {
        Base = 16;
        I += 2;
    }
    if (I >= N) Reject(Text, "integer value");
    unsigned long long Magnitude = 0;
    auto R = std::from_chars(Text.data() + I, Text.data() + N, Magnitude, Base);
    if (R.ec != std::errc() || R.ptr != Text.data() + N) Reject(Text, "integer value");
    if (Base == 16) {
        // Hexadecimal texts give the 32-bit pattern, so $FFFFFFFF is -1.
        if (Magnitude > 0xFFFFFFFFull) Reject(Text, "integer value");
        uint32_t Bits = static_cast<uint32_t>(Magnitude);
        if (Negative) Bits = 0u - Bits;
        return static_cast<int32_t>(Bits);
    }
    if (Magnitude > (Negative ? 2147483648ull : 2147483647ull)) Reject(Text, "integer value");
    long long Signed = Negative ? -static_cast<long long>(Magnitude) : static_cast<long long>(Magnitude);
    return static_cast<int32_t>(Signed);
}

void Localize_Number(const TForm1& F, std::string& Token)
{
    char From = F.Decimal_Separator == '.' ? ',' : '.';
    size_t P = Token.find(From);
    if (P != std::string::npos) Token[P] = F.Decimal_Separator;
}

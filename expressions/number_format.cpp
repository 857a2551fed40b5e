// The one number format of the language (15 significant digits, general notation, the
// current decimal separator) and the readers that take numbers back from text. No locale
// setting takes part: digits come from exact scaling by powers of ten, or from
// std::to_chars / std::from_chars where that could differ.
#include "expressions/expressions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "state/form1.h"

namespace {

[[noreturn]] void Reject(const std::string& Text, const char* What)
{
    throw EConversion_Error{"'" + Text + "' is not a valid " + What};
}

bool Is_Digit(char C) { return C >= '0' && C <= '9'; }

// 10^N for 0 <= N <= 40: exact as long doubles up to 10^27.
long double Power_Of_Ten(int N)
{
    static const long double Table[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
        1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
        1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L, 1e32L,
        1e33L, 1e34L, 1e35L, 1e36L, 1e37L, 1e38L, 1e39L, 1e40L};
    return Table[N];
}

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

// Whether 10^E <= X, for X > 0 and -27 <= E <= 40: negative powers are not exact, so X is
// scaled up instead.
bool At_Least_Power(long double X, int E)
{
    return E >= 0 ? Power_Of_Ten(E) <= X : X * Power_Of_Ten(-E) >= 1;
}

// The same digits by one scaling with an exact power of ten: the product is off by less
// than 2^-12 of a unit, so its rounding to an integer is certain unless it lies that close to
// a half, and then (or out of the covered range) the library conversion decides.
void Fast_Digits(long double Value, uint64_t& Digits, int& Exponent)
{
    long double X = std::fabs(Value);
    if (X < 1e-13L || X >= 1e40L) return Reference_Digits(Value, Digits, Exponent);
    // The decimal exponent from the binary one (log10 2 is about 1233/4096), then corrected.
    // X lies in [2^B, 2^(B+1)) with B the binary exponent of its double (give or take the
    // rounding to double, which the corrections below absorb).
    double D = static_cast<double>(X);
    uint64_t Bits;
    std::memcpy(&Bits, &D, sizeof Bits);
    int Binary = static_cast<int>((Bits >> 52) & 0x7ff) - 1023;
    int E = (Binary * 1233) >> 12;
    while (E > -14 && !At_Least_Power(X, E)) --E;
    while (E < 40 && At_Least_Power(X, E + 1)) ++E;
    int K = 14 - E;
    if (K > 27 || K < -27) return Reference_Digits(Value, Digits, Exponent);
    long double Scaled = K >= 0 ? X * Power_Of_Ten(K) : X / Power_Of_Ten(-K);
    // Nearest integer in the current (nearest) rounding mode; the difference is exact.
    long long Nearest = std::llrint(Scaled);
    long double Fraction = Scaled - static_cast<long double>(Nearest);
    if (std::fabs(std::fabs(Fraction) - 0.5L) < 1e-3L) return Reference_Digits(Value, Digits, Exponent);
    uint64_t M = static_cast<uint64_t>(Nearest);
    if (M == 1000000000000000ull) {  // rounded up to the next power of ten
        M = 100000000000000ull;
        ++E;
    }
    if (M < 100000000000000ull || M > 999999999999999ull) return Reference_Digits(Value, Digits, Exponent);
    Digits = M;
    Exponent = E;
}

// Writes 15 digits and an exponent in the general format.
std::string Layout(const TForm1& F, bool Negative, uint64_t Digits_Value, int Exponent)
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

std::string Format_With(const TForm1& F, long double Value, void (*Digits_Of)(long double, uint64_t&, int&))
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
    Digits_Of(Value, Digits, Exponent);
    return Layout(F, Value < 0, Digits, Exponent);
}

}  // namespace

std::string Format_Number(const TForm1& F, long double Value) { return Format_With(F, Value, Fast_Digits); }

long double Canonical_Fraction(long double Value)
{
    if (Whole_Below_1E15(Value)) return Value + 0.0L;
    if (Short_Binary_Fraction(Value)) return Value;
    uint64_t Digits;
    int Exponent;
    Fast_Digits(Value, Digits, Exponent);
    int Power = Exponent - 14;
    long double M = static_cast<long double>(Digits);
    long double Result;
    if (Power >= 0 && Power <= 27) {
        Result = M * Power_Of_Ten(Power);
    } else if (Power < 0 && Power >= -27) {
        Result = M / Power_Of_Ten(-Power);
    } else {
        // Far from 1: the library reader on the digits decides. Below the least normal
        // number it reports a range error, and the text reads back as 0 (Try_Read_Number);
        // no finite value's digits reach beyond the greatest.
        std::string Text = std::to_string(Digits) + "e" + std::to_string(Power);
        if (std::from_chars(Text.data(), Text.data() + Text.size(), Result).ec != std::errc()) return 0;
    }
    return Value < 0 ? -Result : Result;
}

std::string Format_Number_Reference(const TForm1& F, long double Value)
{
    return Format_With(F, Value, Reference_Digits);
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

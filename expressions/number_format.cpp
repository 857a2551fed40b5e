// The one number format of the language (15 significant digits, general notation, the
// current decimal separator) and the readers that take numbers back from text. No locale
// setting takes part: digits come from std::to_chars / std::from_chars.
#include "expressions/expressions.h"

#include <charconv>
#include <cmath>

#include "host/form1.h"

namespace {

[[noreturn]] void Reject(const std::string& Text, const char* What)
{
    throw EConversion_Error{"'" + Text + "' is not a valid " + What};
}

bool Is_Digit(char C) { return C >= '0' && C <= '9'; }

}  // namespace

std::string Format_Number(const TForm1& F, long double Value)
{
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";
    if (Value == 0) return "0";

    // Round to 15 significant digits: d.dddddddddddddde±x
    char Buffer[64];
    auto R = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::scientific, 14);
    std::string S(Buffer, R.ptr);
    bool Negative = S[0] == '-';
    if (Negative) S.erase(0, 1);
    size_t E = S.find('e');
    int Exponent = std::atoi(S.c_str() + E + 1);
    std::string Digits = S.substr(0, 1) + S.substr(2, E - 2);  // 15 digits, no point
    while (Digits.size() > 1 && Digits.back() == '0') Digits.pop_back();

    const char Sep = F.Decimal_Separator;
    std::string Out = Negative ? "-" : "";
    int Before = Exponent + 1;  // digits before the separator in fixed notation
    if (Before >= -3 && Before <= 15) {
        if (Before <= 0) {
            Out += "0";
            Out += Sep;
            Out.append(static_cast<size_t>(-Before), '0');
            Out += Digits;
        } else if (static_cast<size_t>(Before) >= Digits.size()) {
            Out += Digits;
            Out.append(static_cast<size_t>(Before) - Digits.size(), '0');
        } else {
            Out += Digits.substr(0, static_cast<size_t>(Before));
            Out += Sep;
            Out += Digits.substr(static_cast<size_t>(Before));
        }
        return Out;
    }
    Out += Digits[0];
    if (Digits.size() > 1) {
        Out += Sep;
        Out += Digits.substr(1);
    }
    Out += "E";
    if (Exponent < 0) Out += "-";
    Out += std::to_string(std::abs(Exponent));
    return Out;
}

bool Try_Read_Number(const TForm1& F, const std::string& Text, long double& Value)
{
    // Validate the grammar first, building a canonical copy with "." for from_chars.
    size_t I = 0, N = Text.size();
    while (I < N && Text[I] == ' ') ++I;
    std::string Canonical;
    if (I < N && (Text[I] == '+' || Text[I] == '-')) {
        if (Text[I] == '-') Canonical += '-';
        ++I;
    }
    bool Any_Digit = false, Separator = false;
    for (; I < N; ++I) {
        char C = Text[I];
        if (Is_Digit(C)) { Canonical += C; Any_Digit = true; }
        else if (C == F.Decimal_Separator && !Separator) { Canonical += '.'; Separator = true; }
        else break;
    }
    if (!Any_Digit) return false;
    if (I < N && (Text[I] == 'E' || Text[I] == 'e')) {
        Canonical += 'e';
        ++I;
        if (I < N && (Text[I] == '+' || Text[I] == '-')) Canonical += Text[I++];
        bool Exponent_Digit = false;
        while (I < N && Is_Digit(Text[I])) { Canonical += Text[I++]; Exponent_Digit = true; }
        if (!Exponent_Digit) return false;
    }
    while (I < N && Text[I] == ' ') ++I;
    if (I != N) return false;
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

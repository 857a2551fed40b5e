// Program text as bytes: splitting into lines and the conversions between the interpreter's
// Windows-1252 texts and UTF-8.
#include "state/state.h"

#include <algorithm>
#include <cstdint>

namespace {

// Unicode code points of the bytes 0x80..0x9F; the five unassigned bytes map to the C1
// controls of the same value, as the code page's own conversion does.
const uint16_t High_Controls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char To_Cp1252(uint32_t Code)
{
    if (Code < 0x80 || (Code >= 0xA0 && Code <= 0xFF)) return static_cast<char>(Code);
    for (int I = 0; I < 32; ++I)
        if (High_Controls[I] == Code) return static_cast<char>(0x80 + I);
    return '?';
}

void Append_Utf8(std::string& Out, uint32_t Code)
{
    if (Code < 0x80) {
        Out += static_cast<char>(Code);
    } else if (Code < 0x800) {
        Out += static_cast<char>(0xC0 | (Code >> 6));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
        Out += static_cast<char>(0xE0 | (Code >> 12));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
}

}  // namespace

namespace {

// The UTF-8 sequence at Bytes[I]: its code point and length, or false when the bytes there
// are no valid sequence (a stray byte, a cut sequence, an overlong form, a surrogate).
bool Utf8_Sequence(const std::string& Bytes, size_t I, uint32_t& Code, size_t& Length)
{
    unsigned char B = static_cast<unsigned char>(Bytes[I]);
    if (B < 0x80) { Code = B; Length = 1; }
    else if ((B & 0xE0) == 0xC0) { Code = B & 0x1Fu; Length = 2; }
    else if ((B & 0xF0) == 0xE0) { Code = B & 0x0Fu; Length = 3; }
    else if ((B & 0xF8) == 0xF0) { Code = B & 0x07u; Length = 4; }
    else return false;
    if (I + Length > Bytes.size()) return false;
    for (size_t K = 1; K < Length; ++K) {
        unsigned char C = static_cast<unsigned char>(Bytes[I + K]);
        if ((C & 0xC0) != 0x80) return false;
        Code = (Code << 6) | (C & 0x3Fu);
    }
    static const uint32_t Minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    return Code >= Minimum[Length] && Code <= 0x10FFFF && (Code < 0xD800 || Code > 0xDFFF);
}

}  // namespace

bool Utf8_To_Cp1252(const std::string& Bytes, std::string& Out)
{
    Out.clear();
    size_t I = 0, N = Bytes.size();
    while (I < N) {
        uint32_t Code;
        size_t Length;
        if (!Utf8_Sequence(Bytes, I, Code, Length)) return false;
        Out += To_Cp1252(Code);
        I += Length;
    }
    return true;
}

std::string Decode_Program_Text(const std::string& Bytes)
{
    std::string Out;
    Out.reserve(Bytes.size());
    size_t I = Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // byte order mark
    while (I < Bytes.size()) {
        uint32_t Code;
        size_t Length;
        if (Utf8_Sequence(Bytes, I, Code, Length)) {
            Out += To_Cp1252(Code);
            I += Length;
        } else {
            Out += Bytes[I++];  // not UTF-8 here: the 8-bit character it is
        }
    }
    return Out;
}

bool Is_Ascii(const std::string& Text)
{
    return std::all_of(Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) < 0x80; });
}

std::string Cp1252_To_Utf8(const std::string& Bytes)
{
    // Runs of ASCII, which is its own UTF-8, are copied whole.
    std::string Out;
    Out.reserve(Bytes.size());
    size_t Run = 0;
    for (size_t I = 0; I < Bytes.size(); ++I) {
        const unsigned char B = static_cast<unsigned char>(Bytes[I]);
        if (B < 0x80) continue;
        Out.append(Bytes, Run, I - Run);
        if (B < 0xA0) Append_Utf8(Out, High_Controls[B - 0x80]);
        else Append_Utf8(Out, B);
        Run = I + 1;
    }
    Out.append(Bytes, Run, std::string::npos);
    return Out;
}

std::vector<std::string> Split_Source_Text(const std::string& Bytes)
{
    // Plain ASCII, as most programs are, is its own decoding: it is split without a copy.
    const bool Ascii = Is_Ascii(Bytes);
    std::string Decoded;
    if (!Ascii) Decoded = Decode_Program_Text(Bytes);
    const std::string& Text = Ascii ? Bytes : Decoded;
    std::vector<std::string> Lines;
    Lines.reserve(static_cast<size_t>(std::count(Text.begin(), Text.end(), '\n')) + 1);
    size_t Start = 0;
    for (size_t I = 0; I < Text.size(); ++I) {
        char C = Text[I];
        if (C != '\r' && C != '\n') continue;
        Lines.emplace_back(Text, Start, I - Start);
        if (C == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
        Start = I + 1;
    }
    if (Start < Text.size()) Lines.emplace_back(Text, Start, std::string::npos);
    return Lines;
}

// The string functions: copies and pieces of texts, letter case, trimming, parts of file
// names, numbers as text; and the gathering of every string part of the library.
#include <algorithm>
#include <new>
#include <stdexcept>

#include "expressions/function_support.h"
#include "state/form1.h"

namespace {

// The copying functions guard their copy: running out of memory leaves an empty result,
// not a failure.
template <typename TCopy> bool Guarded_Copy(std::string& R, TCopy Copy)
{
    try {
        R = Copy();
    } catch (const std::bad_alloc&) {
        R.clear();
    } catch (const std::length_error&) {
        R.clear();
    }
    return true;
}

// Counts and positions of string functions are strict integers: 2.5 or 1E300 is a
// conversion exception, on purpose.
bool Left(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N = Read_Strict_Integer(A[1]);
    if (N < 0) return Fail_Negative(F);
    return Guarded_Copy(R, [&] { return A[0].substr(0, static_cast<size_t>(N)); });
}

bool Right(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N = Read_Strict_Integer(A[1]);
    if (N < 0) return Fail_Negative(F);
    size_t Count = std::min(static_cast<size_t>(N), A[0].size());
    return Guarded_Copy(R, [&] { return A[0].substr(A[0].size() - Count); });
}

// From position p to the end; position 0 gives an empty text like a position past the end.
bool Right_Pos(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t P = Read_Strict_Integer(A[1]);
    if (P < 0) return Fail_Negative(F);
    size_t Start = static_cast<size_t>(P);
    return Guarded_Copy(
        R, [&] { return P == 0 || Start > A[0].size() ? std::string() : A[0].substr(Start - 1); });
}

bool Mid(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t P = Read_Strict_Integer(A[1]);
    int32_t N = Read_Strict_Integer(A[2]);
    if (P <= 0) return Fail_Not_Positive(F);
    if (N < 0) return Fail_Negative(F);
    size_t Start = static_cast<size_t>(P) - 1;
    return Guarded_Copy(R, [&] {
        return Start >= A[0].size() ? std::string() : A[0].substr(Start, static_cast<size_t>(N));
    });
}

bool Insert(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t P = Read_Strict_Integer(A[2]);
    if (P <= 0) return Fail_Not_Positive(F);
    if (!Text_Fits(F, A[0].size() + A[1].size())) return Fail_In_Function(F);
    size_t At = std::min(static_cast<size_t>(P) - 1, A[0].size());
    return Guarded_Copy(R, [&] { return std::string(A[0]).insert(At, A[1]); });
}

bool String_Of(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N = Read_Strict_Integer(A[0]);
    if (N <= 0) return Fail_Not_Positive(F);
    if (A[1].size() != 1) return Fail_Invalid_Character(F);
    if (!Text_Fits(F, static_cast<uint64_t>(N))) return Fail_In_Function(F);
    return Guarded_Copy(R, [&] { return std::string(static_cast<size_t>(N), A[1][0]); });
}

} // namespace

// Letter case in the Windows-1252 code page: ASCII letters, the accented letters
// 0xC0..0xDE / 0xE0..0xFE (except the signs 0xD7 and 0xF7), and the pairs S/s, OE/oe,
// Z/z with caron and Y with diaeresis. Sharp s and the ordinal signs have no other case.
unsigned char Upper_Letter(unsigned char C)
{
    if (C >= 'a' && C <= 'z') return static_cast<unsigned char>(C - 32);
    if (C >= 0xE0 && C <= 0xFE && C != 0xF7) return static_cast<unsigned char>(C - 32);
    switch (C) {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9E:
        return 0x8E;
    case 0xFF:
        return 0x9F;
    default:
        return C;
    }
}

unsigned char Lower_Letter(unsigned char C)
{
    if (C >= 'A' && C <= 'Z') return static_cast<unsigned char>(C + 32);
    if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return static_cast<unsigned char>(C + 32);
    switch (C) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return C;
    }
}

namespace {

// Blanks and control characters: every byte up to the space. Bytes from 128 on are text.
bool Is_Trimmed(char C)
{
    return static_cast<unsigned char>(C) <= ' ';
}
template <unsigned char (*Map)(unsigned char)>
bool Letter_Case_Direct(const TForm1&, const TDirect_Value* A, long double&, std::string& R)
{
    R = *A[0].Text;
    for (char& C : R)
        C = static_cast<char>(Map(static_cast<unsigned char>(C)));
    return true;
}

template <bool Leading, bool Trailing>
bool Trim_Text_Direct(const TForm1&, const TDirect_Value* A, long double&, std::string& R)
{
    const std::string& S = *A[0].Text;
    size_t Begin = 0, End = S.size();
    if (Leading)
        while (Begin < End && Is_Trimmed(S[Begin]))
            ++Begin;
    if (Trailing)
        while (End > Begin && Is_Trimmed(S[End - 1]))
            --End;
    R.assign(S, Begin, End - Begin);
    return true;
}

bool Reverse_Direct(const TForm1&, const TDirect_Value* A, long double&, std::string& R)
{
    R.assign(A[0].Text->rbegin(), A[0].Text->rend());
    return true;
}

// --- Parts of file names ---
// Both "\" and "/" separate directories. A drive is a letter and ":" at the start, or the
// "\\server\share" prefix of a network name.
bool Is_Separator(char C)
{
    return C == '\\' || C == '/';
}

size_t Drive_Length(const std::string& Name)
{
    const unsigned char First = Name.empty() ? 0 : static_cast<unsigned char>(Name[0]);
    if (Name.size() >= 2 && Name[1] == ':' && ((First | 0x20) >= 'a' && (First | 0x20) <= 'z'))
        return 2;
    if (Name.size() >= 2 && Is_Separator(Name[0]) && Is_Separator(Name[1])) {
        auto Next_Separator = [&](size_t From) {
            auto It = std::find_if(Name.begin() + static_cast<std::ptrdiff_t>(From), Name.end(),
                                   Is_Separator);
            return static_cast<size_t>(It - Name.begin());
        };
        size_t Server_End = Next_Separator(2);
        return Server_End == Name.size() ? Name.size() : Next_Separator(Server_End + 1);
    }
    return 0;
}

// Where the file name begins: after the last separator, and never inside the drive.
size_t Name_Start(const std::string& Name)
{
    size_t Last = Name.find_last_of("\\/");
    size_t Start = Last == std::string::npos ? 0 : Last + 1;
    return std::max(Start, Drive_Length(Name));
}

bool Extract_Disk(TForm1&, const TArgs& A, std::string& R)
{
    R = A[0].substr(0, Drive_Length(A[0]));
    return true;
}

bool Extract_Path(TForm1&, const TArgs& A, std::string& R)
{
    R = A[0].substr(0, Name_Start(A[0]));
    return true;
}

bool Extract_Name(TForm1&, const TArgs& A, std::string& R)
{
    R = A[0].substr(Name_Start(A[0]));
    return true;
}

bool Extract_Extension(TForm1&, const TArgs& A, std::string& R)
{
    size_t Start = Name_Start(A[0]);
    size_t Dot = A[0].find_last_of('.');
    R = Dot == std::string::npos || Dot < Start ? std::string() : A[0].substr(Dot);
    return true;
}

// --- Numbers as text ---
// STR$ reads a number, not a strict integer.
bool Str(TForm1& F, const TArgs& A, std::string& R)
{
    R = Format_Number(F, Read_Number(F, A[0]));
    return true;
}

bool Str_Direct(const TForm1& F, const TDirect_Value* A, long double&, std::string& R)
{
    R = Format_Number(F, A[0].Number);
    return true;
}

bool Chr(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N = Read_Strict_Integer(A[0]);
    if (N < 0) return Fail_Negative(F);
    if (N > 255) return Fail_Above_255(F);
    R.assign(1, static_cast<char>(static_cast<unsigned char>(N)));
    return true;
}

bool Chr_Direct(const TForm1&, const TDirect_Value* A, long double&, std::string& R)
{
    if (!A[0].Strict_Ok || A[0].Strict < 0 || A[0].Strict > 255) return false;
    R.assign(1, static_cast<char>(static_cast<unsigned char>(A[0].Strict)));
    return true;
}

// The 32-bit pattern in upper-case hexadecimal: HEX$(-1) is FFFFFFFF.
void Write_Hex(int32_t N, std::string& R)
{
    uint32_t Bits = static_cast<uint32_t>(N);
    static const char Digits[] = "0123456789ABCDEF";
    R.clear();
    do {
        R.insert(R.begin(), Digits[Bits & 15u]);
        Bits >>= 4;
    } while (Bits != 0);
}

bool Hex_Text(TForm1&, const TArgs& A, std::string& R)
{
    Write_Hex(Read_Strict_Integer(A[0]), R);
    return true;
}

bool Hex_Text_Direct(const TForm1&, const TDirect_Value* A, long double&, std::string& R)
{
    if (!A[0].Strict_Ok) return false;
    Write_Hex(A[0].Strict, R);
    return true;
}

} // namespace

const std::vector<TFunction_Entry>& String_Functions()
{
    static const std::vector<TFunction_Entry> Rows = [] {
        std::vector<TFunction_Entry> All = {
            {'W', "LEFT$", "TN", 'T', Left},
            {'W', "RIGHT$", "TN", 'T', Right},
            {'W', "RIGHT_POS$", "TN", 'T', Right_Pos},
            {'W', "MID$", "TNN", 'T', Mid},
            {'W', "INSERT$", "TTN", 'T', Insert},
            {'W', "STRING$", "NT", 'T', String_Of},
            {'W', "UPPER$", "T", 'T', Through_Direct<Letter_Case_Direct<Upper_Letter>, 'T'>, Letter_Case_Direct<Upper_Letter>},
            {'W', "LOWER$", "T", 'T', Through_Direct<Letter_Case_Direct<Lower_Letter>, 'T'>, Letter_Case_Direct<Lower_Letter>},
            {'W', "TRIM$", "T", 'T', Through_Direct<Trim_Text_Direct<true, true>, 'T'>, Trim_Text_Direct<true, true>},
            {'W', "LTRIM$", "T", 'T', Through_Direct<Trim_Text_Direct<true, false>, 'T'>, Trim_Text_Direct<true, false>},
            {'W', "RTRIM$", "T", 'T', Through_Direct<Trim_Text_Direct<false, true>, 'T'>, Trim_Text_Direct<false, true>},
            {'W', "REVERSE$", "T", 'T', Through_Direct<Reverse_Direct, 'T'>, Reverse_Direct},
            {'W', "FILE_EXTRACT_DISK$", "T", 'T', Extract_Disk},
            {'W', "FILE_EXTRACT_PATH$", "T", 'T', Extract_Path},
            {'W', "FILE_EXTRACT_NAME$", "T", 'T', Extract_Name},
            {'W', "FILE_EXTRACT_EXTENSION$", "T", 'T', Extract_Extension},
            {'W', "STR$", "N", 'T', Str, Str_Direct},
            {'W', "CHR$", "N", 'T', Chr, Chr_Direct},
            {'W', "HEX$", "N", 'T', Hex_Text, Hex_Text_Direct},
        };
        for (const std::vector<TFunction_Entry>* Part : {&Dialog_Functions(), &System_Functions()})
            All.insert(All.end(), Part->begin(), Part->end());
        return All;
    }();
    return Rows;
}

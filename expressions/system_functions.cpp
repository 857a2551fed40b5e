// Functions that look at the system: files and directories, disks, serial ports, the
// program's own variable storage (PEEK) and the command line.
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "expressions/function_support.h"
#include "files/files.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// --- Files and directories ---
bool Path_Mode(const std::string& Name, mode_t& Mode)
{
    struct stat Info;
    if (Name.empty() || stat(Host_File_Name(Name).c_str(), &Info) != 0) return false;
    Mode = Info.st_mode;
    return true;
}

bool File_Exists(TForm1&, const TArgs& A, std::string& R)
{
    mode_t Mode = 0;
    Put_Integer(R, Path_Mode(A[0], Mode) && !S_ISDIR(Mode) ? 1 : 0);
    return true;
}

bool Dir_Exists(TForm1&, const TArgs& A, std::string& R)
{
    mode_t Mode = 0;
    Put_Integer(R, Path_Mode(A[0], Mode) && S_ISDIR(Mode) ? 1 : 0);
    return true;
}

// --- Disks ---
// Drive letters on this system: C is the file system that holds the current directory
// (where programs' relative names lead); any other letter X is the file system mounted on
// /mnt/x or else /media/x. A directory there that is not a mount point is no drive.
bool Is_Mount_Point(const std::string& Directory)
{
    struct stat Here, Parent;
    if (stat(Directory.c_str(), &Here) != 0 || !S_ISDIR(Here.st_mode)) return false;
    if (stat((Directory + "/..").c_str(), &Parent) != 0) return false;
    return Here.st_dev != Parent.st_dev || Here.st_ino == Parent.st_ino;
}

bool Drive_Space(char Letter, struct statvfs& Space)
{
    if (Letter == 'C') return statvfs(".", &Space) == 0;
    std::string Lower(1, static_cast<char>(Letter - 'A' + 'a'));
    for (const char* Root : {"/mnt/", "/media/"}) {
        std::string Directory = Root + Lower;
        if (Is_Mount_Point(Directory)) return statvfs(Directory.c_str(), &Space) == 0;
    }
    return false;
}

// The drive argument: one upper-case letter once blanks are trimmed.
bool Drive_Letter(const std::string& Text, char& Letter)
{
    size_t Begin = Text.find_first_not_of(' ');
    if (Begin == std::string::npos) return false;
    size_t End = Text.find_last_not_of(' ');
    if (End != Begin || Text[Begin] < 'A' || Text[Begin] > 'Z') return false;
    Letter = Text[Begin];
    return true;
}

bool Disk_Exists(TForm1& F, const TArgs& A, std::string& R)
{
    char Letter;
    if (!Drive_Letter(A[0], Letter)) return Fail_In_Function(F);
    struct statvfs Space;
    Put_Integer(R, Drive_Space(Letter, Space) && Space.f_blocks > 0 ? 1 : 0);
    return true;
}

// Kilobytes of 1000 bytes, whole: the free space a program may use, or the total size.
template <bool Free> bool Disk_Kilo(TForm1& F, const TArgs& A, std::string& R)
{
    char Letter;
    struct statvfs Space;
    if (!Drive_Letter(A[0], Letter) || !Drive_Space(Letter, Space)) return Fail_In_Function(F);
    const unsigned long long Blocks = Free ? Space.f_bavail : Space.f_blocks;
    Put_Integer(R, static_cast<int64_t>(Blocks * Space.f_frsize / 1000));
    return true;
}

// --- Serial ports ---
// COMn is /dev/ttyS(n-1); it exists when it opens for reading and writing.
bool Serial_Port_Exists(TForm1& F, const TArgs& A, std::string& R)
{
    double X = Number_Arg(F, A[0]);
    bool Exists = false;
    if (X >= 0.5 && X <= 1000000) {
        std::string Device = "/dev/ttyS" + std::to_string(Round_To_Int32(X) - 1);
        int Handle = open(Device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (Handle >= 0) {
            Exists = true;
            close(Handle);
        }
    }
    Put_Integer(R, Exists ? 1 : 0);
    return true;
}

// --- PEEK ---
// Addresses are 64 bits wide here, wider than the strict integer reader: the same forms
// (decimal, "$" or "0x" hexadecimal), without a sign. False when Text is not one.
bool Read_Address(const std::string& Text, uint64_t& Address)
{
    size_t I = Text.find_first_not_of(' ');
    if (I == std::string::npos) return false;
    if (Text[I] == '+') ++I;
    int Base = 10;
    if (I < Text.size() && Text[I] == '$') {
        Base = 16;
        ++I;
    } else if (I + 1 < Text.size() && Text[I] == '0' &&
               (Text[I + 1] == 'x' || Text[I + 1] == 'X')) {
        Base = 16;
        I += 2;
    }
    if (I >= Text.size()) return false;
    Address = 0;
    for (; I < Text.size(); ++I) {
        const char C = Text[I];
        int Digit;
        if (C >= '0' && C <= '9')
            Digit = C - '0';
        else if (Base == 16 && C >= 'A' && C <= 'F')
            Digit = C - 'A' + 10;
        else if (Base == 16 && C >= 'a' && C <= 'f')
            Digit = C - 'a' + 10;
        else
            return false;
        const uint64_t B = static_cast<uint64_t>(Base), D = static_cast<uint64_t>(Digit);
        if (Address > (UINT64_MAX - D) / B) return false;
        Address = Address * B + D;
    }
    return true;
}

// The storage ADR gives for a variable: its value field, or its array's elements.
void Variable_Storage(const Tableau_Variables& V, const void*& Begin, size_t& Size)
{
    switch (V.Kind) {
    case Kind_Integer:
        Begin = &V.Integer_Value;
        Size = sizeof V.Integer_Value;
        return;
    case Kind_String:
        Begin = &V.String_Value;
        Size = sizeof V.String_Value;
        return;
    case Kind_Real:
        Begin = &V.Real_Value;
        Size = sizeof V.Real_Value;
        return;
    default:
        break;
    }
    switch (Element_Type_Of_Kind(V.Kind)) {
    case 0:
        Begin = V.Int_Elements.data();
        Size = V.Int_Elements.size() * sizeof(int32_t);
        return;
    case 1:
        Begin = V.Str_Elements.data();
        Size = V.Str_Elements.size() * sizeof(std::string);
        return;
    default:
        Begin = V.Real_Elements.data();
        Size = V.Real_Elements.size() * sizeof(double);
        return;
    }
}

// Reading any machine address could crash the interpreter, so PEEK reads only inside the
// storage of the program's own variables: true with the Width bytes at Address when they
// all lie in one variable's storage.
bool Read_Variable_Storage(TForm1& F, uint64_t Address, size_t Width, unsigned char* Bytes)
{
    for (int32_t I = 1; I < F.Variables.Next_Free_Variable; ++I) {
        const Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(I)];
        if (V.Kind == Kind_None) continue;
        const void* Begin = nullptr;
        size_t Size = 0;
        Variable_Storage(V, Begin, Size);
        const uint64_t Start = reinterpret_cast<uintptr_t>(Begin);
        if (Begin == nullptr || Address < Start || Address - Start > Size) continue;
        const size_t Offset = static_cast<size_t>(Address - Start);
        if (Size - Offset < Width) continue;
        std::memcpy(Bytes, static_cast<const unsigned char*>(Begin) + Offset, Width);
        return true;
    }
    return false;
}

// The value of Width bytes, the most significant byte first at the lowest address (the
// read order a run starts with).
template <size_t Width> bool Peek(TForm1& F, const TArgs& A, std::string& R)
{
    uint64_t Address;
    unsigned char Bytes[Width];
    if (!Read_Address(A[0], Address) || !Read_Variable_Storage(F, Address, Width, Bytes))
        return Fail_In_Function(F);
    uint64_t Value = 0;
    for (unsigned char B : Bytes)
        Value = Value << 8 | B;
    Put_Integer(R, static_cast<int64_t>(Value));
    return true;
}

// --- Command line ---
// Parameter n (rounded) of the command line, 0 being the program file; empty past the last.
bool Param_Value(TForm1& F, const TArgs& A, std::string& R)
{
    double X = Number_Arg(F, A[0]);
    R.clear();
    if (!(X >= -0.5 && X <= static_cast<double>(F.Params.size()) + 0.5)) return true;
    int32_t N = Round_To_Int32(X);
    if (N == 0)
        R = F.Program_File;
    else if (N > 0 && static_cast<size_t>(N) <= F.Params.size())
        R = F.Params[static_cast<size_t>(N) - 1];
    return true;
}

} // namespace

const std::vector<TFunction_Entry>& System_Functions()
{
    static const std::vector<TFunction_Entry> Rows = {
        {'W', "FILE_EXISTS", "T", 'N', File_Exists},
        {'W', "DIR_EXISTS", "T", 'N', Dir_Exists},
        {'F', "DISK_EXISTS", "T", 'N', Disk_Exists},
        {'F', "DISK_KILO_FREE", "T", 'N', Disk_Kilo<true>},
        {'F', "DISK_KILO_SIZE", "T", 'N', Disk_Kilo<false>},
        {'F', "SERIAL_PORT_EXISTS", "N", 'N', Serial_Port_Exists},
        {'F', "PEEK", "N", 'N', Peek<1>},
        {'F', "PEEK16", "N", 'N', Peek<2>},
        {'F', "PEEK32", "N", 'N', Peek<4>},
        {'W', "PARAM_VALUE$", "N", 'T', Param_Value},
    };
    return Rows;
}

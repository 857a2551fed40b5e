// Binary files by number: single bytes, hexadecimal runs and blocks of integer-array
// elements, at any position. Reads at the end of a file give 0 and read nothing.
#include "files/files.h"

#include <sys/stat.h>

#include <cerrno>

#include "errors/errors.h"
#include "execute/execute.h"
#include "expressions/expressions.h"
#include "files/file_numbers.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

void Open_Binary(TForm1& F, bool Write)
{
    std::vector<Tableau_Fichiers>& Table = F.Files.Binary;
    int32_t N;
    std::string Name;
    if (!Prepare_Open(F, Table, N, Name)) return;
    std::string Path = Host_File_Name(Name);
    struct stat Info;
    if (stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode)) {
        errno = EISDIR;  // a directory opens like a file here, but holds no bytes to read
        Input_Output_Failure("Cannot open file", Name);
    }
    std::FILE* Handle = std::fopen(Path.c_str(), Write ? "r+b" : "rb");
    // Writing never empties an existing file: bytes are overwritten in place.
    if (Handle == nullptr && Write) Handle = std::fopen(Path.c_str(), "w+b");
    if (Handle == nullptr) Input_Output_Failure("Cannot open file", Name);
    Tableau_Fichiers& E = Table[static_cast<size_t>(N)];
    E.Handle = Handle;
    E.Mode = std::string(1, Write ? 'W' : 'R');
    E.Name = Name;
}

// Number (55) then range (78) then the mode, as most statements check them.
Tableau_Fichiers* Checked_Entry(TForm1& F, const char* Mode)
{
    int32_t N;
    if (!File_Number(F, F.P[1], N) || !In_Range(F, F.Files.Binary, N)) return nullptr;
    Tableau_Fichiers* E = Open_Entry(F.Files.Binary, N, Mode);
    if (E == nullptr) Report_Error(F, Mode[0] == 'R' ? 103 : 109);
    return E;
}

void Put_Byte(Tableau_Fichiers& E, int Byte)
{
    if (std::fputc(Byte, E.Handle) == EOF) Input_Output_Failure("Cannot write file", E.Name);
}

// The count of the hexadecimal and block statements: evaluated (55), not yet checked.
bool Count(TForm1& F, int32_t& N)
{
    double X = Evaluate_Numeric(F, F.P[2]);
    if (F.Expression_Error) { Report_Error(F, 55); return false; }
    N = X > 1e9 ? 1000000000 : X < -1e9 ? -1000000000 : Round_To_Int32(X);
    return true;
}

int Hex_Digit(char C)
{
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

// The array element that starts a block: a one-index integer array with room for element
// I + N. Returns the entry index, 0 after an error (28, 145, 30).
int32_t Block_Array(TForm1& F, int32_t N, TTarget& Target)
{
    if (!Resolve_Target(F, F.P[3], Target)) { Report_Error(F, 28); return 0; }
    bool Element = Target.Kind == Kind_Int_Array1 && Trim(F.P[3]).back() == ')';
    if (!Element) { Report_Error(F, 145); return 0; }  // only a one-index integer array
    const Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Target.Index)];
    if (static_cast<int64_t>(Target.I) + N > static_cast<int64_t>(V.Extent[0]) - 1) {
        Report_Error(F, 30);  // Array index overflow or underflow
        return 0;
    }
    return Target.Index;
}

}  // namespace

int Read_Byte(std::FILE* File)
{
    int C = std::getc(File);
    return C == EOF ? 0 : C;
}

std::string Read_Hexadecimal(std::FILE* File, int32_t N)
{
    static const char Digits[] = "0123456789ABCDEF";
    std::string Text;
    for (int32_t I = 0; I < N; ++I) {
        int B = Read_Byte(File);
        Text += Digits[B >> 4];
        Text += Digits[B & 15];
    }
    return Text;
}

void Execute_Filebin_Open_Read(TForm1& F) { Open_Binary(F, false); }

void Execute_Filebin_Open_Write(TForm1& F) { Open_Binary(F, true); }

void Execute_Filebin_Close(TForm1& F)
{
    int32_t N;
    if (!File_Number(F, F.P[1], N) || !In_Range(F, F.Files.Binary, N)) return;
    Tableau_Fichiers& E = F.Files.Binary[static_cast<size_t>(N)];
    if (E.Mode.empty()) { Report_Error(F, 108); return; }  // FILE number not defined
    Free_Entry(E);
}

void Execute_Filebin_Position(TForm1& F)
{
    int32_t N;
    if (!File_Number(F, F.P[1], N) || !In_Range(F, F.Files.Binary, N)) return;
    Tableau_Fichiers& E = F.Files.Binary[static_cast<size_t>(N)];
    if (E.Mode.empty()) { Report_Error(F, 108); return; }
    double X = Evaluate_Numeric(F, F.P[2]);
    if (F.Expression_Error) { Report_Error(F, 29); return; }  // arithmetic expression
    // Rounded like every integer parameter, halves to even: -0.5 is position 0.
    if (X < -0.5) { Report_Error(F, 125); return; }  // Negative value
    if (X > 9e18 || std::fseek(E.Handle, static_cast<long>(Round_To_Int64(X)), SEEK_SET) != 0)
        Input_Output_Failure("Cannot seek in file", E.Name);
}

void Execute_Filebin_Write(TForm1& F)
{
    Tableau_Fichiers* E = Checked_Entry(F, "W");
    if (E == nullptr) return;
    double X = Evaluate_Numeric(F, F.P[2]);
    if (F.Expression_Error) { Report_Error(F, 29); return; }
    int32_t V = X > 1e9 || X < -1e9 ? -1 : Round_To_Int32(X);
    if (V < 0 || V > 255) { Report_Error(F, 75); return; }  // Value must be between 0 and 255
    Put_Byte(*E, V);
}

void Execute_Filebin_Read(TForm1& F)
{
    Tableau_Fichiers* E = Checked_Entry(F, "R");
    if (E == nullptr) return;
    TTarget Target;
    if (!Resolve_Target(F, F.P[2], Target)) { Report_Error(F, 28); return; }
    // A string target consumes the byte and is left as it was.
    Store_Number(F, Target, Read_Byte(E->Handle));
}

void Execute_Filebin_Hexa_Write(TForm1& F)
{
    int32_t File, N;
    if (!File_Number(F, F.P[1], File) || !Count(F, N)) return;
    std::string Text = Evaluate_String(F, F.P[3]);
    if (F.Expression_Error) { Report_Error(F, 52); return; }
    Tableau_Fichiers* E = Open_Entry(F.Files.Binary, File, "W");
    if (E == nullptr) { Report_Error(F, 109); return; }  // not used for writing
    if (N < 1 || N > 2000) { Report_Error(F, 72); return; }  // between 1 and 2000
    if (Text.size() < 2 * static_cast<size_t>(N)) { Report_Error(F, 38); return; }
    for (size_t K = 0; K < static_cast<size_t>(N); ++K) {
        int High = Hex_Digit(Text[2 * K]), Low = Hex_Digit(Text[2 * K + 1]);
        if (High < 0 || Low < 0) { Report_Error(F, 48); return; }  // the bytes before stay
        Put_Byte(*E, High * 16 + Low);
    }
}

void Execute_Filebin_Hexa_Read(TForm1& F)
{
    int32_t File, N;
    if (!File_Number(F, F.P[1], File) || !Count(F, N)) return;
    Tableau_Fichiers* E = Open_Entry(F.Files.Binary, File, "R");
    if (E == nullptr) { Report_Error(F, 103); return; }  // not used for reading
    if (N < 1 || N > 2000) { Report_Error(F, 72); return; }
    TTarget Target;
    if (!Resolve_Target(F, F.P[3], Target)) { Report_Error(F, 28); return; }
    if (Target.Kind != Kind_String) { Report_Error(F, 117); return; }  // a string variable only
    Store_Text(F, Target, Read_Hexadecimal(E->Handle, N));
}

void Execute_Filebin_Block_Write(TForm1& F)
{
    int32_t File, N;
    if (!File_Number(F, F.P[1], File) || !Count(F, N)) return;
    Tableau_Fichiers* E = Open_Entry(F.Files.Binary, File, "W");
    if (E == nullptr) { Report_Error(F, 109); return; }
    if (N < 1) { Report_Error(F, 79); return; }  // Zero or negative value
    TTarget Target;
    int32_t Index = Block_Array(F, N, Target);
    if (Index == 0) return;
    const std::vector<int32_t>& Elements = F.Variables.Entries[static_cast<size_t>(Index)].Int_Elements;
    for (int32_t K = 0; K < N; ++K) {
        int32_t V = Elements[static_cast<size_t>(Target.I + K)];
        if (V < 0 || V > 255) { Report_Error(F, 75); return; }  // the bytes before stay
        Put_Byte(*E, V);
    }
}

void Execute_Filebin_Block_Read(TForm1& F)
{
    int32_t File, N;
    if (!File_Number(F, F.P[1], File) || !Count(F, N)) return;
    Tableau_Fichiers* E = Open_Entry(F.Files.Binary, File, "R");
    if (E == nullptr) { Report_Error(F, 103); return; }
    if (N < 1) { Report_Error(F, 79); return; }
    TTarget Target;
    int32_t Index = Block_Array(F, N, Target);
    if (Index == 0) return;
    std::vector<int32_t>& Elements = F.Variables.Entries[static_cast<size_t>(Index)].Int_Elements;
    for (int32_t K = 0; K < N; ++K) Elements[static_cast<size_t>(Target.I + K)] = Read_Byte(E->Handle);
}

// The functions that read the file tables: FILE_EOF, FILE_READ$, FILE_READLN$, FILEBIN_READ,
// FILEBIN_POS, FILEBIN_SIZE and FILEBIN_HEXA_READ$.
#include "expressions/expressions.h"
#include "files/files.h"

#include <sys/stat.h>

#include "state/form1.h"
#include "values/values.h"

namespace {

// The entry of the file number in argument Arg, checked for range and (when Mode is given)
// for its mode; nullptr with Expression_Error set otherwise.
Tableau_Fichiers* Entry(TForm1& F, std::vector<Tableau_Fichiers>& Table, const std::string& Arg,
                        const char* Mode)
{
    double X = static_cast<double>(Read_Number(F, Arg));
    // Values beyond plus or minus 1e9 become -1 before Round_To_Int32, so they fail the range test
    // instead of being rounded. Number 0 and numbers from Table.size() up are rejected.
    int32_t N = X > 1e9 || X < -1e9 ? -1 : Round_To_Int32(X);
    if (N < 1 || static_cast<size_t>(N) >= Table.size()) {
        Set_Expression_Error(F, "FILE number out of range", "Num\xE9ro de FICHIER hors limites");
        return nullptr;
    }
    Tableau_Fichiers& E = Table[static_cast<size_t>(N)];
    // The mode is compared as a whole string: an entry opened "W" fails when "R" is wanted. When a
    // mode is given and differs, that message is the one reported, before the handle check.
    if (Mode != nullptr && E.Mode != Mode) {
        Set_Expression_Error(F, "FILE number not used for reading",
                             "Num\xE9ro de FICHIER non utilis\xE9 en lecture");
        return nullptr;
    }
    if (E.Handle == nullptr) {
        Set_Expression_Error(F, "FILE number not defined", "Num\xE9ro de FICHIER non d\xE9" "fini");
        return nullptr;
    }
    return &E;
}

std::string Integer_Text(long long Value) { return std::to_string(Value); }

bool File_Eof(TForm1& F, const std::vector<std::string>& A, std::string& Result)
{
    Tableau_Fichiers* E = Entry(F, F.Files.Text, A[0], nullptr);
    if (E == nullptr) return false;
    int C = std::getc(E->Handle);
    // Reads one character and puts it back, so the position is unchanged. A read error also
    // returns EOF and gives "1".
    if (C != EOF) std::ungetc(C, E->Handle);
    Result = std::string(1, C == EOF ? '1' : '0');
    return true;
}

bool Text_Line(TForm1& F, const std::vector<std::string>& A, std::string& Result, bool Next_Line)
{
    Tableau_Fichiers* E = Entry(F, F.Files.Text, A[0], "R");
    if (E == nullptr) return false;
    Result = Read_Text_Line(E->Handle, Next_Line);
    return true;
}

bool File_Read(TForm1& F, const std::vector<std::string>& A, std::string& R) { return Text_Line(F, A, R, false); }
bool File_Readln(TForm1& F, const std::vector<std::string>& A, std::string& R) { return Text_Line(F, A, R, true); }

bool Filebin_Read(TForm1& F, const std::vector<std::string>& A, std::string& Result)
{
    Tableau_Fichiers* E = Entry(F, F.Files.Binary, A[0], "R");
    if (E == nullptr) return false;
    // Read_Byte gives 0 at the end of the file, so a result of 0 does not tell a zero byte from
    // the end; FILEBIN_POS and FILEBIN_SIZE can.
    Result = Integer_Text(Read_Byte(E->Handle));
    return true;
}

bool Filebin_Pos(TForm1& F, const std::vector<std::string>& A, std::string& Result)
{
    Tableau_Fichiers* E = Entry(F, F.Files.Binary, A[0], nullptr);
    if (E == nullptr) return false;
    // ftell returns -1 on failure, which is passed on as "-1".
    Result = Integer_Text(std::ftell(E->Handle));
    return true;
}

bool Filebin_Size(TForm1& F, const std::vector<std::string>& A, std::string& Result)
{
    Tableau_Fichiers* E = Entry(F, F.Files.Binary, A[0], nullptr);
    if (E == nullptr) return false;
    // Bytes written through the stream may still sit in its buffer; without the flush, fstat would
    // leave them out of the size.
    std::fflush(E->Handle);  // bytes still buffered count
    struct stat Info;
    if (fstat(fileno(E->Handle), &Info) != 0) {
        Set_Expression_Error(F, "Error in function", "Erreur dans une fonction");
        return false;
    }
    Result = Integer_Text(static_cast<long long>(Info.st_size));
    return true;
}

bool Filebin_Hexa_Read(TForm1& F, const std::vector<std::string>& A, std::string& Result)
{
    Tableau_Fichiers* E = Entry(F, F.Files.Binary, A[0], "R");
    if (E == nullptr) return false;
    int32_t N = Read_Strict_Integer(A[1]);
    if (N < 1 || N > 2000) {
        Set_Expression_Error(F, "Value must be between 1 and 2000",
                             "La valeur doit \xEAtre comprise entre 1 et 2000");
        return false;
    }
    // Two hexadecimal digits per byte, so N = 3 gives six characters, with "00" for each byte past
    // the end.
    Result = Read_Hexadecimal(E->Handle, N);
    return true;
}

}  // namespace

const std::vector<TFunction_Entry>& File_Functions()
{
    // One row per function: two table letters, the name, one letter per argument ("NN" gives A[0]
    // and A[1]), the result type ('T' for the names ending in $) and the handler.
    static const std::vector<TFunction_Entry> Rows = {
        {'F', "FILE_EOF", "N", 'N', File_Eof},
        {'F', "FILEBIN_READ", "N", 'N', Filebin_Read},
        {'F', "FILEBIN_POS", "N", 'N', Filebin_Pos},
        {'F', "FILEBIN_SIZE", "N", 'N', Filebin_Size},
        {'W', "FILE_READ$", "N", 'T', File_Read},
        {'W', "FILE_READLN$", "N", 'T', File_Readln},
        {'W', "FILEBIN_HEXA_READ$", "NN", 'T', Filebin_Hexa_Read},
    };
    return Rows;
}

// Text files by number: opening for reading, writing or appending, line reads and writes,
// fixed-length reads and writes, and the list of variable names. Lines are written with
// CR LF; CR LF, LF or CR end a line when reading.
#include "files/files.h"

#include <sys/stat.h>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "files/file_numbers.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// A directory opens like a file on this system; a program never means to read one.
bool Is_Directory(const std::string& Path)
{
    struct stat Info;
    return stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

void Open_Text(TForm1& F, const char* Mode)
{
    std::vector<Tableau_Fichiers>& Table = F.Files.Text;
    int32_t N;
    std::string Name;
    if (!Prepare_Open(F, Table, N, Name)) return;
    Tableau_Fichiers& E = Table[static_cast<size_t>(N)];
    std::string Path = Host_File_Name(Name);
    if (Mode[0] == 'r') {
        E.Handle = Is_Directory(Path) ? nullptr : std::fopen(Path.c_str(), "rb");
        if (E.Handle == nullptr) {
            Report_Error(F, 93);  // FILE does not exist (not created)
            return;
        }
        E.Mode = "R";
        E.Name = Name;
        return;
    }
    // The number is taken before the file is opened, so a failure leaves it in use.
    E.Mode = "W";
    E.Name = Name;
    if (Mode[0] == 'a') {
        std::FILE* Probe = std::fopen(Path.c_str(), "rb");
        if (Probe == nullptr) Input_Output_Failure("Cannot open file", Name);
        std::fclose(Probe);
    }
    E.Handle = std::fopen(Path.c_str(), Mode);
    if (E.Handle == nullptr) Input_Output_Failure("Cannot open file", Name);
}

// The entry of a number open with Mode after the checks 55, 78 and (103 or 109).
Tableau_Fichiers* Checked_Entry(TForm1& F, const char* Mode)
{
    int32_t N;
    if (!File_Number(F, F.P[1], N) || !In_Range(F, F.Files.Text, N)) return nullptr;
    Tableau_Fichiers* E = Open_Entry(F.Files.Text, N, Mode);
    if (E == nullptr) Report_Error(F, Mode[0] == 'R' ? 103 : 109);  // not used for reading/writing
    return E;
}

void Write_Bytes(Tableau_Fichiers& E, const std::string& Bytes, bool Flush)
{
    if (E.Handle == nullptr) Input_Output_Failure("File not open", E.Name);
    if (std::fwrite(Bytes.data(), 1, Bytes.size(), E.Handle) != Bytes.size())
        Input_Output_Failure("Cannot write file", E.Name);
    if (Flush && std::fflush(E.Handle) != 0) Input_Output_Failure("Cannot write file", E.Name);
}

void Write_Text(TForm1& F, bool Line_End)
{
    Tableau_Fichiers* E = Checked_Entry(F, "W");
    if (E == nullptr) return;
    std::string Text = Evaluate_String(F, F.P[2]);
    if (F.Expression_Error) { Report_Error(F, 52); return; }  // string expression
    Write_Text_To(*E, Text, Line_End);
}

void Read_Text(TForm1& F, bool Next_Line)
{
    Tableau_Fichiers* E = Checked_Entry(F, "R");
    if (E == nullptr) return;
    TTarget Target;
    if (!Resolve_Target(F, F.P[2], Target)) { Report_Error(F, 28); return; }  // not defined
    std::string Text = Read_Text_Line(E->Handle, Next_Line);
    if (!Store_Text(F, Target, Text)) Report_Error(F, 48);  // Not correct expression
}

}  // namespace

void Write_Text_To(Tableau_Fichiers& E, const std::string& Text, bool Line_End)
{
    // FILE_WRITE reaches the disk at once; FILE_WRITELN leaves it to the buffer.
    Write_Bytes(E, Line_End ? Text + "\r\n" : Text, !Line_End);
}

std::string Read_Text_Line(std::FILE* File, bool Next_Line)
{
    std::string Text;
    int C;
    while ((C = std::getc(File)) != EOF && C != '\r' && C != '\n') Text += static_cast<char>(C);
    if (C == EOF) return Text;
    if (!Next_Line) {
        std::ungetc(C, File);  // stay before the line end
    } else if (C == '\r') {
        int After = std::getc(File);
        if (After != '\n' && After != EOF) std::ungetc(After, File);
    }
    return Text;
}

void Execute_File_Open_Read(TForm1& F) { Open_Text(F, "rb"); }

void Execute_File_Open_Write(TForm1& F) { Open_Text(F, "wb"); }

void Execute_File_Open_Append(TForm1& F) { Open_Text(F, "ab"); }

void Execute_File_Close(TForm1& F)
{
    int32_t N;
    if (!File_Number(F, F.P[1], N) || !In_Range(F, F.Files.Text, N)) return;
    Tableau_Fichiers& E = F.Files.Text[static_cast<size_t>(N)];
    if (E.Mode.empty()) { Report_Error(F, 108); return; }  // FILE number not defined
    Free_Entry(E);
}

void Execute_File_Write(TForm1& F) { Write_Text(F, false); }

void Execute_File_Writeln(TForm1& F) { Write_Text(F, true); }

void Execute_File_Writebuf(TForm1& F)
{
    Tableau_Fichiers* E = Checked_Entry(F, "W");
    if (E == nullptr) return;
    std::string Text = Evaluate_String(F, F.P[2]);
    if (F.Expression_Error) { Report_Error(F, 52); return; }
    double X = Evaluate_Numeric(F, F.P[3]);
    if (F.Expression_Error) { Report_Error(F, 29); return; }  // arithmetic expression
    int32_t N = Round_To_Int32(X);
    if (N < 1) { Report_Error(F, 79); return; }  // Zero or negative value
    std::string Out = Text.substr(0, static_cast<size_t>(N));
    if (Out.size() < static_cast<size_t>(N)) Out.append(static_cast<size_t>(N) - Out.size(), ' ');
    Write_Bytes(*E, Out, true);
}

void Execute_File_Read(TForm1& F) { Read_Text(F, false); }

void Execute_File_Readln(TForm1& F) { Read_Text(F, true); }

void Execute_File_Readbuf(TForm1& F)
{
    Tableau_Fichiers* E = Checked_Entry(F, "R");
    if (E == nullptr) return;
    TTarget Target;
    if (!Resolve_Target(F, F.P[2], Target)) { Report_Error(F, 28); return; }
    bool Text_Target = Target.Kind == Kind_String || Target.Kind == Kind_String_Array1 ||
                       Target.Kind == Kind_String_Array2;
    if (!Text_Target) { Report_Error(F, 117); return; }  // Only chain variable can be used
    double X = Evaluate_Numeric(F, F.P[3]);
    if (F.Expression_Error) { Report_Error(F, 29); return; }
    int32_t N = Round_To_Int32(X);
    if (N < 1) { Report_Error(F, 79); return; }
    std::string Text;
    for (int32_t I = 0; I < N; ++I) {
        int C = std::getc(E->Handle);
        if (C == EOF) Input_Output_Failure("Cannot read file", E->Name, "Read beyond end of file");
        Text += static_cast<char>(C);
    }
    Target.Index = Find_Variable(F, Target.Name);
    Store_Text(F, Target, Text);
}

void Execute_File_Variables(TForm1& F)
{
    std::string Name = Evaluate_String(F, F.P[1]);
    if (F.Expression_Error) { Report_Error(F, 52); return; }
    std::FILE* Out = std::fopen(Host_File_Name(Name).c_str(), "wb");
    if (Out == nullptr) Input_Output_Failure("Cannot create file", Name);
    for (int32_t I = 31; I < F.Variables.Next_Free_Variable; ++I) {
        std::string Line = F.Variables.Entries[static_cast<size_t>(I)].Name + "\r\n";
        std::fwrite(Line.data(), 1, Line.size(), Out);
    }
    if (std::fclose(Out) != 0) Input_Output_Failure("Cannot write file", Name);
}

void Close_All_Files(TForm1& F)
{
    for (std::vector<Tableau_Fichiers>* Table : {&F.Files.Text, &F.Files.Binary}) {
        for (Tableau_Fichiers& E : *Table) Free_Entry(E);
        Table->assign(6, Tableau_Fichiers());
    }
}

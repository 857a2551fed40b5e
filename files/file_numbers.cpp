// Shared steps of the numbered-file statements.
#include "files/file_numbers.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "state/form1.h"
#include "values/values.h"

// N is left unchanged when the expression fails, and error 55 is reported.
bool File_Number(TForm1& F, const std::string& Text, int32_t& N)
{
    double X = Evaluate_Numeric(F, Text);
    if (F.Expression_Error) {
        Report_Error(F, 55);  // Not correct expression in FILE number
        return false;
    }
    N = File_Number_Of(X);
    return true;
}

int32_t File_Number_Of(double X)
{
    // The value is clamped before rounding, so Round_To_Int32 only sees values from -1 to
    // Max_File_Number: 2.6 gives 3, 1e12 gives 1000001, and -7 gives -1.
    return X > Max_File_Number ? Max_File_Number + 1 : X < -1 ? -1 : Round_To_Int32(X);
}

bool In_Range(TForm1& F, const std::vector<Tableau_Fichiers>& Table, int32_t N)
{
    // Entry 0 is unused, so a table of size 6 accepts 1 to 5.
    if (N >= 1 && static_cast<size_t>(N) < Table.size()) return true;
    Report_Error(F, 78);  // FILE number out of range
    return false;
}

Tableau_Fichiers* Open_Entry(std::vector<Tableau_Fichiers>& Table, int32_t N, const char* Mode)
{
    // Numbers out of range give nullptr with no error reported, so the caller decides the error.
    if (N < 1 || static_cast<size_t>(N) >= Table.size()) return nullptr;
    Tableau_Fichiers& E = Table[static_cast<size_t>(N)];
    // A free entry has an empty Mode, so it never matches "R" or "W".
    return E.Mode == Mode ? &E : nullptr;
}

bool Prepare_Open(TForm1& F, std::vector<Tableau_Fichiers>& Table, int32_t& N, std::string& Name)
{
    if (!File_Number(F, F.P[1], N)) return false;
    if (N < 1 || N > Max_File_Number) {
        Report_Error(F, 78);
        return false;
    }
    // The table grows so that entry N exists: with N = 8 and size 6, it becomes size 9.
    if (static_cast<size_t>(N) >= Table.size()) Table.resize(static_cast<size_t>(N) + 1);
    if (!Table[static_cast<size_t>(N)].Mode.empty()) {
        Report_Error(F, 122);  // FILE already used
        return false;
    }
    Name = Evaluate_String(F, F.P[2]);
    if (F.Expression_Error) {
        Report_Error(F, 52);  // Not correct string expression
        return false;
    }
    // Names are compared exactly as the program wrote them, so "A.TXT" and "DIR\A.TXT" differ from
    // "a.txt" and "DIR/A.TXT". Entry N is free here, so it cannot match itself.
    for (size_t I = 1; I < Table.size(); ++I) {
        if (Table[I].Name == Name && !Table[I].Mode.empty()) {
            Report_Error(F, 122);
            return false;
        }
    }
    return true;
}

void Free_Entry(Tableau_Fichiers& E)
{
    // Clearing Mode is what makes the number free for Prepare_Open again.
    E.Mode.clear();
    E.Name.clear();
    if (E.Handle != nullptr) std::fclose(E.Handle);
    E.Handle = nullptr;
}

void Input_Output_Failure(const std::string& What, const std::string& Name, const char* Reason)
{
    // Without a Reason, errno is read here, so the call must come straight after the failing
    // operation.
    throw std::runtime_error(What + " \"" + Name + "\": " + (Reason ? Reason : std::strerror(errno)));
}

bool Store_Text(TForm1& F, const TTarget& Target, const std::string& Text)
{
    int Type = Element_Type_Of_Kind(Target.Kind);
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Target.Index)];
    bool Array = V.Kind >= Kind_Int_Array1;
    size_t Offset = Array ? Element_Offset(V, Target.I, Target.J, Target.K) : 0;
    // Type codes: 1 is string, 0 is integer, and anything else is real.
    if (Type == 1) {
        (Array ? V.Str_Elements[Offset] : V.String_Value) = Text;
        return true;
    }
    if (Type == 0) {
        int32_t N;
        try {
            N = Read_Strict_Integer(Text);
        } catch (const EConversion_Error&) {
            // On bad text the variable keeps its old value.
            return false;
        }
        (Array ? V.Int_Elements[Offset] : V.Integer_Value) = N;
        return true;
    }
    long double X;
    // The text is read as long double and then narrowed to double for storage.
    if (!Try_Read_Number(F, Text, X)) return false;
    (Array ? V.Real_Elements[Offset] : V.Real_Value) = static_cast<double>(X);
    return true;
}

void Store_Number(TForm1& F, const TTarget& Target, double Value)
{
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Target.Index)];
    bool Array = V.Kind >= Kind_Int_Array1;
    size_t Offset = Array ? Element_Offset(V, Target.I, Target.J, Target.K) : 0;
    switch (Element_Type_Of_Kind(V.Kind)) {
    case 0: (Array ? V.Int_Elements[Offset] : V.Integer_Value) = Round_To_Int32(Value); break;
    case 2: (Array ? V.Real_Elements[Offset] : V.Real_Value) = Value; break;
    default: break;  // a string target is left as it was
    }
}

// File-dialog objects: what each proposes (a file name, a folder, a file-type filter) and
// showing it. The dialog is only a set of texts until FILE_NAME$ shows it.
#include "objects/objects.h"

#include <string>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "state/form1.h"
#include "state/host_platform.h"

namespace {

// FILE_DIALOG and DIR_DIALOG check the number's range, then evaluate the text, and only then
// look for the dialog.
void Set_Setting(TForm1& F, std::string TFile_Dialog_Settings::*Setting)
{
    double X;
    if (!Object_Number(F, F.P[1], X)) return;  // 46, 47
    const std::string Text = Evaluate_String(F, F.P[2]);
    if (F.Expression_Error) {
        Report_Error(F, 52);  // string expression
        return;
    }
    int32_t N;
    if (!Served_Object(F, X, Dialog_Kinds, N)) return;  // 51, 50
    F.Objects.Dialogs[N].*Setting = Text;
}

}  // namespace

void Execute_File_Dialog(TForm1& F) { Set_Setting(F, &TFile_Dialog_Settings::File_Name); }

void Execute_Dir_Dialog(TForm1& F) { Set_Setting(F, &TFile_Dialog_Settings::Directory); }

// FILTER checks the object first, as the other commands on an object's content do.
void Execute_Filter(TForm1& F)
{
    int32_t N;
    if (!Check_Served(F, F.P[1], Dialog_Kinds, N)) return;  // 46, 47, 51, 50
    const std::string Text = Evaluate_String(F, F.P[2]);
    if (F.Expression_Error) {
        Report_Error(F, 52);
        return;
    }
    F.Objects.Dialogs[N].Filter = Text;
}

bool Run_File_Dialog(TForm1& F, int32_t N, std::string& Chosen)
{
    const int32_t Kind = Object_Kind(F, N);
    TFile_Dialog_Settings& Settings = F.Objects.Dialogs[N];
    TFile_Dialog_Request Request;
    Request.Save = Kind == Kind_Save_Dialog || Kind == Kind_Save_Dialog_Pic;
    Request.Picture = Kind == Kind_Open_Dialog_Pic || Kind == Kind_Save_Dialog_Pic;
    Request.File_Name = Settings.File_Name;
    Request.Directory = Settings.Directory;
    Request.Filter = Settings.Filter;
    if (!F.Platform->File_Dialog(Request, Chosen)) return false;
    // The dialog may have been deleted by an event handler while it was shown.
    if (Object_Kind(F, N) == Kind) F.Objects.Dialogs[N].File_Name = Chosen;
    return true;
}

// Reporting errors: the message of the catalogue, the trace, then the trap label or the
// display of the error followed by the end of the interpreter.
#include "errors/errors.h"

#include "state/form1.h"
#include "state/state.h"

namespace {

// Message box text in embedded mode, or the editor text.
void Show_Error_Text(TForm1& F, const std::string& Text, const std::string& Line)
{
    std::string Editor_Text = Line + "/" + Text;
    if (F.Editor_Mode && !F.Embedded_Program) {
        F.Platform->Send_To_Editor(Editor_Text);
    } else {
        std::string Box_Text = Line == "-1" ? Text : Text + ". Line : " + Line;
        F.Platform->Show_Error(Box_Text, Editor_Text);
    }
    F.Platform->Request_Terminate(1);
    // The interpreter ends once control is back in its loop; no event handler starts before.
    F.Terminate_Requested = true;
}

std::string Current_Line_Number(const TForm1& F)
{
    if (F.Current_Line >= 0 && static_cast<size_t>(F.Current_Line) < F.Line_Numbers.size())
        return std::to_string(F.Line_Numbers[static_cast<size_t>(F.Current_Line)]);
    return "-1";
}

}  // namespace

bool Report_Error(TForm1& F, int32_t N)
{
    if (Stop_Requested()) {
        // The statement was cut short by a stop request, or failed while the run is ending
        // anyway: no message, no trap, the run just ends.
        F.Error_Flag = true;
        return true;
    }
    if (const TError_Text* E = Find_Run_Time_Error(N)) {
        F.Error_Message = Localized(F, E->English, E->French);
        if (E->Detail) F.Error_Message += F.Expression_Error_Text;
    }
    Write_Trace(F, "*** ERROR n\xB0" + std::to_string(N) + ": " + F.Error_Message);
    if (F.Error_Trap_On) {
        F.Error_Number = N;
        F.Error_Line_Text = Current_Line_Number(F);
        F.Current_Line = F.Error_Trap_Line;
        return true;
    }
    Close_Trace(F, "*** ERROR TRACE OFF ***");
    Show_Error_Text(F, "(" + std::to_string(N) + ") " + F.Error_Message, Current_Line_Number(F));
    F.Error_Flag = true;
    return true;
}

bool Report_Structure_Error(TForm1& F, int32_t N)
{
    if (F.Error_Trap_On) {
        if (const TError_Text* E = Find_Structure_Error(N))
            F.Error_Message = Localized(F, E->English, E->French);
        F.Error_Number = N;
        F.Error_Line_Text = "-1";
        F.Current_Line = F.Error_Trap_Line;
        return true;
    }
    return Report_Untrappable_Structure_Error(F, N);
}

bool Report_Untrappable_Structure_Error(TForm1& F, int32_t N)
{
    if (const TError_Text* E = Find_Structure_Error(N))
        F.Error_Message = Localized(F, E->English, E->French);
    Show_Error_Text(F, "(" + std::to_string(N) + ") " + F.Error_Message, "-1");
    F.Error_Flag = true;
    return true;
}

// Statements that control the run as a whole: END, STOP, TERMINATE, CHAIN, WAIT, PAUSE and
// the trace.
#include "execute/execute.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "files/files.h"
#include "state/form1.h"
#include "state/state.h"

namespace {

// Converted to single precision and truncated toward zero; 0 (refused) when out of range.
int32_t Truncate_Single(double Value)
{
    float Single = static_cast<float>(Value);
    if (!(std::fabs(Single) < 2147483520.0f)) return 0;
    return static_cast<int32_t>(Single);
}

// Reads a WAIT/PAUSE duration; 0 when an error was reported.
int32_t Duration_Parameter(TForm1& F)
{
    {
        TUser_Wait Wait(F);
        F.Platform->Process_Messages();
    }
    double Ms = Evaluate_Numeric(F, F.P[1]);
    if (F.Expression_Error) {
        Report_Error(F, 29);  // Not correct arithmetic expression
        return 0;
    }
    int32_t N = Truncate_Single(Ms);
    if (N < 1 || N > 30000) {
        Report_Error(F, 57);  // WAIT value must be between 1 and 30000
        return 0;
    }
    return N;
}

bool Ends_With_Bas(const std::string& Name)
{
    return Name.size() >= 4 && Upper_Case(Name.substr(Name.size() - 4)) == ".BAS";
}

}  // namespace

void Execute_End(TForm1& F) { F.Error_Flag = true; }

void Execute_Stop(TForm1& F)
{
    const std::string Line = std::to_string(F.Line_Numbers[static_cast<size_t>(F.Current_Line)]);
    std::string Text = F.Error_Language == 2 ? "STOP en ligne " + Line + ". Continue ou Non ?"
                                             : "STOP at line " + Line + ". Continue or Not ?";
    if (!F.Platform->Ask_Yes_No(Text)) Report_Error(F, 61);  // STOP
}

void Execute_Terminate(TForm1& F)
{
    if (F.Editor_Mode && !F.Embedded_Program) F.Platform->Send_To_Editor("-2/Close");
    F.Embedded_Program = true;
    F.Last_Line = 0;
    F.Current_Line = Line_Past_End;
    F.Run_Requested = false;
    F.Terminate_Requested = true;
}

void Execute_Chain(TForm1& F)
{
    std::string Name = Evaluate_String(F, F.P[1]);
    if (F.Expression_Error) {
        Report_Error(F, 52);  // Not correct string expression
        return;
    }
    if (!Ends_With_Bas(Name)) Name += ".bas";
    std::string Bytes;
    if (!Read_Whole_File(Name, Bytes)) {
        Report_Error(F, 99);  // Impossible to load the FILE
        return;
    }
    F.Source_Lines = Split_Source_Text(Bytes);
    F.Platform->Show_Main_Form();
    F.Embedded_Program = true;
    F.Last_Line = 0;
    F.Current_Line = Line_Past_End;
    F.Run_Requested = true;  // the next Timer1 tick runs it from a full reset
}

void Execute_Wait(TForm1& F)
{
    int32_t N = Duration_Parameter(F);
    if (N == 0) return;
    F.Platform->Sleep_Ms(N);
}

void Execute_Pause(TForm1& F)
{
    int32_t N = Duration_Parameter(F);
    if (N == 0) return;
    // Messages keep flowing, so events run during the pause.
    uint32_t Start = F.Platform->Tick_Count();
    TUser_Wait Wait(F);
    do {
        F.Platform->Process_Messages();
        F.Platform->Sleep_Ms(1);
    } while (static_cast<uint32_t>(N) >= F.Platform->Tick_Count() - Start && !F.Terminate_Requested &&
             !Stop_Requested());
}

void Execute_Trace_On(TForm1& F)
{
    std::string Name = Evaluate_String(F, F.P[1]);
    if (F.Expression_Error) {
        Report_Error(F, 52);
        return;
    }
    if (F.Trace_On) {
        Report_Error(F, 146);  // TRACE already running
        return;
    }
    F.Trace_On = true;
    F.Trace_File = std::fopen(Host_File_Name(Name).c_str(), "wb");
    if (F.Trace_File == nullptr) {
        F.Trace_On = false;
        // Not a numbered error: a trace that cannot be created abandons the run.
        throw std::runtime_error("Cannot create file \"" + Name + "\". " + std::strerror(errno));
    }
    Write_Trace(F, "*** TRACE ON ***");
}

void Execute_Trace_Off(TForm1& F)
{
    if (!F.Trace_On) {
        Report_Error(F, 147);  // TRACE not running
        return;
    }
    Close_Trace(F, "*** TRACE OFF ***");
}

// The run sequence: start-up of the state, source intake, Run_Program with its reset of
// every table, and the main loop Run_Lines.
#include "host/host.h"
#include "state/state.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "errors/errors.h"
#include "execute/execute.h"
#include "expressions/expressions.h"
#include "files/files.h"
#include "state/form1.h"
#include "prepare/prepare.h"
#include "textio/textio.h"
#include "values/values.h"

namespace {

// Fresh tables with their initial capacities.
void Dimensionne_Tableaux_Dynamiques(TForm1& F)
{
    Reset_Variables(F);
    Reset_Labels(F);
}

// Preparation, the FNC declarations and their call expansion, the DATA pointer and the
// structure passes, in this order; false when one of them reported an error.
bool Prepare_And_Check(TForm1& F)
{
    F.Error_Flag = false;
    Prepare_Lines(F);
    // The prepared lines are all that is read from here on: the source lines go (a new run
    // gets new ones).
    std::vector<std::string>().swap(F.Source_Lines);
    if (F.Error_Flag) return false;
    Fnc_Pass(F);
    if (F.Error_Flag) return false;
    if (F.Blocks.Fncs.size() > 1) Expand_Fnc_Calls(F);
    if (F.Error_Flag) return false;
    Set_Up_Data(F, 0);
    for (void (*Pass)(TForm1&) : {If_Pass, For_Pass, While_Pass, Repeat_Pass, Select_Pass, Sub_Pass}) {
        F.Error_Flag = false;
        Pass(F);
        if (F.Error_Flag) return false;
    }
    return true;
}

}  // namespace

void Form_Create(TForm1& F)
{
    F.Platform->Set_Main_Form_Caption("VELMORA V 0.9.29i9");
    F.Platform->Set_Main_Form_Geometry(0, 0, 370, 90);
    F.Source_Lines.clear();
    F.Line_Numbers.clear();
    F.Program_Lines.clear();
    F.Source_Received = false;
    F.Run_Requested = false;
    Dimensionne_Tableaux_Dynamiques(F);
    Reset_Objects(F);
    F.Platform->Process_Messages();
    F.Decimal_Separator = '.';
    F.Embedded_Program = false;
    F.Token_List.clear();
    F.Events.Event_Queue.clear();
    long double Half;
    F.Point_Accepted = Try_Read_Number(F, "0.5", Half);
    // A new sequence for every process: RND must not repeat from one start to the next.
    F.Random.seed(static_cast<uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    F.Error_Language = 1;
}

void On_Source_Received(TForm1& F, uint32_t Data_Kind, const std::string& Bytes)
{
    if (F.Source_Received || Data_Kind != 40) return;
    F.Platform->Set_Main_Form_Geometry(0, 0, 320, 240);
    F.Source_Received = true;
    F.Source_Lines = Split_Source_Text(Bytes);
    F.Program_Lines.clear();
    F.Line_Numbers.clear();
    F.Platform->Show_Main_Form();
    F.Run_Requested = true;
}

void Timer1_Timer(TForm1& F)
{
    if (!F.Run_Requested) return;
    F.Run_Requested = false;
    Run_Program(F);
}

void Init_Analyseur_De_Ligne(TForm1& F)
{
    Reset_Objects(F);
    Dimensionne_Tableaux_Dynamiques(F);
    F.Current_Line = 0;
    Reset_Events(F);
    F.Blocks = TStructure_Tables();
    F.Sub_Active = false;
    F.Fnc_Active = false;
    F.Active_Sub_Name.clear();
    F.Active_Fnc_Name.clear();
    Scope_Changed(F);
    F.Active_Sub_Index = F.Active_Fnc_Index = 0;
    F.Sub_Depth = F.Fnc_Depth = 0;
    F.Sub_Returns.clear();
    F.Fnc_Returns.clear();
    F.Sub_Entries.clear();
    F.Fnc_Entries.clear();
    F.Call_Kinds.clear();
    F.Saved_Result_Variables.clear();
    F.Data_Found = false;
    F.Data_Items.clear();
    F.Token_List.clear();
    F.Type_String.clear();
    Declare_System_Variables(F);
    Clear_Print(F);
    Reset_Input(F);
    // Files a previous run left open are flushed and closed, so nothing it wrote is lost.
    Close_All_Files(F);
    F.Find = TFind_State();
    F.Platform->Set_Main_Form_Geometry(0, 0, 600, 480);
    F.Platform->Set_Main_Form_Caption("VELMORA V 0.9.29i9");
    F.Platform->Reset_Main_Canvas();
    F.Canvas_Platform->Reset_Tools();
    F.Error_Flag = false;
    F.Param_Error = false;
    F.Expression_Error = false;
    F.Expression_Error_Text.clear();
    F.Error_Trap_On = false;
    F.Error_Number = 0;
    F.Error_Trap_Line = 0;
    F.Error_Message.clear();
    F.Error_Line_Text.clear();
    // A trace left open by an abandoned run is closed without a closing line.
    F.Trace_On = false;
    if (F.Trace_File != nullptr) std::fclose(F.Trace_File);
    F.Trace_File = nullptr;
    F.Terminate_Requested = false;
    F.Degrees = false;
    F.Message_Text.clear();
}

void Run_Program(TForm1& F)
{
    F.Platform->Show_Main_Form();
    F.Line_Numbers.clear();
    F.Program_Lines.clear();
    F.Line_Memo.clear();  // new lines: what was prepared of the old ones is gone
    F.Line_Run_Once.clear();
    F.Compiled_Lines.clear();
    Forget_Scans();
    Strip_Rem_Comments(F);
    Strip_Quote_Comments(F);
    Init_Analyseur_De_Ligne(F);
    if (Prepare_And_Check(F)) {
        F.Last_Line = static_cast<int32_t>(F.Program_Lines.size()) - 1;
        if (F.Last_Line >= 0) {
            F.Current_Line = 0;
            F.Current_Text = F.Program_Lines[0];
            Run_Lines_Guarded(F);
        }
    }
    // The main program is over, also when it ran past its last line without END: from now
    // on events wait in the queue and each handler runs on its own.
    F.Error_Flag = true;
    F.Source_Received = false;
}

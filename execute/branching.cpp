// GOTO, GOSUB and RETURN, and the IF statements. Jumps set Current_Line to the line BEFORE
// the next one to run, because the run loop adds 1 after every statement.
#include "execute/execute.h"
#include "execute/block_entries.h"

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "state/form1.h"
#include "prepare/prepare.h"

namespace {

// The label named from 1-based character Start of the upper-cased line, not trimmed: two
// blanks after the keyword make a name that is not found.
bool Find_Label_From(TForm1& F, size_t Start, int32_t& Line)
{
    std::string Name = F.Current_Text.size() >= Start ? F.Current_Text.substr(Start - 1) : std::string();
    return Is_Label(F, Name, Line);
}

const TIf_Entry* If_Entry_By(TForm1& F, int32_t TIf_Entry::*Field)
{
    return Entry_By(F, F.Blocks.Ifs, Field, Field == &TIf_Entry::If_Line ? 6 : 7);
}

void Block_If(TForm1& F)
{
    bool Condition = Evaluate_Logical(F, Extract_Right_From(F.Written_Line, 4));
    if (F.Expression_Error) { Report_Error(F, 33); return; }  // Not correct logical expression
    if (Condition) return;
    const TIf_Entry* E = If_Entry_By(F, &TIf_Entry::If_Line);
    if (E == nullptr) { Report_Error(F, 34); return; }  // No corresponding END_IF found
    F.Current_Line = E->Else_Line != 0 ? E->Else_Line : E->End_If_Line;
}

// IF cond THEN statement, left whole by preparation: the statement runs as a second
// statement of the same line.
void One_Line_If(TForm1& F)
{
    size_t T = F.Then_Position;
    std::string Condition = F.Written_Line.substr(3, T - 3);
    bool Value = Evaluate_Logical(F, Condition);
    if (F.Expression_Error) { Report_Error(F, 33); return; }
    if (!Value) return;
    F.Current_Text = Extract_Right_From(F.Written_Line, T + 6);
    F.Re_Execute = true;
}

}  // namespace

void Execute_Goto(TForm1& F)
{
    int32_t Line;
    if (!Find_Label_From(F, 6, Line)) { Report_Error(F, 56); return; }  // Not a legal label
    F.Current_Line = Line;
}

void Execute_Gosub(TForm1& F)
{
    int32_t Line;
    if (!Find_Label_From(F, 7, Line)) { Report_Error(F, 56); return; }
    if (!Push_Return(F.Events, F.Current_Line)) {
        Report_Structure_Error(F, 27);  // Too much nested GOSUB or EVENTS
        return;
    }
    F.Current_Line = Line;
}

void Execute_Return(TForm1& F)
{
    TEvent_State& E = F.Events;
    if (E.In_Event && E.Gosub_Depth == 0) {
        // The end of an event handler started from the queue.
        F.Error_Flag = true;
        E.In_Event = false;
        return;
    }
    if (E.Gosub_Depth == 0) { Report_Error(F, 83); return; }  // RETURN without GOSUB
    F.Current_Line = Pop_Return(E);
}

void Execute_If(TForm1& F)
{
    if (F.Command_Code == Code_One_Line_If) One_Line_If(F);
    else Block_If(F);
}

void Execute_Else(TForm1& F)
{
    const TIf_Entry* E = If_Entry_By(F, &TIf_Entry::Else_Line);
    if (E == nullptr) { Report_Error(F, 65); return; }  // No Corresponding END_IF found
    F.Current_Line = E->End_If_Line;
}

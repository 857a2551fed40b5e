// Event dispatch: from a widget's event to the program's handler, queued after the main
// program has stopped or injected as a GOSUB while it runs.
#include "events/events.h"

#include "errors/errors.h"
#include "execute/execute.h"
#include "objects/objects.h"
#include "state/form1.h"

namespace {

// Pending returns or queued handlers past this are structure error 27.
constexpr int32_t Most_Pending = 999;

// What each event kind reads and writes: the label field of the object, and the NUMBER_
// variable set once a label is found (nullptr: none).
struct TEvent_Row {
    TEvent_Kind Kind;
    int32_t TObject_Entry::*Label;
    int32_t TEvent_State::*Number_Variable;
};
// ORDER EVENT_KINDS: one row per TEvent_Kind, in its order.
const TEvent_Row Event_Rows[] = {
    {TEvent_Kind::Click, &TObject_Entry::Click_Line, &TEvent_State::Number_Click},
    {TEvent_Kind::Double_Click, &TObject_Entry::Double_Click_Line, &TEvent_State::Number_Double_Click},
    {TEvent_Kind::Change, &TObject_Entry::Change_Line, &TEvent_State::Number_Change},
    {TEvent_Kind::Timer, &TObject_Entry::Timer_Line, nullptr},
    {TEvent_Kind::Mouse_Move, &TObject_Entry::Mouse_Move_Line, &TEvent_State::Number_Mouse_Move},
    {TEvent_Kind::Mouse_Up, &TObject_Entry::Mouse_Up_Line, &TEvent_State::Number_Mouse_Up},
    {TEvent_Kind::Mouse_Down, &TObject_Entry::Mouse_Down_Line, &TEvent_State::Number_Mouse_Down},
    {TEvent_Kind::Key_Up, &TObject_Entry::Key_Up_Line, &TEvent_State::Number_Key_Up},
    {TEvent_Kind::Key_Down, &TObject_Entry::Key_Down_Line, &TEvent_State::Number_Key_Down},
    {TEvent_Kind::Close, &TObject_Entry::Close_Line, nullptr},
    {TEvent_Kind::Activate, &TObject_Entry::Activate_Line, nullptr},
    {TEvent_Kind::Show, &TObject_Entry::Show_Line, nullptr},
    {TEvent_Kind::Resize, &TObject_Entry::Resize_Line, nullptr},
    {TEvent_Kind::Move, &TObject_Entry::Move_Line, nullptr},
    {TEvent_Kind::Receive, &TObject_Entry::Receive_Line, nullptr},
};

// The modifier code of KEY_UP_SPECIAL and KEY_DOWN_SPECIAL: a later match replaces an
// earlier one, so with all three keys the code is 6.
int32_t Special_Code(int32_t Modifiers, bool Key_Down)
{
    const bool Shift = Modifiers & Modifier_Shift, Alt = Modifiers & Modifier_Alt;
    const bool Ctrl = Modifiers & Modifier_Ctrl;
    int32_t Code = 0;
    if (Shift) Code = 1;
    if (Alt) Code = 2;
    if (Ctrl) Code = 3;
    if (Key_Down && (Modifiers & Modifier_Left_Button)) Code = 4;
    if (Shift && Alt) Code = 4;
    if (Shift && Ctrl) Code = 5;
    if (Alt && Ctrl) Code = 6;
    return Code;
}

// The state an event leaves whether or not a label is bound.
void Record_Event_State(TForm1& F, TObject_Entry& E, TEvent_Kind Kind, const TEvent_Data& D)
{
    TEvent_State& S = F.Events;
    switch (Kind) {
    case TEvent_Kind::Click: E.Clicked = 1; break;
    case TEvent_Kind::Double_Click: E.Double_Clicked = 1; break;
    case TEvent_Kind::Mouse_Move:
        E.Mouse_X = D.X;
        E.Mouse_Y = D.Y;
        break;
    case TEvent_Kind::Mouse_Up:
        if (D.Right_Button) E.Right_Up = 1, E.Right_Up_X = D.X, E.Right_Up_Y = D.Y;
        else E.Left_Up = 1, E.Left_Up_X = D.X, E.Left_Up_Y = D.Y;
        break;
    case TEvent_Kind::Mouse_Down:
        if (D.Right_Button) E.Right_Down = 1, E.Right_Down_X = D.X, E.Right_Down_Y = D.Y;
        else E.Left_Down = 1, E.Left_Down_X = D.X, E.Left_Down_Y = D.Y;
        break;
    case TEvent_Kind::Key_Up:
        S.Key_Up_Code = D.Key & 0xFFFF;
        S.Key_Up_Special = Special_Code(D.Modifiers, false);
        break;
    case TEvent_Kind::Key_Down:
        S.Key_Down_Code = D.Key & 0xFFFF;
        S.Key_Down_Special = Special_Code(D.Modifiers, true);
        break;
    case TEvent_Kind::Activate: S.Number_Activate = E.Number; break;
    case TEvent_Kind::Show: S.Number_Show = E.Number; break;
    case TEvent_Kind::Receive: E.Received_Count = D.Count; break;
    default: break;
    }
}

}  // namespace

void On_Component_Event(TForm1& F, int32_t Number, TEvent_Kind Kind, const TEvent_Data& Data)
{
    TObject_Entry* E = Existing_Entry(F, Number);
    if (E == nullptr) return;  // deleted since its widget sent this
    Record_Event_State(F, *E, Kind, Data);
    const TEvent_Row& R = Event_Rows[static_cast<size_t>(Kind)];
    const int32_t Line = E->*R.Label;
    if (Line == -1) return;
    if (R.Number_Variable != nullptr) F.Events.*R.Number_Variable = Number;
    Post_Event(F, Line);
}

bool On_Close_Request(TForm1& F, int32_t Number)
{
    const bool Bound = Object_Exists(F, Number) &&
                       F.Objects.Table[static_cast<size_t>(Number)].Close_Line != -1;
    On_Component_Event(F, Number, TEvent_Kind::Close, {});
    const bool Refused = Number == 0 && Bound && F.Objects.Close_Refused;
    if (Number == 0 && F.Editor_Mode && !F.Embedded_Program) F.Platform->Send_To_Editor("-2/Close");
    return !Refused;
}

void On_Key_Press(TForm1& F, const std::string& Character) { F.Events.Key_Text = Character; }

void Post_Event(TForm1& F, int32_t Line)
{
    TEvent_State& S = F.Events;
    if (F.Error_Flag) {
        // The main loop is not running: the handler waits its turn in the queue.
        S.Event_Queue.push_back(Line);
        if (++S.Event_Counter > Most_Pending) {
            Report_Structure_Error(F, 27);  // Too much nested GOSUB or EVENTS
            F.Error_Flag = true;
            return;
        }
        if (!S.Event_Busy) Drain_Events(F);
        return;
    }
    // A statement let messages through while the program runs: the handler is a GOSUB from
    // the interrupted line, and runs from the line after its label once that statement returns.
    if (++S.Gosub_Depth > Most_Pending) {
        Report_Structure_Error(F, 27);
        F.Error_Flag = true;
        return;
    }
    if (S.Gosub_Stack.size() <= static_cast<size_t>(S.Gosub_Depth))
        S.Gosub_Stack.resize(static_cast<size_t>(S.Gosub_Depth) + 2);
    S.Gosub_Stack[static_cast<size_t>(S.Gosub_Depth)] = F.Current_Line;
    F.Split_Pending = false;
    F.Current_Line = Line;
    Handler_Active(F);  // drops the handlers that have returned
    S.Injected_Depths.push_back(S.Gosub_Depth);
}

bool Handler_Active(TForm1& F)
{
    TEvent_State& S = F.Events;
    while (!S.Injected_Depths.empty() &&
           (S.Gosub_Depth < S.Injected_Depths.back() || F.Error_Flag))
        S.Injected_Depths.pop_back();
    return S.In_Event || S.Event_Busy || !S.Event_Queue.empty() || !S.Injected_Depths.empty();
}

void Drain_Events(TForm1& F)
{
    TEvent_State& S = F.Events;
    if (S.Event_Queue.empty()) {
        S.Event_Busy = false;
        S.In_Event = false;
        F.Error_Flag = true;
        S.Event_Counter = 0;
        return;
    }
    if (S.Event_Busy) return;
    while (!S.Event_Queue.empty() && !F.Terminate_Requested) {
        S.Event_Busy = true;
        S.In_Event = true;
        F.Error_Flag = false;
        F.Current_Line = S.Event_Queue.front() + 1;
        S.Event_Queue.erase(S.Event_Queue.begin());
        --S.Event_Counter;
        // A label on the last line has nothing after it: the handler ends at once.
        if (F.Current_Line <= F.Last_Line)
            F.Current_Text = F.Program_Lines[static_cast<size_t>(F.Current_Line)];
        Run_Lines_Guarded(F);
    }
    S.Event_Busy = false;
    S.In_Event = false;
    F.Error_Flag = true;
}

// Event dispatch: from a widget's event to the program's handler, queued after the main
// program has stopped or injected as a GOSUB while it runs.
#include "events/events.h"

#include <iterator>

#include "errors/errors.h"
#include "events/event_rows.h"
#include "execute/execute.h"
#include "objects/objects.h"
#include "state/form1.h"

namespace {

// The kinds whose objects each statement of a binding pair accepts.
constexpr TKind_Set Click_Kinds =
    All_Kinds & ~Kinds({Kind_Main_Menu, Kind_Sound, Kind_Movie, Kind_Track_Bar, Kind_Open_Dialog,
                        Kind_Save_Dialog, Kind_Scroll_Bar, Kind_Progress_Bar, Kind_Dlist});
constexpr TKind_Set Double_Click_Kinds =
    Kinds({Kind_Scene3d, Kind_Edit, Kind_Memo, Kind_Combo, Kind_Alpha, Kind_Form, Kind_List,
           Kind_Picture, Kind_Option, Kind_Spin, Kind_Grid, Kind_Container, Kind_Memo_Rich,
           Kind_Panel, Kind_Synedit});
constexpr TKind_Set Change_Kinds = Kinds({Kind_Edit, Kind_Memo, Kind_Combo, Kind_Track_Bar,
                                          Kind_Scroll_Bar, Kind_Spin, Kind_Memo_Rich, Kind_Synedit});
constexpr TKind_Set Mouse_Kinds =
    Kinds({Kind_Scene3d, Kind_Button, Kind_Edit, Kind_Memo, Kind_Alpha, Kind_Form, Kind_List,
           Kind_Picture, Kind_Check, Kind_Option, Kind_Progress_Bar, Kind_Spin, Kind_Grid,
           Kind_Container, Kind_Memo_Rich, Kind_Button_Picture, Kind_Scene2d, Kind_Panel,
           Kind_Switch1, Kind_Container_Tab, Kind_Tab, Kind_Synedit, Kind_Chart});
constexpr TKind_Set Key_Kinds =
    Kinds({Kind_Button, Kind_Edit, Kind_Memo, Kind_Combo, Kind_Form, Kind_List, Kind_Check,
           Kind_Option, Kind_Spin, Kind_Grid, Kind_Memo_Rich, Kind_Button_Picture, Kind_Scene2d,
           Kind_Synedit});
constexpr TKind_Set Form_Kinds = Kinds({Kind_Form});

using EK = TEvent_Kind;
using OE = TObject_Entry;
using ES = TEvent_State;

// ORDER EVENT_KINDS: one row per TEvent_Kind, in its order. OFF_DOUBLE_CLICK takes what
// OFF_CLICK takes, OFF_CHANGE also a CONTAINER, OFF_SHOW no TAB; the main window has no
// change event. Timer and receive have no OFF_ statement.
const TEvent_Row Event_Rows[] = {
    {EK::Click, &OE::Click_Line, &ES::Number_Click, Click_Kinds, Click_Kinds, true, false},
    {EK::Double_Click, &OE::Double_Click_Line, &ES::Number_Double_Click, Double_Click_Kinds, Click_Kinds, true, false},
    {EK::Change, &OE::Change_Line, &ES::Number_Change, Change_Kinds, Change_Kinds | Kinds({Kind_Container}), false, true},
    {EK::Timer, &OE::Timer_Line, nullptr, Kinds({Kind_Timer}), 0, true, false},
    {EK::Mouse_Move, &OE::Mouse_Move_Line, &ES::Number_Mouse_Move, Mouse_Kinds, Mouse_Kinds, true, true},
    {EK::Mouse_Up, &OE::Mouse_Up_Line, &ES::Number_Mouse_Up, Mouse_Kinds, Mouse_Kinds, true, true},
    {EK::Mouse_Down, &OE::Mouse_Down_Line, &ES::Number_Mouse_Down, Mouse_Kinds, Mouse_Kinds, true, true},
    {EK::Key_Up, &OE::Key_Up_Line, &ES::Number_Key_Up, Key_Kinds, Key_Kinds, true, true},
    {EK::Key_Down, &OE::Key_Down_Line, &ES::Number_Key_Down, Key_Kinds, Key_Kinds, true, true},
    {EK::Close, &OE::Close_Line, nullptr, Form_Kinds, Form_Kinds, true, false},
    {EK::Activate, &OE::Activate_Line, nullptr, Form_Kinds, Form_Kinds, true, false},
    {EK::Show, &OE::Show_Line, nullptr, Kinds({Kind_Form, Kind_Tab}), Form_Kinds, true, false},
    {EK::Resize, &OE::Resize_Line, nullptr, Form_Kinds, Form_Kinds, true, false},
    {EK::Move, &OE::Move_Line, nullptr, Form_Kinds, Form_Kinds, true, false},
    {EK::Receive, &OE::Receive_Line, nullptr, Kinds({Kind_Serial}), 0, true, false},
};
static_assert(std::size(Event_Rows) == Event_Kinds);

// The widget events each kind binds when it is created (the main window: at run start);
// others wait for their ON_ statement, and kinds not listed bind none.
struct TCreation_Events {
    int32_t Kind;
    TEvent_Set Events;
};
constexpr TEvent_Set Click = Event_Bit(EK::Click), Double = Event_Bit(EK::Double_Click);
constexpr TEvent_Set Mouse = Event_Bit(EK::Mouse_Move) | Event_Bit(EK::Mouse_Down) | Event_Bit(EK::Mouse_Up);
constexpr TEvent_Set Pointing = Click | Double | Mouse;
const TCreation_Events Creation_Events[] = {
    {Kind_Form0, Pointing | Event_Bit(EK::Close) | Event_Bit(EK::Key_Up) | Event_Bit(EK::Key_Down) |
                     Event_Bit(EK::Activate) | Event_Bit(EK::Show) | Event_Bit(EK::Resize) | Event_Bit(EK::Move)},
    {Kind_Scene3d, Pointing},
    {Kind_Button, Click | Mouse},
    {Kind_Edit, Pointing},
    {Kind_Memo, Pointing},
    {Kind_Combo, Click | Double},
    {Kind_Alpha, Pointing},
    {Kind_Form, Pointing | Event_Bit(EK::Close) | Event_Bit(EK::Activate) | Event_Bit(EK::Show) |
                    Event_Bit(EK::Resize)},
    {Kind_List, Pointing},
    {Kind_Picture, Pointing},
    {Kind_Check, Click | Mouse},
    {Kind_Option, Pointing},
    {Kind_Sub_Menu, Click},
    {Kind_Progress_Bar, Mouse},
    {Kind_Spin, Pointing},
    {Kind_Grid, Pointing},
    {Kind_Container, Pointing},
    {Kind_Memo_Rich, Pointing},
    {Kind_Button_Picture, Click | Mouse},
    {Kind_Timer, Event_Bit(EK::Timer)},
    {Kind_Panel, Pointing},
    {Kind_Container_Option, Click},
    {Kind_Shape, Mouse},
    {Kind_Hviewer, Click},
    {Kind_Serial, Event_Bit(EK::Receive)},
    {Kind_Led1, Click},
    {Kind_Digit1, Event_Bit(EK::Mouse_Down)},
    {Kind_Switch1, Pointing},
    {Kind_Container_Tab, Mouse},
    {Kind_Tab, Event_Bit(EK::Show) | Mouse},
    {Kind_Synedit, Click | Double | Event_Bit(EK::Change) | Event_Bit(EK::Mouse_Move)},
    {Kind_Chart, Pointing},
};

// True when the widget of E hands events of Kind to the program.
bool Bound(const TObject_Entry& E, TEvent_Kind Kind)
{
    TEvent_Set Events = E.Events_Bound;
    for (const TCreation_Events& C : Creation_Events)
        if (C.Kind == E.Kind) Events |= C.Events;
    return (Events & Event_Bit(Kind)) != 0;
}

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

// Events arrive faster than their handlers return: the run stops. A trap label would be
// one more handler piled on the others, so the error is shown whatever the trap.
void Too_Many_Events(TForm1& F)
{
    Report_Untrappable_Structure_Error(F, 27);  // Too much nested GOSUB or EVENTS
    F.Error_Flag = true;
}

}  // namespace

void Post_Handler(TForm1& F, const TPending_Handler& H)
{
    if (F.Terminate_Requested) return;  // the interpreter is ending: no handler starts
    TEvent_State& S = F.Events;
    if (F.Error_Flag) {
        // The main loop is not running: the handler waits its turn in the queue.
        S.Event_Queue.push_back(H);
        if (++S.Event_Counter > Most_Pending_Returns) return Too_Many_Events(F);
        if (!S.Event_Busy) Drain_Events(F);
        return;
    }
    // A statement let messages through while the program runs: the handler becomes a GOSUB
    // once that statement is done, so that whatever it does with the run position (a loop
    // test that jumps, an error trap) stays its own. Room for its return is kept now.
    if (S.Gosub_Depth + static_cast<int32_t>(S.Injected.size()) >= Most_Pending_Returns)
        return Too_Many_Events(F);
    S.Injected.push_back(H);
}

const TEvent_Row& Event_Row(TEvent_Kind Kind) { return Event_Rows[static_cast<size_t>(Kind)]; }

void Raise_Event(TForm1& F, TObject_Entry& E, TEvent_Kind Kind, const TEvent_Data& Data)
{
    Record_Event_State(F, E, Kind, Data);
    const TEvent_Row& R = Event_Row(Kind);
    const int32_t Line = E.*R.Label;
    if (Line == -1) return;
    if (R.Number_Variable != nullptr) F.Events.*R.Number_Variable = E.Number;
    // A queued handler may run from here, and delete or move E: it is not read again.
    Post_Event(F, Line);
}

void On_Component_Event(TForm1& F, int32_t Number, TEvent_Kind Kind, const TEvent_Data& Data)
{
    TObject_Entry* E = Existing_Entry(F, Number);
    if (E == nullptr) return;  // deleted since its widget sent this
    if (!Bound(*E, Kind)) return;
    Raise_Event(F, *E, Kind, Data);
}

bool On_Close_Request(TForm1& F, int32_t Number)
{
    const bool Bound_Label = Object_Exists(F, Number) &&
                             F.Objects.Table[static_cast<size_t>(Number)].Close_Line != -1;
    On_Component_Event(F, Number, TEvent_Kind::Close, {});
    const bool Refused = Number == 0 && Bound_Label && F.Objects.Close_Refused;
    if (Number == 0 && F.Editor_Mode && !F.Embedded_Program) F.Platform->Send_To_Editor("-2/Close");
    return !Refused;
}

// Keys typed faster than the program reads them wait their turn, as in a keyboard buffer, so
// that an answer typed quickly into INPUT keeps every character; a buffer already full drops
// the new key.
void On_Key_Press(TForm1& F, const std::string& Character)
{
    std::string& Keys = F.Events.Key_Text;
    if (Keys.size() + Character.size() <= Key_Buffer_Size) Keys += Character;
}

void Post_Event(TForm1& F, int32_t Line) { Post_Handler(F, TPending_Handler{Line, false, 0, 0}); }

bool Handler_Active(TForm1& F)
{
    TEvent_State& S = F.Events;
    while (!S.Injected_Depths.empty() &&
           (S.Gosub_Depth < S.Injected_Depths.back() || F.Error_Flag))
        S.Injected_Depths.pop_back();
    return S.In_Event || S.Event_Busy || !S.Event_Queue.empty() || !S.Injected.empty() ||
           !S.Injected_Depths.empty();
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
        const TPending_Handler H = S.Event_Queue.front();
        S.Event_Queue.pop_front();
        --S.Event_Counter;
        // Nothing runs below a queued handler: returns left by code that ended without
        // them (END inside a subroutine) would make its RETURN jump there.
        S.Gosub_Depth = 0;
        S.User_Events.clear();
        if (H.User) S.User_Events.push_back({0, H.WParam, H.LParam});
        F.Current_Line = H.Line + 1;
        // A label on the last line has nothing after it: the handler ends at once.
        if (F.Current_Line <= F.Last_Line)
            F.Current_Text = F.Program_Lines[static_cast<size_t>(F.Current_Line)];
        Run_Lines_Guarded(F);
        S.User_Events.clear();
    }
    S.Event_Busy = false;
    S.In_Event = false;
    F.Error_Flag = true;
}

void Enter_Injected_Events(TForm1& F)
{
    TEvent_State& S = F.Events;
    for (const TPending_Handler& H : S.Injected) {
        // Room was kept when the event arrived; only a statement that pushed returns after
        // letting messages through could have taken it.
        if (!Push_Return(S, F.Current_Line)) {
            Too_Many_Events(F);
            break;
        }
        F.Current_Line = H.Line;
        if (H.User) S.User_Events.push_back({S.Gosub_Depth, H.WParam, H.LParam});
        Handler_Active(F);  // drops the handlers that have returned
        S.Injected_Depths.push_back(S.Gosub_Depth);
    }
    S.Injected.clear();
}

// Events: the labels a program binds to the events of its objects, the state events leave
// for the program to read, and the two roads of a handler into the program: queued once the
// main program has stopped, or injected as a GOSUB while it runs.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct TForm1;
struct TObject_Entry;

// The events widgets report, one row each in the event table (ORDER EVENT_KINDS).
enum class TEvent_Kind : int32_t {
    Click, Double_Click, Change, Timer, Mouse_Move, Mouse_Up, Mouse_Down, Key_Up, Key_Down,
    Close, Activate, Show, Resize, Move, Receive,
};
constexpr int32_t Event_Kinds = 15;

// A set of event kinds, one bit per TEvent_Kind.
using TEvent_Set = uint32_t;
constexpr TEvent_Set Event_Bit(TEvent_Kind Kind) { return TEvent_Set(1) << static_cast<int32_t>(Kind); }

// Modifier bits of key and mouse events.
enum : int32_t { Modifier_Shift = 1, Modifier_Alt = 2, Modifier_Ctrl = 4, Modifier_Left_Button = 8 };

// What an event carries besides its object and kind.
struct TEvent_Data {
    int32_t X = 0, Y = 0;          // pointer position relative to the object, pixels
    bool Right_Button = false;     // mouse up / down: the right button (any other is "left")
    int32_t Key = 0;               // key up / down: the virtual key code
    int32_t Modifiers = 0;         // Modifier_* bits held during the event
    int32_t Count = 0;             // receive: bytes delivered
};

// Pending returns (GOSUBs and injected handlers), or queued handlers, past this are
// structure error 27.
constexpr int32_t Most_Pending_Returns = 999;
// Keys typed and not yet read by INKEY$ or INPUT: at most this many wait.
constexpr size_t Key_Buffer_Size = 16;

// A handler waiting to start: in the queue, or injected until its statement is done.
struct TPending_Handler {
    int32_t Line = 0;              // the label line; the handler runs from the line after it
    bool User = false;             // a user event: the values its message carried follow
    int32_t WParam = 0, LParam = 0;
};

// A user-event handler that runs: its values are USER_EVENT_WPARAM and USER_EVENT_LPARAM.
struct TUser_Event_Frame {
    int32_t Depth = 0;  // the GOSUB depth its own RETURN leaves (0: started from the queue)
    int32_t WParam = 0, LParam = 0;
};

struct TEvent_State {
    int32_t Gosub_Depth = 0;           // pending returns of GOSUBs and injected handlers
    std::vector<int32_t> Gosub_Stack;  // lines to return to, from index 1
    bool Event_Busy = false;           // Drain_Events is running further down the call stack
    bool In_Event = false;             // the code running was started from the queue
    std::deque<TPending_Handler> Event_Queue;  // queued handlers, oldest first
    int32_t Event_Counter = 0;         // NUMBER_EVENTS: handlers in the queue
    // Gosub depth of each handler injected into the running program; a handler has returned
    // once the depth falls below its entry (entries are dropped lazily).
    std::vector<int32_t> Injected_Depths;
    // Handlers of events that arrived while the statement now running let messages
    // through, in order of arrival; the run loop enters them once the statement is done.
    std::vector<TPending_Handler> Injected;
    // Object numbers of the last events of each kind; -1 at run start.
    int32_t Number_Click = -1, Number_Double_Click = -1, Number_Change = -1;
    int32_t Number_Activate = -1, Number_Show = -1, Number_Key_Down = -1, Number_Key_Up = -1;
    int32_t Number_Mouse_Down = -1, Number_Mouse_Move = -1, Number_Mouse_Up = -1;
    int32_t Key_Down_Code = 0, Key_Down_Special = 0, Key_Up_Code = 0, Key_Up_Special = 0;
    std::string Key_Text;              // INKEY$ source: the characters typed, oldest first
    int32_t User_Event_Line = -1;      // label line of ON_USER_EVENT, -1 none
    std::vector<TUser_Event_Frame> User_Events;  // the user-event handlers running, innermost last
};

// Resets the event state for a new run.
void Reset_Events(TForm1& F);

// --- The return stack, shared by GOSUB and the injected handlers ---------------------------
// Pushes Line as a return; false, with nothing pushed, when Most_Pending_Returns are pending
// (the caller reports structure error 27).
inline bool Push_Return(TEvent_State& S, int32_t Line)
{
    if (S.Gosub_Depth >= Most_Pending_Returns) return false;
    ++S.Gosub_Depth;
    if (S.Gosub_Stack.size() <= static_cast<size_t>(S.Gosub_Depth))
        S.Gosub_Stack.resize(static_cast<size_t>(S.Gosub_Depth) + 2);
    S.Gosub_Stack[static_cast<size_t>(S.Gosub_Depth)] = Line;
    return true;
}
// Pops the last return (Gosub_Depth must be above 0) and gives its line; a user-event
// handler that returns here is over.
inline int32_t Pop_Return(TEvent_State& S)
{
    const int32_t Line = S.Gosub_Stack[static_cast<size_t>(S.Gosub_Depth)];
    --S.Gosub_Depth;
    while (!S.User_Events.empty() && S.Gosub_Depth < S.User_Events.back().Depth) S.User_Events.pop_back();
    return Line;
}

// --- Dispatch ------------------------------------------------------------------------------
// The one road from a widget into the program: finds object Number (ignored when it no longer
// exists or its widget's event of that kind is not bound), records the event's state (flags,
// positions, key codes; done even when no label is bound), and when a label is bound sets the
// event's NUMBER_ variable and posts the handler.
void On_Component_Event(TForm1& F, int32_t Number, TEvent_Kind Kind, const TEvent_Data& Data);
// A window's close request (Number 0: the main window, or a FORM): runs its close event and
// tells whether the window may close (the main window refuses after CLOSE_INACTIVE when its
// close event is bound). Tells the editor "-2/Close" for the main window under the editor.
bool On_Close_Request(TForm1& F, int32_t Number);
// A character typed while the main window has the focus (INKEY$); no label, no dispatch.
void On_Key_Press(TForm1& F, const std::string& Character);
// A user-event message from another program (wParam, lParam): posts the ON_USER_EVENT
// handler, which reads the two values. Ignored while no handler is bound.
void On_User_Event(TForm1& F, int32_t WParam, int32_t LParam);
// Runs the handler at label line Line: queued and drained when the main loop is not running
// (Error_Flag set), injected as a GOSUB otherwise. Past Most_Pending_Returns pending returns
// or queued handlers: structure error 27, shown whatever the trap, and the run stops.
// Ignored once the interpreter is ending (TERMINATE, an untrapped error, the window closed).
void Post_Event(TForm1& F, int32_t Line);
// Runs the queued handlers one after the other, unless a drain is already running below.
void Drain_Events(TForm1& F);
// True while an event handler runs (queued or injected) or waits in the queue: user actions
// are played only when this is false.
bool Handler_Active(TForm1& F);
// Enters the handlers injected during the statement just run as GOSUBs from the line it
// left the run on, so that the next line to run is the first of the last one to arrive.
// The run loop calls it after each statement that did not end the run.
void Enter_Injected_Events(TForm1& F);
// True while something can still start an event handler (timers, serial ports, queue).
bool Events_Can_Start(const TForm1& F);

// --- Binding statements (one row per event kind) -----------------------------------------
// ON_<event> n, label and OFF_<event> n: P1 the object (46, 47), P2 the label (56), existence
// (51), the kinds of the event's row (50; object 0 unless the row refuses it). ON_ stores the
// label's line and binds the widget's event when the row says so; OFF_ stores -1.
void Bind_Event(TForm1& F, TEvent_Kind Kind, bool On);
template <TEvent_Kind Kind>
void Execute_On(TForm1& F) { Bind_Event(F, Kind, true); }
template <TEvent_Kind Kind>
void Execute_Off(TForm1& F) { Bind_Event(F, Kind, false); }
void Execute_On_User_Event(TForm1& F);   // 56
void Execute_Off_User_Event(TForm1& F);

// --- Statements that raise events and drive timers ---------------------------------------
void Execute_Trigger_Click(TForm1& F);     // 46, 47, 51, 50, 172
// TRIGGER_CLICK of the object numbered X (its parameter's value) when the statement can
// neither fail nor do nothing: raises the click as Execute_Trigger_Click would and gives
// true. Otherwise (an error, the main window, no label, a kind without a click handler)
// gives false with nothing done, and the statement runs the ordinary way. For compiled lines.
bool Trigger_Click_Directly(TForm1& F, double X);
void Execute_Trigger_Key_Up(TForm1& F);    // 46, 47, 29, 51, 50, 208
void Execute_Trigger_Key_Down(TForm1& F);  // 46, 47, 29, 51, 50, 209
void Execute_Timer_On(TForm1& F);          // 46, 47, 51, 50
void Execute_Timer_Off(TForm1& F);         // 46, 47, 51, 50
void Execute_Timer_Off_All(TForm1& F);
void Execute_Timer_Interval(TForm1& F);    // 46, 47, 29, 51, 50, 79

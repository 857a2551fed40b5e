// Events: the state that event binding and dispatch keep between statements.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TForm1;
struct TObject_Entry;

// The events widgets report, one row each in the dispatch table (ORDER EVENT_KINDS).
enum class TEvent_Kind : int32_t {
    Click, Double_Click, Change, Timer, Mouse_Move, Mouse_Up, Mouse_Down, Key_Up, Key_Down,
    Close, Activate, Show, Resize, Move, Receive,
};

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

struct TEvent_State {
    int32_t Gosub_Depth = 0;           // pending returns of GOSUBs and injected events
    std::vector<int32_t> Gosub_Stack;  // lines to return to
    bool Event_Busy = false;           // Drain_Events is running further down the call stack
    bool In_Event = false;             // the code running was started from the queue
    std::vector<int32_t> Event_Queue;  // label lines of the queued handlers, oldest first
    int32_t Event_Counter = 0;         // NUMBER_EVENTS: handlers in the queue
    // Gosub depth of each handler injected into the running program; a handler has returned
    // once the depth falls below its entry (entries are dropped lazily).
    std::vector<int32_t> Injected_Depths;
    // Object numbers of the last events of each kind; -1 at run start.
    int32_t Number_Click = -1, Number_Double_Click = -1, Number_Change = -1;
    int32_t Number_Activate = -1, Number_Show = -1, Number_Key_Down = -1, Number_Key_Up = -1;
    int32_t Number_Mouse_Down = -1, Number_Mouse_Move = -1, Number_Mouse_Up = -1;
    int32_t Key_Down_Code = 0, Key_Down_Special = 0, Key_Up_Code = 0, Key_Up_Special = 0;
    std::string Key_Text;              // INKEY$ source: the last character typed
    int32_t User_Event_Line = -1;      // label line of ON_USER_EVENT, -1 none
    bool User_Event_Active = false;    // a user event handler runs
    int32_t User_Event_WParam = 0, User_Event_LParam = 0;
};

// Resets the event state for a new run.
void Reset_Events(TForm1& F);

// --- Dispatch ------------------------------------------------------------------------------
// The one road from a widget into the program: finds object Number (ignored when it no longer
// exists), records the event's state (flags, positions, key codes; done even when no label is
// bound), and when a label is bound sets the event's NUMBER_ variable and posts the handler.
void On_Component_Event(TForm1& F, int32_t Number, TEvent_Kind Kind, const TEvent_Data& Data);
// A window's close request (Number 0: the main window, or a FORM): runs its close event and
// tells whether the window may close (the main window refuses after CLOSE_INACTIVE when its
// close event is bound). Tells the editor "-2/Close" for the main window under the editor.
bool On_Close_Request(TForm1& F, int32_t Number);
// A character typed while the main window has the focus (INKEY$); no label, no dispatch.
void On_Key_Press(TForm1& F, const std::string& Character);
// Runs the handler at label line Line for object Number: queued and drained when the main
// loop is not running (Error_Flag set), injected as a GOSUB otherwise. Structure error 27 past
// 999 pending returns or queued events.
void Post_Event(TForm1& F, int32_t Line);
// Runs the queued handlers one after the other, unless a drain is already running below.
void Drain_Events(TForm1& F);
// True while an event handler runs (queued or injected) or waits in the queue: user actions
// are played only when this is false.
bool Handler_Active(TForm1& F);
// True while something can still start an event handler (timers, serial ports, queue).
bool Events_Can_Start(const TForm1& F);
// A user-event message from another program (wParam, lParam). Ignored while the program has
// bound no handler to user events.
void On_User_Event(TForm1& F, int32_t WParam, int32_t LParam);

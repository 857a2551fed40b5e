// Events: the state that event binding and dispatch keep between statements.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TForm1;

struct TEvent_State {
    int32_t Gosub_Depth = 0;           // pending returns of GOSUBs and injected events
    std::vector<int32_t> Gosub_Stack;  // lines to return to
    bool Event_Busy = false;           // Drain_Events is running
    bool In_Event = false;             // an event handler runs
    std::vector<std::string> Event_Queue;  // pairs: line number text, line text
    int32_t Queued_Count = 0;
    int32_t Event_Counter = 0;         // NUMBER_EVENTS
    // Object numbers of the last events of each kind; -1 at run start.
    int32_t Number_Click = -1, Number_Double_Click = -1, Number_Change = -1;
    int32_t Number_Activate = -1, Number_Show = -1, Number_Key_Down = -1, Number_Key_Up = -1;
    int32_t Key_Down_Code = 0, Key_Down_Special = 0, Key_Up_Code = 0, Key_Up_Special = 0;
    std::string Key_Text;              // INKEY$ source
    int32_t User_Event_Line = -1;      // label line of ON_USER_EVENT, -1 none
    bool User_Event_Active = false;    // a user event handler runs
    int32_t User_Event_WParam = 0, User_Event_LParam = 0;
};

// Resets the event state for a new run.
void Reset_Events(TForm1& F);
// True while something can still start an event handler (timers, serial ports, queue).
bool Events_Can_Start(const TForm1& F);
// A user-event message from another program (wParam, lParam). Ignored while the program has
// bound no handler to user events.
void On_User_Event(TForm1& F, int32_t WParam, int32_t LParam);

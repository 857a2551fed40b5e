// User events: messages other programs send to the main window, and the label that
// ON_USER_EVENT binds to them.
#include "events/events.h"

#include "events/event_rows.h"
#include "state/form1.h"

void On_User_Event(TForm1& F, int32_t WParam, int32_t LParam)
{
    // Before ON_USER_EVENT binds a label the message changes nothing, not even the values.
    if (F.Events.User_Event_Line == -1) return;
    Post_Handler(F, TPending_Handler{F.Events.User_Event_Line, true, WParam, LParam});
}

void Execute_On_User_Event(TForm1& F)
{
    int32_t Line;
    if (!Label_Line(F, F.P[1], Line)) return;
    F.Events.User_Event_Line = Line;
}

void Execute_Off_User_Event(TForm1& F) { F.Events.User_Event_Line = -1; }

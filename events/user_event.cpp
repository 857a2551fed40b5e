// User events sent by other programs to the main window.
#include "events/events.h"

#include "state/form1.h"

void On_User_Event(TForm1& F, int32_t WParam, int32_t LParam)
{
    // Before ON_USER_EVENT binds a label the message changes nothing, not even the values.
    if (F.Events.User_Event_Line == -1) return;
    F.Events.User_Event_WParam = WParam;
    F.Events.User_Event_LParam = LParam;
}

// Event state kept between statements and the test that tells whether a handler can still
// be started once the main program has ended.
#include "events/events.h"

#include "state/form1.h"

void Reset_Events(TForm1& F)
{
    F.Events = TEvent_State();
}

bool Events_Can_Start(const TForm1& F)
{
    // Timers, serial ports and the other event sources join here as they are built; with
    // none of them, only queued events could still run.
    return !F.Events.Event_Queue.empty();
}

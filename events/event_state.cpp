// Event state kept between statements and the test that tells whether a handler can still
// be started once the main program has ended.
#include "events/events.h"

#include "objects/objects.h"
#include "state/form1.h"

void Reset_Events(TForm1& F)
{
    F.Events = TEvent_State();
}

bool Events_Can_Start(const TForm1& F)
{
    if (!F.Events.Event_Queue.empty()) return true;
    // An enabled TIMER with a label will start its handler (one of interval 0 never fires);
    // serial ports join here.
    const TObject_State& S = F.Objects;
    for (int32_t I = 1; I <= S.Capacity; ++I) {
        const TObject_Entry& E = S.Table[static_cast<size_t>(I)];
        if (E.Number == I && E.Kind == Kind_Timer && E.Timer_Line != -1 &&
            F.Objects_Platform->Get_Property(I, TProperty::Timer_Enabled) != 0 &&
            F.Objects_Platform->Get_Property(I, TProperty::Timer_Interval) > 0)
            return true;
    }
    return false;
}

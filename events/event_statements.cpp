// Statements that raise events from the program (TRIGGER_*) and drive TIMER objects.
#include "events/events.h"

#include <cstdint>
#include <iterator>

#include "errors/errors.h"
#include "events/event_rows.h"
#include "objects/objects.h"
#include "objects/objects_platform.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// TRIGGER_KEY_* specials 0 .. 6 as the modifiers held; any other value holds none.
const int32_t Trigger_Modifiers[] = {
    0, Modifier_Shift, Modifier_Alt, Modifier_Ctrl, Modifier_Shift | Modifier_Alt,
    Modifier_Shift | Modifier_Ctrl, Modifier_Alt | Modifier_Ctrl,
};

// TRIGGER_KEY_UP / TRIGGER_KEY_DOWN n, key, special: the widget's key handler with that key.
void Trigger_Key(TForm1& F, TEvent_Kind Kind, int32_t Unbound_Error)
{
    double X, Key, Special;
    if (!Object_Number(F, F.P[1], X)) return;  // 46, 47
    if (!Value_Parameter(F, F.P[2], Key) || !Value_Parameter(F, F.P[3], Special)) return;  // 29
    const TEvent_Row& R = Event_Row(Kind);
    int32_t N;
    if (!Existing_Object(F, X, R.On_Kinds, N)) return;  // 51, 50
    TObject_Entry& E = F.Objects.Table[static_cast<size_t>(N)];
    if (E.*R.Label == -1) {
        Report_Error(F, Unbound_Error);  // No active ON_KEY_UP / ON_KEY_DOWN for this object
        return;
    }
    const int32_t S = Round_To_Int32(Special);
    TEvent_Data D;
    D.Key = Round_To_Int32(Key);
    D.Modifiers = S >= 0 && S < static_cast<int32_t>(std::size(Trigger_Modifiers)) ? Trigger_Modifiers[S] : 0;
    Raise_Event(F, E, Kind, D);
}

// The object of a TIMER statement's P1: false after 46, 47, 51 or 50. The main window is
// no timer.
bool Timer_Object(TForm1& F, double X, int32_t& N)
{
    return Served_Object(F, X, Kinds({Kind_Timer}), N);  // 51, 50
}

void Enable_Timer(TForm1& F, bool Enabled)
{
    double X;
    int32_t N;
    if (!Object_Number(F, F.P[1], X) || !Timer_Object(F, X, N)) return;
    F.Objects_Platform->Set_Property(N, TProperty::Timer_Enabled, Enabled ? 1 : 0);
}

}  // namespace

void Execute_Trigger_Click(TForm1& F)
{
    int32_t N;
    if (!Check_Object(F, F.P[1], Event_Row(TEvent_Kind::Click).On_Kinds, N)) return;  // 46, 47, 51, 50
    if (N == 0) return;  // the main window's click is not raised this way
    TObject_Entry& E = F.Objects.Table[static_cast<size_t>(N)];
    if (E.Click_Line == -1) {
        Report_Error(F, 172);  // No active ON_CLICK for this object
        return;
    }
    // Accepted, but these widgets have no click handler to call.
    if (E.Kind == Kind_Memo_Rich || E.Kind == Kind_Timer) return;
    Raise_Event(F, E, TEvent_Kind::Click, {});
}

bool Trigger_Click_Directly(TForm1& F, double X)
{
    // The checks of Execute_Trigger_Click in its order; object 0 (from 0 to 0.5) does nothing.
    if (!(X >= 1 && X <= F.Objects.Capacity)) return false;
    TObject_Entry* E = Existing_Entry(F, Round_To_Int32(X));
    if (E == nullptr || !In_Set(Event_Row(TEvent_Kind::Click).On_Kinds, E->Kind)) return false;
    if (E->Click_Line == -1 || E->Kind == Kind_Memo_Rich || E->Kind == Kind_Timer) return false;
    Raise_Event(F, *E, TEvent_Kind::Click, {});
    return true;
}

void Execute_Trigger_Key_Up(TForm1& F) { Trigger_Key(F, TEvent_Kind::Key_Up, 208); }
void Execute_Trigger_Key_Down(TForm1& F) { Trigger_Key(F, TEvent_Kind::Key_Down, 209); }

void Execute_Timer_On(TForm1& F) { Enable_Timer(F, true); }
void Execute_Timer_Off(TForm1& F) { Enable_Timer(F, false); }

void Execute_Timer_Off_All(TForm1& F)
{
    for (int32_t I = 1; I <= F.Objects.Capacity; ++I)
        if (Object_Kind(F, I) == Kind_Timer)
            F.Objects_Platform->Set_Property(I, TProperty::Timer_Enabled, 0);
}

void Execute_Timer_Interval(TForm1& F)
{
    double X, Ms;
    if (!Object_Number(F, F.P[1], X) || !Value_Parameter(F, F.P[2], Ms)) return;  // 46, 47, 29
    int32_t N;
    if (!Timer_Object(F, X, N)) return;  // 51, 50
    if (!(Ms > 0)) {
        Report_Error(F, 79);  // Zero or negative value
        return;
    }
    // Past the widest interval a timer can wait, it waits that long.
    const int32_t Interval = Ms >= 2147483647.0 ? 2147483647 : Round_To_Int32(Ms);
    F.Objects_Platform->Set_Property(N, TProperty::Timer_Interval, Interval);
}

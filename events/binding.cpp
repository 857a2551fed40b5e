// The statements that bind labels to events: the ON_ and OFF_ pair of every event kind, each
// one row of the event table.
#include "events/events.h"

#include "errors/errors.h"
#include "events/event_rows.h"
#include "execute/execute.h"
#include "objects/objects.h"
#include "prepare/prepare.h"
#include "state/form1.h"

bool Label_Line(TForm1& F, const std::string& Text, int32_t& Line)
{
    if (Is_Label(F, Trim(Upper_Case(Text)), Line)) return true;
    Report_Error(F, 56);  // Not a legal label
    return false;
}

void Bind_Event(TForm1& F, TEvent_Kind Kind, bool On)
{
    const TEvent_Row& R = Event_Row(Kind);
    double X;
    if (!Object_Number(F, F.P[1], X)) return;  // 46, 47
    int32_t Line = -1;
    if (On && !Label_Line(F, F.P[2], Line)) return;
    int32_t N;
    if (!Existing_Object(F, X, On ? R.On_Kinds : R.Off_Kinds, N)) return;  // 51, 50
    if (N == 0 && !R.Main_Window) {
        Report_Error(F, 50);  // the main window has no such event
        return;
    }
    TObject_Entry& E = F.Objects.Table[static_cast<size_t>(N)];
    E.*R.Label = Line;
    // Some widget events reach the program only from their first ON_ statement on; they
    // stay bound after OFF_, which only forgets the label.
    if (On && R.Bound_By_On) E.Events_Bound |= Event_Bit(Kind);
}

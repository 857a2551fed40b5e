// What the files of events/ share: the table of event kinds, the widget handler that the
// statements raising events call, and the posting of a handler. Internal to events/.
#pragma once

#include <cstdint>
#include <string>

#include "events/events.h"
#include "objects/objects.h"

// What one event kind reads and writes, and what its ON_ and OFF_ statements accept.
struct TEvent_Row {
    TEvent_Kind Kind;
    int32_t TObject_Entry::*Label;           // the object's label field
    int32_t TEvent_State::*Number_Variable;  // set once a label is found; nullptr: none
    TKind_Set On_Kinds;                      // kinds ON_ accepts (besides object 0)
    TKind_Set Off_Kinds;                     // kinds OFF_ accepts
    bool Main_Window;                        // ON_ and OFF_ accept object 0
    bool Bound_By_On;                        // ON_ binds the widget's event (else creation does)
};

// The row of Kind.
const TEvent_Row& Event_Row(TEvent_Kind Kind);

// The widget's handler of an event of existing object E, as the widget would call it: the
// state update, the label test, the NUMBER_ variable, then Post_Event.
void Raise_Event(TForm1& F, TObject_Entry& E, TEvent_Kind Kind, const TEvent_Data& Data);

// Post_Event for any pending handler, a user event's with its values.
void Post_Handler(TForm1& F, const TPending_Handler& H);

// The label named by Text, upper-cased and trimmed: true with its line, false after error 56.
bool Label_Line(TForm1& F, const std::string& Text, int32_t& Line);

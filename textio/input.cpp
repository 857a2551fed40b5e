// INPUT and its options and source, MESSAGE and SHOW_MODAL: the statements that wait for
// the person at the keyboard.
#include "textio/textio.h"

#include "errors/errors.h"
#include "execute/execute.h"
#include "expressions/expressions.h"
#include "objects/objects.h"
#include "objects/objects_platform.h"
#include "state/form1.h"
#include "state/state.h"
#include "values/values.h"

namespace {

constexpr TKind_Set Input_Source_Kinds = Kinds({Kind_Edit, Kind_Combo, Kind_Form});

// The EDIT or COMBO chosen as input source is still there. A source deleted with its container
// (the designation is not re-checked), or replaced by an object of another kind under the same
// number, gives no answer and takes no focus.
bool Source_Has_Text(const TForm1& F)
{
    const int32_t Source = F.Objects.Input_Source;
    return Source != 0 && F.Objects.Input_Source_Kind != Kind_Form && Object_Exists(F, Source) &&
           Object_Kind(F, Source) == F.Objects.Input_Source_Kind;
}

// Splits the INPUT text into its prompt and variable reference; false after error 48.
bool Split_Input(TForm1& F, const std::string& Text, bool& Has_Prompt, std::string& Prompt,
                 std::string& Reference)
{
    Has_Prompt = false;
    if (Text.size() <= 1 || Text[0] != '"') {
        Reference = Upper_Case(Text);
        return true;
    }
    const size_t Close = Text.find('"', 1);
    const size_t Semicolon = Text.rfind(';');
    const bool Third = Close != std::string::npos && Text.find('"', Close + 1) != std::string::npos;
    if (Close == std::string::npos || Semicolon == std::string::npos || Third || Close > Semicolon)
        return Report_Error(F, 48), false;  // Not correct expression
    Has_Prompt = true;
    Prompt = Text.substr(1, Close - 1);
    Reference = Upper_Case(Trim_Left(Text.substr(Semicolon + 1)));
    return true;
}

// Keys typed on the main window up to Return, each echoed while input is visible. Control
// characters other than Return are kept like any other character. False when the run is
// ending (the window closed, a stop request): the answer is then dropped.
bool Read_Keys(TForm1& F, std::string& Answer)
{
    TUser_Wait Wait(F);
    for (;;) {
        while (F.Events.Key_Text.empty()) {
            if (F.Terminate_Requested || Stop_Requested()) return false;
            F.Platform->Process_Messages();
            F.Platform->Sleep_Ms(1);
        }
        const char C = F.Events.Key_Text[0];
        F.Events.Key_Text.erase(0, 1);
        if (C == '\r') return true;
        Answer += C;
        if (F.Input.Visible) Imprime(F, std::string(1, C), true);
    }
}

// One answer from the input source; Last is set when no further pass may ask again.
std::string Read_Answer(TForm1& F, bool& Last)
{
    const int32_t Source = F.Objects.Input_Source;
    if (Source != 0) {
        Last = true;
        // A FORM has no text to give: the answer is empty, at once.
        if (!Source_Has_Text(F)) return {};
        return F.Objects_Platform->Get_Text(Source, TText_Property::Text);
    }
    std::string Answer;
    if (F.Platform->Console_Keyboard()) {
        // Headless: a line of standard input is what the person typed before Return.
        if (!F.Platform->Read_Console_Input(Answer)) Last = true;  // nothing more will come
        else if (F.Input.Visible) Imprime(F, Answer, true);
    } else if (!Read_Keys(F, Answer)) {
        Last = true;
        return {};
    }
    Imprime(F, std::string(), false);
    return Answer;
}

}  // namespace

void Reset_Input(TForm1& F) { F.Input = TInput_State(); }

void Execute_Input(TForm1& F)
{
    const std::string Text = Trim_Left(F.Written_Line.size() > 6 ? F.Written_Line.substr(6) : "");
    bool Has_Prompt;
    std::string Prompt, Reference;
    if (!Split_Input(F, Text, Has_Prompt, Prompt, Reference)) return;  // 48
    const int32_t Source = F.Objects.Input_Source;
    if (Source_Has_Text(F)) F.Objects_Platform->Act(Source, TObject_Action::Set_Focus);
    TTarget Target;
    if (!Resolve_Target(F, Reference, Target)) {
        Report_Error(F, 28);  // Not defined variable
        return;
    }
    std::string Answer;
    bool Last = false;
    while (Answer.empty() && !Last) {
        Last = !F.Input.Redo || Source != 0;
        if (Has_Prompt || F.Input.Mark)
            Imprime(F, (Has_Prompt ? Prompt : std::string()) + (F.Input.Mark ? "?" : ""), true);
        F.Events.Key_Text.clear();
        Answer = Read_Answer(F, Last);
        if (F.Error_Flag) return;  // an event handler ended the run while keys were awaited
    }
    // No answer leaves the variable as it was; an answer is an expression of its type.
    if (!Answer.empty()) Store_Item(F, Target, Answer);  // 29, 52
}

void Execute_Input_Source_Is(TForm1& F)
{
    int32_t N;
    if (!Check_Object(F, F.P[1], Input_Source_Kinds, N)) return;  // 46, 47, 51, 50
    F.Objects.Input_Source = N;
    F.Objects.Input_Source_Kind = N == 0 ? 0 : Object_Kind(F, N);
}

void Execute_Input_Mark_On(TForm1& F) { F.Input.Mark = true; }
void Execute_Input_Mark_Off(TForm1& F) { F.Input.Mark = false; }
void Execute_Input_Redo_On(TForm1& F) { F.Input.Redo = true; }
void Execute_Input_Redo_Off(TForm1& F) { F.Input.Redo = false; }
void Execute_Input_Visible_On(TForm1& F) { F.Input.Visible = true; }
void Execute_Input_Visible_Off(TForm1& F) { F.Input.Visible = false; }

void Execute_Message(TForm1& F)
{
    const std::string Text = Evaluate_String(F, F.P[1]);
    if (F.Expression_Error) {
        Report_Error(F, 52);  // string expression
        return;
    }
    F.Platform->Message_Box(Text);
}

void Execute_Show_Modal(TForm1& F)
{
    int32_t N;
    if (!Check_Object(F, F.P[1], Kinds({Kind_Form}), N)) return;  // 46, 47, 51, 50
    TUser_Wait Wait(F);
    F.Objects_Platform->Act(N, TObject_Action::Show_Modal);
}

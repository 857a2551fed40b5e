// ON_ERROR_GOTO, OFF_ERROR_GOTO and the choice of the message language.
#include "errors/errors.h"

#include "state/form1.h"
#include "prepare/prepare.h"

// The label is the upper-cased line from its 15th character on, not trimmed again: two
// blanks after the keyword make a name that starts with a blank and is not found.
void Execute_On_Error_Goto(TForm1& F)
{
    std::string Name = F.Current_Text.size() > 14 ? F.Current_Text.substr(14) : std::string();
    int32_t Line;
    if (!Is_Label(F, Name, Line)) {
        Report_Error(F, 56);  // Not a legal label
        return;
    }
    F.Error_Trap_On = true;
    F.Error_Trap_Line = Line;
}

void Execute_Off_Error_Goto(TForm1& F)
{
    F.Error_Trap_On = false;
    F.Error_Number = 0;
    F.Error_Trap_Line = 0;
    F.Error_Message.clear();
    F.Error_Line_Text.clear();
}

void Execute_Error_English(TForm1& F) { F.Error_Language = 1; }

void Execute_Error_French(TForm1& F) { F.Error_Language = 2; }

// Executing one prepared line: keyword recognition, the keyword's prelude, its handler, or
// the forms of a line that starts with no keyword.
#include "execute/execute.h"

#include "errors/errors.h"
#include "host/form1.h"
#include "prepare/prepare.h"
#include "values/values.h"

namespace {

// The IF decision: a one-line IF has " THEN " outside string literals.
int32_t Decide_If(TForm1& F)
{
    F.Then_Position = Then_Outside_Strings(F.Current_Text);
    return F.Then_Position == 0 ? Code_Block_If : Code_One_Line_If;
}

// Runs the prelude of a recognised keyword; false when the statement must not go on.
bool Run_Prelude(TForm1& F, const TKeyword& K)
{
    size_t Blank = F.Written_Line.find(' ');
    std::string After = Blank == std::string::npos ? std::string() : F.Written_Line.substr(Blank + 1);
    switch (K.Prelude) {
    case TPrelude::None:
    case TPrelude::For:  // the loop handler cuts its own header
        return true;
    case TPrelude::End:
        return false;
    case TPrelude::P1:
        F.P[1] = Trim(After);
        return true;
    case TPrelude::P1_Upper:
        F.P[1] = Trim(Upper_Case(After));
        return true;
    case TPrelude::Split2:
    case TPrelude::Split3:
    case TPrelude::Split4:
    case TPrelude::Split5:
        F.Param_Error = false;
        Separe_Expression(F, After, 2 + static_cast<int>(K.Prelude) - static_cast<int>(TPrelude::Split2));
        if (F.Param_Error) {
            Report_Error(F, 24);  // Not correct expression : error in parameter number
            return false;
        }
        return true;
    case TPrelude::If:
        F.Command_Code = Decide_If(F);
        return true;
    }
    return true;
}

// A line of the form NAME: whose name is a declared label does nothing.
bool Is_Label_Line(TForm1& F)
{
    const std::string& U = F.Current_Text;
    if (U.size() <= 1 || U.back() != ':') return false;
    int32_t Line;
    return Is_Label(F, U.substr(0, U.size() - 1), Line);
}

}  // namespace

void Analyse_Ligne_Du_Source(TForm1& F)
{
    for (int I = 1; I <= 6; ++I) F.P[I].clear();
    F.Command_Code = 0;
    F.Written_Line = F.Current_Text;
    F.Current_Text = Upper_Case(F.Current_Text);

    int32_t Code = 0;
    const TKeyword* K = Recognise_Keyword(F.Current_Text, Code);
    if (K != nullptr) {
        F.Command_Code = Code;
        if (!Run_Prelude(F, *K)) return;
        if (K->Handler != nullptr) K->Handler(F);
        return;
    }

    if (F.Current_Text.find('=') != std::string::npos &&
        Try_Assignment(F, F.Current_Text, F.Written_Line))
        return;
    if (Is_Label_Line(F)) return;
    if (Try_Routine_Call(F)) return;
    // Commands declared from libraries are the last form of a line without keyword; no
    // program can declare one yet.
    Report_Error(F, 32);  // Illegal instruction
}

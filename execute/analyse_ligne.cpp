// Executing one prepared line: keyword recognition, the keyword's prelude, its handler, or
// the forms of a line that starts with no keyword.
#include "execute/execute.h"

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "state/form1.h"
#include "prepare/prepare.h"
#include "values/values.h"

namespace {

// The IF decision: a one-line IF has " THEN " outside string literals.
int32_t Decide_If(TForm1& F)
{
    F.Then_Position = Then_Outside_Strings(F.Current_Text);
    return F.Then_Position == 0 ? Code_Block_If : Code_One_Line_If;
}

// Runs the prelude of a recognised keyword on the fields of F; Parameter_Error when a split
// found too few parts (the caller reports 24). False when the statement must not go on.
bool Run_Prelude(TForm1& F, const TKeyword& K, bool& Parameter_Error)
{
    Parameter_Error = false;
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
        Parameter_Error = F.Param_Error;
        return !Parameter_Error;
    case TPrelude::If:
        F.Command_Code = Decide_If(F);
        return true;
    }
    return true;
}

// Recognises F.Current_Text (already upper case) and runs the prelude into F.
TPrepared Prepare(TForm1& F)
{
    TPrepared R;
    R.Keyword = Recognise_Keyword(F.Current_Text, R.Code);
    if (R.Keyword != nullptr) {
        F.Command_Code = R.Code;
        R.Go_On = Run_Prelude(F, *R.Keyword, R.Parameter_Error);
        R.Code = F.Command_Code;
    }
    return R;
}

TPrepared Prepare_Cached(TForm1& F)
{
    std::vector<std::unique_ptr<TLine_Memo>>& Memo = F.Line_Memo;
    if (Memo.size() != F.Program_Lines.size()) {
        Memo.clear();
        Memo.resize(F.Program_Lines.size());
        F.Line_Run_Once.assign(F.Program_Lines.size(), false);
        F.Compiled_Lines.assign(F.Program_Lines.size(), nullptr);
    }
    size_t Line = static_cast<size_t>(F.Current_Line);
    bool Program_Line = F.Current_Line >= 0 && Line < Memo.size() && F.Written_Line == F.Program_Lines[Line];
    if (Program_Line && Memo[Line] != nullptr && Memo[Line]->Valid) {
        TLine_Memo& M = *Memo[Line];
        F.Current_Text = M.Upper;
        for (int I = 1; I <= 6; ++I) F.P[I] = M.P[I];
        F.Command_Code = M.Prepared.Code;
        F.Then_Position = M.Then_Position;
        return M.Prepared;
    }
    F.Current_Text = Upper_Case(F.Written_Line);
    TPrepared R = Prepare(F);
    if (Program_Line) {
        // A long program whose lines run once each would keep a memo per line for nothing.
        // A line of 1 KB or more gets its memo at once, as its texts are kept at their first
        // scan: it compiles at its second run, and its long expressions are reduced once less.
        if (!F.Line_Run_Once[Line] && F.Written_Line.size() < 1024) {
            F.Line_Run_Once[Line] = true;
            return R;
        }
        Memo[Line] = std::make_unique<TLine_Memo>();
        TLine_Memo& M = *Memo[Line];
        M.Valid = true;
        M.Upper = F.Current_Text;
        M.Prepared = R;
        for (int I = 1; I <= 6; ++I) M.P[I] = F.P[I];
        M.Then_Position = F.Then_Position;
    }
    return R;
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
    TPrepared R;
    if (Reference_Mode()) {
        F.Current_Text = Upper_Case(F.Written_Line);
        R = Prepare(F);
    } else {
        R = Prepare_Cached(F);
    }
    if (R.Keyword != nullptr) {
        if (R.Parameter_Error) Report_Error(F, 24);  // Not correct expression : error in parameter number
        if (!R.Go_On) return;
        if (R.Keyword->Handler != nullptr) R.Keyword->Handler(F);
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

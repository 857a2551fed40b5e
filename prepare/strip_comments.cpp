// Removing REM and apostrophe comments from the source lines before preparation.
#include "prepare/prepare.h"

#include "execute/execute.h"
#include "state/form1.h"

namespace {

// Strips one comment form: Word alone or Word + " " at the start empties the line; a
// statement followed by ":" and the comment keeps the statement. A Whole_Word comment
// (REM) starts only where a word starts: THEOREM is a name, not a comment.
void Strip_Comments(TForm1& F, const std::string& Word, bool Whole_Word)
{
    const std::string With_Blank = Word + " ";
    for (std::string& Line : F.Source_Lines) {
        if (Line.empty()) continue;
        std::string T = Trim_Left(Line);
        std::string U = Upper_Case(T);
        if (U == Word || U.rfind(With_Blank, 0) == 0) {
            Line.clear();
            continue;
        }
        if (U.find(With_Blank) == std::string::npos) continue;
        std::string M = Mask_Strings(U);
        size_t P = Whole_Word ? Find_Word(M, With_Blank) : M.find(With_Blank);
        if (P == std::string::npos || P == 0) continue;
        size_t C = P;
        while (C > 0 && M[C - 1] == ' ') --C;
        if (C > 0 && M[C - 1] == ':') Line = T.substr(0, C - 1);
    }
}

}  // namespace

void Strip_Rem_Comments(TForm1& F) { Strip_Comments(F, "REM", true); }

void Strip_Quote_Comments(TForm1& F) { Strip_Comments(F, "'", false); }

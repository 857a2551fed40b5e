// Removing REM and apostrophe comments from the source lines before preparation.
#include "prepare/prepare.h"

#include "execute/execute.h"
#include "state/form1.h"

namespace {

// Copy of U with every character inside double quotes replaced by a blank (the quotes stay).
std::string Mask_Strings(const std::string& U)
{
    std::string M = U;
    bool Inside = false;
    for (char& C : M) {
        if (C == '"') Inside = !Inside;
        else if (Inside) C = ' ';
    }
    return M;
}

// Strips one comment form: Word alone or Word + " " at the start empties the line; a
// statement followed by ":" and the comment keeps the statement.
void Strip_Comments(TForm1& F, const std::string& Word)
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
        size_t P = M.find(With_Blank);
        if (P == std::string::npos || P == 0) continue;
        size_t C = P;
        while (C > 0 && M[C - 1] == ' ') --C;
        if (C > 0 && M[C - 1] == ':') Line = T.substr(0, C - 1);
    }
}

}  // namespace

void Strip_Rem_Comments(TForm1& F) { Strip_Comments(F, "REM"); }

void Strip_Quote_Comments(TForm1& F) { Strip_Comments(F, "'"); }

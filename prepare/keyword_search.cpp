// Finding keywords inside a line: string literals masked, and words that start a word only,
// so that a keyword's letters at the end of a name (THEOREM, LASTSTEP) are no keyword.
#include "prepare/prepare.h"

std::string Mask_Strings(const std::string& Text)
{
    std::string M = Text;
    bool Inside = false;
    for (char& C : M) {
        if (C == '"') Inside = !Inside;
        else if (Inside) C = ' ';
    }
    return M;
}

size_t Find_Word(const std::string& Text, const std::string& Word)
{
    for (size_t P = Text.find(Word); P != std::string::npos; P = Text.find(Word, P + 1))
        if (P == 0 || Text[P - 1] == ' ' || Text[P - 1] == ':') return P;
    return std::string::npos;
}

// The FNC call expansion: every call of a user function inside another statement becomes a
// call line of its own just before it, passing a result variable (NAME§n) that the statement
// then reads in place of the call.
#include "prepare/prepare.h"

#include "errors/errors.h"
#include "execute/execute.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

bool Is_Call_Prefix(char C)
{
    return C == ' ' || C == '(' || C == '*' || C == '+' || C == ',' || C == '-' || C == '/' || C == '=';
}

// U with every character inside double quotes replaced by "#".
std::string Mask_Strings(const std::string& U)
{
    std::string M = U;
    bool Inside = false;
    for (char& C : M) {
        if (C == '"') Inside = !Inside;
        else if (Inside) C = '#';
    }
    return M;
}

// 0-based position of the first call of Name in the masked text M, npos when none.
size_t Find_Call(std::string& M, const std::string& Name)
{
    size_t From = 0;
    for (size_t P; (P = M.find(Name, From)) != std::string::npos; From = P + 1) {
        size_t After = P + Name.size();
        if (P > 0 && Is_Call_Prefix(M[P - 1]) && After < M.size() && M[After] == '(') return P;
        M.replace(P, Name.size(), Name.size(), '#');
    }
    return std::string::npos;
}

// 0-based position of the ")" closing the "(" at Open, outside string literals; npos if none.
size_t Closing_Parenthesis(const std::string& M, size_t Open)
{
    int Depth = 0;
    for (size_t I = Open; I < M.size(); ++I) {
        if (M[I] == '(') ++Depth;
        else if (M[I] == ')' && --Depth == 0) return I;
    }
    return std::string::npos;
}

// Rewrites the first call of FNC number K in line I; true when a call line was inserted.
bool Hoist_Call(TForm1& F, std::vector<char>& Marks, size_t I, size_t K, int32_t& Counter)
{
    const TRoutine_Entry& Fnc = F.Blocks.Fncs[K];
    std::string Line = Trim(F.Program_Lines[I]);
    std::string M = Mask_Strings(Upper_Case(Line));
    size_t P = Find_Call(M, Fnc.Name);
    if (P == std::string::npos) return false;
    size_t Close = Closing_Parenthesis(M, P + Fnc.Name.size());
    if (Close == std::string::npos) return false;
    std::string V = Fnc.Name + "\xA7" + std::to_string(Counter);
    if (Find_Variable(F, V) == 0) Declare_Scalar(F, V, Fnc.Result_Type);
    // Literal texts keep their letter case: both lines are cut from the line as written.
    std::string Call = Line.substr(P, Close - P) + (Fnc.Parameters.empty() ? "" : ",") + V + ")";
    std::string Rewritten = Line.substr(0, P) + V + Line.substr(Close + 1);
    F.Program_Lines[I] = Rewritten;
    auto At = static_cast<std::ptrdiff_t>(I);
    F.Program_Lines.insert(F.Program_Lines.begin() + At, Call);
    F.Line_Numbers.insert(F.Line_Numbers.begin() + At, F.Line_Numbers[I]);
    Marks.insert(Marks.begin() + At, 'F');
    for (size_t E = 1; E < F.Blocks.Fncs.size(); ++E) {
        TRoutine_Entry& R = F.Blocks.Fncs[E];
        if (R.Line >= static_cast<int32_t>(I)) ++R.Line;
        if (R.End_Line >= static_cast<int32_t>(I)) ++R.End_Line;
    }
    F.Blocks.Result_Variables.push_back(V);
    ++Counter;
    return true;
}

bool Is_Fnc_Line(const std::string& Line) { return Upper_Case(Trim(Line)).rfind("FNC ", 0) == 0; }

}  // namespace

void Expand_Fnc_Calls(TForm1& F)
{
    F.Blocks.Result_Variables.clear();
    std::vector<char> Marks;
    for (const std::string& Line : F.Program_Lines) {
        std::string U = Upper_Case(Line);
        bool Names_Fnc = false;
        for (size_t K = 1; K < F.Blocks.Fncs.size() && !Names_Fnc; ++K)
            Names_Fnc = U.find(F.Blocks.Fncs[K].Name) != std::string::npos;
        Marks.push_back(Names_Fnc && !Is_Fnc_Line(Line) ? 'F' : '-');
    }
    int32_t Counter = 0;
    bool Rewrote = true;
    while (Rewrote) {
        Rewrote = false;
        for (size_t I = 0; I < F.Program_Lines.size(); ++I) {
            if (Marks[I] != 'F' || Is_Fnc_Line(F.Program_Lines[I])) continue;
            for (size_t K = 1; K < F.Blocks.Fncs.size(); ++K) {
                if (Hoist_Call(F, Marks, I, K, Counter)) {
                    ++I;  // the rewritten line now follows its call line
                    Rewrote = true;
                }
            }
        }
    }
}

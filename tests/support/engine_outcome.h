// Everything an evaluation leaves behind, to compare the fast path with the literal engine.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "expressions/expressions.h"
#include "state/form1.h"

struct TOutcome {
    std::string Result;
    bool Error = false;
    std::string Error_Text;
    std::vector<std::string> Tokens;
    std::string Letters;
    std::string Exception;

    bool operator==(const TOutcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& Out, const TOutcome& O)
{
    Out << "[" << O.Result << "] error=" << O.Error << " text=" << O.Error_Text << " letters=" << O.Letters
        << " exception=" << O.Exception << " tokens=";
    for (const std::string& T : O.Tokens) Out << "<" << T << ">";
    return Out;
}

// Runs one evaluation from the same starting state (message text, RND generator, directory
// search) and records what it leaves.
template <typename TEvaluate>
TOutcome Outcome_Of(TForm1& F, TEvaluate Evaluate)
{
    TOutcome O;
    F.Expression_Error_Text = "before";
    F.Random.seed(1);
    F.Find = TFind_State();
    try {
        O.Result = Evaluate();
    } catch (const EConversion_Error& E) {
        O.Exception = E.Message;
        return O;  // the tokens are left mid-reduction, and nobody reads them then
    }
    O.Error = F.Expression_Error;
    O.Error_Text = F.Expression_Error_Text;
    O.Tokens = F.Token_List;
    O.Letters = F.Type_String;
    return O;
}

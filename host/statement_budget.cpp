// The statement budget of fuzzed runs: how many statements a run may still start.
#include "host/host.h"

#include "state/form1.h"

bool Statement_Budget_Spent(TForm1& F)
{
    if (F.Statement_Budget < 0) return false;
    if (F.Statement_Budget == 0) return true;
    // A long line counts as many statements: reducing its expressions takes time that grows
    // with the square of their length, and the budget is there to bound the time of a run.
    // A line that weighs more than what is left is not started, so that even the first line
    // of a run cannot take longer than the whole budget allows.
    size_t Line = static_cast<size_t>(F.Current_Line);
    bool Program_Line = F.Current_Line >= 0 && Line < F.Program_Lines.size();
    int64_t Length = static_cast<int64_t>(Program_Line ? F.Program_Lines[Line].size() : F.Current_Text.size());
    int64_t Weight = 1 + Length * Length / 4096;
    if (Weight > F.Statement_Budget) {
        F.Statement_Budget = 0;
        return true;
    }
    F.Statement_Budget -= Weight;
    return false;
}

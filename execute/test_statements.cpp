// TESTIII, TESTRRR and TESTSSS: show how three parameters were split and evaluated.
#include "execute/execute.h"

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// Evaluates P1..P3 with Convert and shows them; Error is reported for the first failure.
template <typename TConvert>
void Show_Parameters(TForm1& F, const char* Title, int32_t Error, TConvert Convert)
{
    std::string Values[3];
    for (int I = 0; I < 3; ++I) {
        if (!Convert(F.P[I + 1], Values[I])) {
            Report_Error(F, Error);
            return;
        }
    }
    F.Platform->Message_Box(std::string(Title) + "\n\rP1=" + Values[0] + "\n\rP2=" + Values[1] +
                            "\n\rP3=" + Values[2]);
}

}  // namespace

void Execute_Testiii(TForm1& F)
{
    Show_Parameters(F, "TESTIII", 29, [&F](const std::string& P, std::string& Out) {
        double X = Evaluate_Numeric(F, P);
        Out = std::to_string(Round_To_Int32(X));
        return !F.Expression_Error;
    });
}

void Execute_Testrrr(TForm1& F)
{
    Show_Parameters(F, "TESTRRR", 29, [&F](const std::string& P, std::string& Out) {
        double X = Evaluate_Numeric(F, P);
        Out = Format_Number(F, X);
        return !F.Expression_Error;
    });
}

void Execute_Testsss(TForm1& F)
{
    Show_Parameters(F, "TESTSSS", 52, [&F](const std::string& P, std::string& Out) {
        Out = Evaluate_String(F, P);
        return !F.Expression_Error;
    });
}

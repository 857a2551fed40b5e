// The two roads of an event handler, on fake widgets: queued and drained once the main
// program has stopped, injected as a GOSUB while it runs (also into compiled loops), the
// limit of pending returns, and user events.
#include <gtest/gtest.h>

#include <string>

#include "expressions/expressions.h"
#include "support/test_form.h"

namespace {

std::string Last_Error(const TTest_Form& T)
{
    return T.Platform.Errors.empty() ? std::string() : T.Platform.Errors.back();
}

// Both engines: the compiled lines and the literal one must hand control over alike.
template <typename TTest>
void In_Both_Engines(TTest Test)
{
    for (bool Reference : {false, true}) {
        Set_Reference_Mode(Reference);
        Test(Reference ? "literal engine" : "compiled lines");
    }
    Set_Reference_Mode(false);
}

// A GOSUB past the limit changes nothing: a trap that RETURNs finds every return in place.
TEST(Event_Dispatch, Gosub_Past_The_Limit_Keeps_The_Stack)
{
    In_Both_Engines([](const char* Engine) {
        TTest_Form T;
        T.Run("DIM D\nLABEL R, T\nON_ERROR_GOTO T\nGOSUB R\nPRINT \"back\";D\nEND\n"
              "R:\nD = D + 1\nGOSUB R\nRETURN\nT:\nPRINT ERROR_NUMBER;\" \";D\nRETURN\n");
        EXPECT_EQ(T.Platform.Printed, "27 999\nback999\n") << Engine;
        EXPECT_TRUE(T.Platform.Errors.empty()) << Last_Error(T) << Engine;
    });
}

}  // namespace

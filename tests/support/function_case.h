// One row of a function test: an expression and the text it leaves, or the failure text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "expressions/expressions.h"
#include "support/test_form.h"

struct TFunction_Case {
    const char* Text;
    const char* Result;  // the text left by the evaluation, or nullptr when it fails
    const char* Error;   // the failure text when Result is nullptr
};

// Evaluates through Evaluate_String so that INF and NAN results can be seen as texts.
inline void Check(TTest_Form& T, const TFunction_Case& C)
{
    T.F.Expression_Error_Text.clear();
    std::string Result = Evaluate_String(T.F, C.Text);
    if (C.Result == nullptr) {
        EXPECT_TRUE(T.F.Expression_Error) << C.Text;
        EXPECT_EQ(T.F.Expression_Error_Text, C.Error) << C.Text;
    } else {
        EXPECT_FALSE(T.F.Expression_Error) << C.Text << ": " << T.F.Expression_Error_Text;
        EXPECT_EQ(Result, C.Result) << C.Text;
    }
}

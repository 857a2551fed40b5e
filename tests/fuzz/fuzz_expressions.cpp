// Fuzz target: any expression text through the three evaluation entry points, against a
// table holding variables and arrays of every kind, by both engines: the fast path must
// leave exactly what the literal engine leaves (result, flag, message, tokens, exception),
// and the compiled form built from its plan must give the literal engine's result or hand back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <sanitizer/allocator_interface.h>

#include "expressions/expressions.h"
#include "support/engine_outcome.h"
#include "support/test_form.h"
#include "values/values.h"

namespace {

std::string Exact(double X)
{
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%a", X);
    return Buffer;
}

TTest_Form& Form()
{
    static TTest_Form* T = [] {
        auto* Made = new TTest_Form;
        Made->Run("DIM A, B, N%, S$, R(5), I%(3), M$(2), G(2,2), H%(1,2), K$(1,1), C(1,1,1), D%(1,1,1), E$(1,1,1)\n"
                  "A = 2.5\nB = 0-3\nN% = 7\nS$ = \"hello\"\nR(1) = 1/3\nI%(1) = 9\nM$(0) = \"m\"\n"
                  "G(1,1) = 4\nK$(1,1) = \"k\"\nEND\n");
        return Made;
    }();
    return *T;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size > 2000) return 0;
    TForm1& F = Form().F;
    // Texts may grow by 1 MiB over what the process holds: twelve evaluations of the largest
    // texts then still take well under a second under the sanitizers.
    F.Memory.Limit = __sanitizer_get_current_allocated_bytes() + (uint64_t(1) << 20);
    std::string Text(reinterpret_cast<const char*>(Data), Size);
    // No dialogs, files or devices: those functions are left out of the fuzzed texts.
    for (const char* Name : {"MESSAGE", "FILE", "DIR", "DISK", "SERIAL", "PEEK", "HANDLE", "FTEST", "INKEY"})
        if (Upper_Case(Text).find(Name) != std::string::npos) return 0;
    // The engines must agree, except where the memory budget refused a text: where it bites
    // depends on what each engine holds at that moment, not on the expression alone.
    auto Agree = [&F](auto Literal, auto Fast) {
        uint64_t Refusals = F.Memory.Refusals;
        TOutcome A = Outcome_Of(F, Literal), B = Outcome_Of(F, Fast);
        return A == B || F.Memory.Refusals != Refusals;
    };
    for (char Separator : {'.', ','}) {
        F.Decimal_Separator = Separator;
        auto Number = [](double X) { return std::to_string(X); };
        // The fast path twice: the first evaluation records a plan, the second replays it.
        for (int Round = 0; Round < 2; ++Round) {
            if (!Agree([&] { return Number(Literal_Evaluate_Numeric(F, Text)); },
                       [&] { return Number(Fast_Evaluate_Numeric(F, Text)); }))
                __builtin_trap();
            if (!Agree([&] { return Literal_Evaluate_String(F, Text); },
                       [&] { return Fast_Evaluate_String(F, Text); }))
                __builtin_trap();
            if (!Agree([&] { return std::string(Literal_Evaluate_Logical(F, Text) ? "T" : "F"); },
                       [&] { return std::string(Fast_Evaluate_Logical(F, Text) ? "T" : "F"); }))
                __builtin_trap();
        }
        // What the fast path recorded compiles; a compiled run either hands back or gives
        // exactly the literal engine's result, without error or exception.
        for (char Entry : {'N', 'S', 'L'}) {
            std::shared_ptr<TCompiled_Expression> E = Compile_Expression(F, Text, Entry);
            if (E == nullptr) continue;
            uint64_t Refusals = F.Memory.Refusals;
            std::string Compiled;
            bool Ran;
            if (Entry == 'N') {
                double X = 0;
                Ran = Run_Compiled(F, *E, X);
                Compiled = Exact(X);
            } else if (Entry == 'S') {
                Ran = Run_Compiled(F, *E, Compiled);
            } else {
                bool B = false;
                Ran = Run_Compiled(F, *E, B);
                Compiled = B ? "T" : "F";
            }
            if (!Ran) continue;
            TOutcome Literal = Outcome_Of(F, [&] {
                if (Entry == 'N') return Exact(Literal_Evaluate_Numeric(F, Text));
                if (Entry == 'S') return Literal_Evaluate_String(F, Text);
                return std::string(Literal_Evaluate_Logical(F, Text) ? "T" : "F");
            });
            bool Same = Literal.Exception.empty() && !Literal.Error && Literal.Result == Compiled;
            if (!Same && F.Memory.Refusals == Refusals) __builtin_trap();
        }
    }
    return 0;
}

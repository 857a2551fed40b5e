// Fuzz target: any source text through comment stripping, line preparation, the FNC
// declarations and call expansion, and the structure passes. Errors are reported through the
// fake platform; nothing may crash, hang or touch memory it does not own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "prepare/prepare.h"
#include "state/state.h"
#include "support/test_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size > 20000) return 0;  // long sources say nothing short ones do not, only slower
    TTest_Form T;
    T.F.Embedded_Program = true;
    T.F.Source_Lines = Split_Source_Text(std::string(reinterpret_cast<const char*>(Data), Size));
    Strip_Rem_Comments(T.F);
    Strip_Quote_Comments(T.F);
    Init_Analyseur_De_Ligne(T.F);
    T.F.Program_Lines.clear();
    T.F.Line_Numbers.clear();
    T.F.Error_Flag = false;
    Prepare_Lines(T.F);
    if (T.F.Error_Flag) return 0;
    Fnc_Pass(T.F);
    if (T.F.Error_Flag) return 0;
    if (T.F.Blocks.Fncs.size() > 1) Expand_Fnc_Calls(T.F);
    for (void (*Pass)(TForm1&) : {If_Pass, For_Pass, While_Pass, Repeat_Pass, Select_Pass, Sub_Pass}) {
        T.F.Error_Flag = false;
        Pass(T.F);
        if (T.F.Error_Flag) break;
    }
    if (T.F.Program_Lines.size() != T.F.Line_Numbers.size()) __builtin_trap();
    return 0;
}

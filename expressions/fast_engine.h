// What the fast evaluation path shares with the compiled expressions built from its plans:
// token slots, the scan cache with its recorded plans, and the numbering of the passes.
// Internal to expressions/.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "execute/execute.h"
#include "expressions/expressions.h"
#include "expressions/pattern_index.h"

struct TForm1;

// One token: its text, its number, or both. (In this order a slot takes 64 bytes: a long
// expression has hundreds of thousands.)
struct TSlot {
    std::string Text;
    long double Value = 0;
    const std::string* Upper = nullptr;  // a scanned name in upper case (kept by its scan)
    bool Has_Text = false;
    bool Has_Value = false;
    bool System_Name = false;            // that name is a system variable's
};

// The tokens of one evaluation. Local to the call, so an evaluation started by an event
// while a dialog function waits cannot disturb this one.
struct TScan;

struct TTokens {
    std::vector<TSlot> Slots;
    std::string Letters;
    std::unique_ptr<TScan> Own_Scan;  // a scan the cache had no room for
    // A long list while it is reduced: Slots stay by token number, the letters are here.
    std::unique_ptr<TPattern_Index> Long;
};

struct TOp;

// The token texts of a scan, end to end in one text.
struct TToken_Texts : TToken_Ends {
    size_t size() const { return Ends.size(); }
    std::string_view operator[](size_t I) const
    {
        const uint32_t Begin = I == 0 ? 0 : Ends[I - 1];
        return std::string_view(Chars).substr(Begin, Ends[I] - Begin);
    }
};

// One distinct expression text, scanned.
struct TScan {
    bool Ok = false;
    TToken_Texts Tokens;
    std::string Letters;
    // The names in upper case, each distinct one once, and whether it is a system variable's;
    // by token: 1 + the name's place there, 0 for a token that is no name.
    std::vector<std::string> Upper_Table;
    std::vector<bool> System_Table;
    std::vector<uint32_t> Name_Of;
    // The tokens as slots, number literals localised once or twice for either separator
    // and read when readable: index (separator is ",") * 2 + (localised twice).
    std::vector<TSlot> Templates[4];
    bool Template_Built[4] = {false, false, false, false};
    bool Long_Evaluated[4] = {false, false, false, false};  // a long text's slots built once
    // Plans by guard key. Shared, so that a replay keeps its plan even when an evaluation
    // started meanwhile (an event during a dialog function) adds another one.
    std::vector<std::pair<std::string, std::shared_ptr<const std::vector<TOp>>>> Plans;
};

// One rewrite of a plan.
struct TOp {
    uint32_t Cycle;     // cycles of the loop, counted from 0 (the logic loop goes on counting)
    uint16_t Pass;      // pass number within its loop's cycle
    uint32_t Position;  // token position of the rewrite
    bool Logic;         // a pass of the logic loop
    bool Extra;         // addition and subtraction: the inverted form after a leading minus
    bool Declined;      // the pass found its occurrence but left it (it may still have read
                        // its operands, which can fail with other values)
};

// Pass numbers of an arithmetic cycle: 0 division, 1 multiplication, 2 addition,
// 3 subtraction, the function passes, the three element passes, parentheses, concatenation.
constexpr int First_Function_Pass = 4;
inline int Element_Pass()
{
    static const int Pass = First_Function_Pass + static_cast<int>(Function_Pass_List().size());
    return Pass;
}
inline int Parentheses_Pass() { return Element_Pass() + 3; }
inline int Concatenation_Pass() { return Parentheses_Pass() + 1; }
inline int Arithmetic_Passes() { return Concatenation_Pass() + 1; }
// Logic cycle: 0 NCN, 1 TCT, 2 AND, 3 OR, 4 NOT, 5 logical parentheses.
constexpr int Logic_Passes = 6;

// Token I of a scan in upper case when it is a name, else empty.
inline const std::string& Upper_Name(const TScan& S, size_t I)
{
    static const std::string Empty;
    return S.Name_Of[I] == 0 ? Empty : S.Upper_Table[S.Name_Of[I] - 1];
}

// The upper-case form of a name token.
inline std::string Upper_Of(const TSlot& S) { return S.Upper != nullptr ? *S.Upper : Upper_Case(S.Text); }

// Takes a long list's table of slots (emptied) as the spare one, kept for the next long
// list: its memory is then in place already, where a new table would have every page of
// it faulted in again. At most one is kept, the largest; a new run drops it.
void Keep_Spare_Slots(std::vector<TSlot>& Slots);

// The scan of Text from the cache (or into Own when the cache is full).
TScan& Fast_Scan(TForm1& F, const std::string& Text, std::unique_ptr<TScan>& Own);
// The tokenizer's substitutions on slots; false after a bad character. Entry receives the
// scan, which keeps the plans of the text.
// Take_Long_Template: for a text of at least Long_Template_Tokens tokens, which is compiled
// once, the scan's template becomes T's slots instead of being copied.
constexpr size_t Long_Template_Tokens = 4096;
bool Fast_Tokenize(TForm1& F, const std::string& Text, TTokens& T, TScan*& Entry, int Localizations,
                   bool Take_Long_Template = false);
// Lists longer than this many tokens are reduced on a pattern index; tests set 0 to run every
// list that way. Returns the threshold it replaces.
size_t Set_Long_Reduction_Threshold(size_t Tokens);
// A text that is a whole number of at most 15 digits (blanks around aside): its one token is
// its value, which no pass changes. The numeric entry reads it without a scan (FOR headers,
// DIM bounds and the parameters of most statements are written so), and so records no plan
// for it: its plan is known, no rewrite at all.
bool Plain_Whole_Number(const std::string& Text, double& X);
// The guard key of a plan: entry letter, letters after substitution, kinds of names left.
std::string Fast_Guard(TForm1& F, const TTokens& T, char Entry);

// Where the patterns of the reduction passes occur in the letters of a long token list,
// kept up to date rewrite by rewrite, so that a pass finds its leftmost occurrence without
// reading the whole list (a long expression would otherwise cost the square of its length).
// Internal to expressions/.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "expressions/token_list.h"

class TPattern_Index {
public:
    // The number of a pattern the index keeps; "V(L)" is two: with the word NOT, and
    // with any other word (Call_Of_Not decides which).
    static int Number(const std::string& Pattern);
    static int Not_Call();
    static int Other_Call();

    // Letters of tokens 0..N-1; Is_Not[I]: token I is the word NOT.
    void Build(const std::string& Letters, std::vector<bool> Is_Not);
    const TToken_List& List() const { return Tokens; }
    char Letter(uint32_t Token) const { return Letters_Of[Token]; }
    // How many tokens left have this letter: while none has it, no pattern that holds it
    // can be found.
    size_t Count_Of(char Letter) const { return Letter_Counts[static_cast<unsigned char>(Letter)]; }
    // The first token where the pattern starts, End when none.
    uint32_t Leftmost(int Pattern);
    // Token and the Count - 1 after it become one token with this letter.
    void Replace(uint32_t Token, size_t Count, char Letter);

private:
    std::array<uint64_t, 2> Matches_At(uint32_t Token) const;
    void Set_Starts(uint32_t Token, std::array<uint64_t, 2> Now);

    TToken_List Tokens;
    std::string Letters_Of;
    std::array<size_t, 256> Letter_Counts{};
    std::vector<bool> Not_Word;
    std::vector<std::array<uint64_t, 2>> Starts;   // per token: the patterns starting there
    std::vector<std::vector<uint32_t>> Candidates;  // per pattern: min-heap, stale entries allowed
};

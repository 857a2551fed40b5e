#include "expressions/pattern_index.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "expressions/expressions.h"

namespace {

// Every pattern a pass looks for beyond the first and last tokens (which the passes read
// directly): the operators, the additive contexts, the function and element calls, the
// parentheses contexts, concatenation and the logic patterns.
std::vector<std::string> All_Patterns()
{
    std::vector<std::string> P = {"N/N", "N*N", "T+T", "NCN", "TCT", "LVL", "V(L)", "((L)", "(L))",
                                  "V(N)", "V(N,N)", "V(N,N,N)"};
    for (char O : {'+', '-'}) {
        std::string Core{'N', O, 'N'};
        for (char L : {'+', '(', ',', '-'})
            for (char T : {'+', '-', ')', ','}) P.push_back(L + Core + T);
    }
    for (const char* C : {"((N)", "+(N)", "-(N)", "*(N)", "/(N)", ",(N)", "C(N)"}) P.push_back(C);
    for (const TFunction_Pass_Info& Pass : Function_Pass_List()) P.push_back(Pass.Pattern);
    std::sort(P.begin(), P.end());
    P.erase(std::unique(P.begin(), P.end()), P.end());
    return P;
}

// The patterns as a tree of letters: a walk from the root along the letters after a token
// meets every pattern that starts there.
struct TTrie {
    std::vector<std::string> Patterns;
    std::unordered_map<std::string, int> Numbers;
    int Not_Call = 0, Other_Call = 0, Call = 0;
    std::array<int8_t, 256> Code{};
    std::vector<std::array<int16_t, 16>> Next;  // -1: no edge
    std::vector<int> Ends;                      // the pattern ending at a node, -1 when none
    size_t Longest = 0;
    std::array<uint8_t, 256> Longest_From{};    // by first letter: its longest pattern's length

    TTrie()
    {
        Patterns = All_Patterns();
        for (size_t I = 0; I < Patterns.size(); ++I) Numbers[Patterns[I]] = static_cast<int>(I);
        Call = Numbers.at("V(L)");
        Not_Call = Call;  // the number of "V(L)" serves for NOT
        Other_Call = static_cast<int>(Patterns.size());
        Code.fill(-1);
        int8_t Codes = 0;
        Next.push_back({});
        Next[0].fill(-1);
        Ends.push_back(-1);
        for (size_t I = 0; I < Patterns.size(); ++I) {
            int Node = 0;
            for (char C : Patterns[I]) {
                auto& Letter = Code[static_cast<unsigned char>(C)];
                if (Letter < 0) Letter = Codes++;
                if (Next[static_cast<size_t>(Node)][static_cast<size_t>(Letter)] < 0) {
                    Next[static_cast<size_t>(Node)][static_cast<size_t>(Letter)] = static_cast<int16_t>(Next.size());
                    Next.push_back({});
                    Next.back().fill(-1);
                    Ends.push_back(-1);
                }
                Node = Next[static_cast<size_t>(Node)][static_cast<size_t>(Letter)];
            }
            Ends[static_cast<size_t>(Node)] = static_cast<int>(I);
            Longest = std::max(Longest, Patterns[I].size());
            uint8_t& From = Longest_From[static_cast<unsigned char>(Patterns[I][0])];
            From = std::max<uint8_t>(From, static_cast<uint8_t>(Patterns[I].size()));
        }
    }
};

const TTrie& Trie()
{
    static const TTrie T;
    return T;
}

}  // namespace

// Walked down the tree of letters: a pass asks for its pattern's number at every find.
int TPattern_Index::Number(const std::string& Pattern)
{
    const TTrie& T = Trie();
    int Node = 0;
    for (size_t K = 0; K < Pattern.size() && Node >= 0; ++K) {
        const int8_t Letter = T.Code[static_cast<unsigned char>(Pattern[K])];
        Node = Letter < 0 ? -1 : T.Next[static_cast<size_t>(Node)][static_cast<size_t>(Letter)];
    }
    if (Node >= 0 && T.Ends[static_cast<size_t>(Node)] >= 0) return T.Ends[static_cast<size_t>(Node)];
    return T.Numbers.at(Pattern);  // not a pattern: fails as before
}
int TPattern_Index::Not_Call() { return Trie().Not_Call; }
int TPattern_Index::Other_Call() { return Trie().Other_Call; }

std::array<uint64_t, 2> TPattern_Index::Matches_At(uint32_t Token) const
{
    const TTrie& T = Trie();
    std::array<uint64_t, 2> Found{0, 0};
    int Node = 0;
    for (uint32_t K = Token; K != TToken_List::End; K = Tokens.Next(K)) {
        int8_t Letter = T.Code[static_cast<unsigned char>(Letters_Of[K])];
        if (Letter < 0) break;
        Node = T.Next[static_cast<size_t>(Node)][static_cast<size_t>(Letter)];
        if (Node < 0) break;
        int P = T.Ends[static_cast<size_t>(Node)];
        if (P < 0) continue;
        if (P == T.Call && !Not_Word[Token]) P = T.Other_Call;
        Found[static_cast<size_t>(P) / 64] |= uint64_t{1} << (P % 64);
    }
    return Found;
}

void TPattern_Index::Set_Starts(uint32_t Token, std::array<uint64_t, 2> Now)
{
    for (size_t W = 0; W < 2; ++W) {
        // A pattern that starts here anew becomes a candidate; one that stopped leaves a
        // stale entry, dropped when it comes to the top.
        for (uint64_t New = Now[W] & ~Starts[Token][W]; New != 0; New &= New - 1) {
            std::vector<uint32_t>& Heap = Candidates[W * 64 + static_cast<size_t>(__builtin_ctzll(New))];
            Heap.push_back(Token);
            std::push_heap(Heap.begin(), Heap.end(), std::greater<>());
        }
    }
    Starts[Token] = Now;
}

void TPattern_Index::Build(const std::string& Letters, std::vector<bool> Is_Not)
{
    static_assert(sizeof(uint64_t) * 8 * 2 >= 128);
    Letters_Of = Letters;
    Letter_Counts.fill(0);
    for (char C : Letters) ++Letter_Counts[static_cast<unsigned char>(C)];
    Not_Word = std::move(Is_Not);
    Tokens.Build(Letters.size());
    Starts.assign(Letters.size(), {0, 0});
    Candidates.assign(Trie().Patterns.size() + 1, {});
    // Tokens are added in order: each list of candidates is sorted, so already a heap.
    for (uint32_t I = 0; I < Letters.size(); ++I) Set_Starts(I, Matches_At(I));
}

uint32_t TPattern_Index::Leftmost(int Pattern)
{
    std::vector<uint32_t>& Heap = Candidates[static_cast<size_t>(Pattern)];
    const size_t W = static_cast<size_t>(Pattern) / 64;
    const uint64_t Bit = uint64_t{1} << (Pattern % 64);
    while (!Heap.empty() && (Starts[Heap.front()][W] & Bit) == 0) {
        std::pop_heap(Heap.begin(), Heap.end(), std::greater<>());
        Heap.pop_back();
    }
    return Heap.empty() ? TToken_List::End : Heap.front();
}

void TPattern_Index::Replace(uint32_t Token, size_t Count, char Letter)
{
    // Only patterns that start up to the longest one's length before the rewrite, or inside
    // it, can change; of those before it, only ones long enough to reach it.
    const TTrie& T = Trie();
    uint32_t From = Token;
    size_t Back = 0;
    while (Back + 1 < T.Longest && Tokens.Previous(From) != TToken_List::End) {
        From = Tokens.Previous(From);
        ++Back;
    }
    for (size_t K = 1; K < Count; ++K) {
        uint32_t Gone = Tokens.Next(Token);
        Starts[Gone] = {0, 0};
        --Letter_Counts[static_cast<unsigned char>(Letters_Of[Gone])];
        Tokens.Remove(Gone);
    }
    --Letter_Counts[static_cast<unsigned char>(Letters_Of[Token])];
    ++Letter_Counts[static_cast<unsigned char>(Letter)];
    Letters_Of[Token] = Letter;
    Not_Word[Token] = false;  // a rewrite never leaves a word
    for (uint32_t K = From;; K = Tokens.Next(K), --Back) {
        if (Back == 0 || T.Longest_From[static_cast<unsigned char>(Letters_Of[K])] > Back)
            Set_Starts(K, Matches_At(K));
        if (K == Token) break;
    }
}

// A list of tokens that long expressions are reduced on: tokens keep their numbers (their
// first positions) as others are taken out, and positions and numbers convert into each
// other in logarithmic time. Reducing a long expression on a vector would move the rest of
// it at every rewrite. Internal to expressions/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TToken_List {
public:
    static constexpr uint32_t End = UINT32_MAX;

    // Tokens 0 .. Count - 1, all present.
    void Build(size_t Count);
    size_t Size() const { return Present; }
    // The token at 0-based position P (P < Size()).
    uint32_t At(size_t P) const;
    // The position of a present token.
    size_t Position(uint32_t Token) const;
    uint32_t First() const { return Head; }
    uint32_t Last() const { return Tail; }
    uint32_t Next(uint32_t Token) const { return Following[Token]; }
    uint32_t Previous(uint32_t Token) const { return Preceding[Token]; }
    // The token K places after Token, End past the last.
    uint32_t After(uint32_t Token, size_t K) const;
    void Remove(uint32_t Token);

private:
    std::vector<uint32_t> Following, Preceding;
    std::vector<int32_t> Tree;  // Fenwick tree of presence, 1-based
    uint32_t Head = End, Tail = End;
    size_t Present = 0;
    size_t Top_Bit = 0;  // the highest power of two not above the tree's size
    // The last position converted either way, kept through removals of other tokens: a pass
    // finds a token's position and its rewrite then asks for the tokens at and just after it.
    mutable size_t Known_Position = 0;
    mutable uint32_t Known_Token = End;
};

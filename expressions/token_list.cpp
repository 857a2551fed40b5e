#include "expressions/token_list.h"

void TToken_List::Build(size_t Count)
{
    Following.resize(Count);
    Preceding.resize(Count);
    for (size_t I = 0; I < Count; ++I) {
        Following[I] = I + 1 < Count ? static_cast<uint32_t>(I + 1) : End;
        Preceding[I] = I > 0 ? static_cast<uint32_t>(I - 1) : End;
    }
    Head = Count > 0 ? 0 : End;
    Tail = Count > 0 ? static_cast<uint32_t>(Count - 1) : End;
    Present = Count;
    // Every token present: node I of the tree counts the lowest set bit of I tokens.
    Tree.assign(Count + 1, 0);
    for (size_t I = 1; I <= Count; ++I) Tree[I] = static_cast<int32_t>(I & (~I + 1));
    Top_Bit = 1;
    while (Top_Bit * 2 <= Count) Top_Bit *= 2;
    Known_Token = End;
}

uint32_t TToken_List::At(size_t P) const
{
    if (Known_Token != End && P >= Known_Position && P - Known_Position <= 4)
        return After(Known_Token, P - Known_Position);
    // The smallest I whose prefix holds P + 1 present tokens, found bit by bit.
    size_t I = 0;
    int64_t Left = static_cast<int64_t>(P) + 1;
    for (size_t Step = Top_Bit; Step > 0; Step /= 2) {
        if (I + Step < Tree.size() && Tree[I + Step] < Left) {
            I += Step;
            Left -= Tree[I];
        }
    }
    // Tree node I + 1 is token I.
    Known_Position = P;
    Known_Token = static_cast<uint32_t>(I);
    return Known_Token;
}

size_t TToken_List::Position(uint32_t Token) const
{
    int64_t Before = 0;
    for (size_t I = Token; I > 0; I -= I & (~I + 1)) Before += Tree[I];
    Known_Position = static_cast<size_t>(Before);
    Known_Token = Token;
    return Known_Position;
}

uint32_t TToken_List::After(uint32_t Token, size_t K) const
{
    for (; K > 0 && Token != End; --K) Token = Following[Token];
    return Token;
}

void TToken_List::Remove(uint32_t Token)
{
    uint32_t P = Preceding[Token], N = Following[Token];
    if (P != End) Following[P] = N; else Head = N;
    if (N != End) Preceding[N] = P; else Tail = P;
    for (size_t I = Token + 1; I < Tree.size(); I += I & (~I + 1)) --Tree[I];
    --Present;
    // Tokens keep their order, so the remembered token moves up a place when one before it
    // goes: a rewrite takes out the tokens after the one it keeps, whose place stays known.
    if (Token == Known_Token) Known_Token = End;
    else if (Known_Token != End && Token < Known_Token) --Known_Position;
}

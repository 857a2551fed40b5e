// The token list long expressions are reduced on, against a plain vector of the tokens left:
// positions and tokens convert into each other the same way whatever the order of the
// conversions and removals (the list remembers its last conversion through removals).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "expressions/token_list.h"

TEST(Token_List, Conversions_Agree_With_A_Plain_Vector_Through_Removals)
{
    std::mt19937 Random(20261214);
    for (int Case = 0; Case < 200; ++Case) {
        const size_t Count = 1 + Random() % 300;
        TToken_List L;
        L.Build(Count);
        std::vector<uint32_t> Left(Count);
        for (size_t I = 0; I < Count; ++I) Left[I] = static_cast<uint32_t>(I);
        while (!Left.empty()) {
            ASSERT_EQ(L.Size(), Left.size());
            // A few conversions at and just after one place, as a rewrite makes them...
            size_t P = Random() % Left.size();
            if (Random() % 2 == 0) {
                ASSERT_EQ(L.Position(Left[P]), P);
            }
            for (size_t K = 0; K < 6 && P + K < Left.size(); ++K) ASSERT_EQ(L.At(P + K), Left[P + K]) << Case;
            // ...and some anywhere, before and after the last one.
            size_t Q = Random() % Left.size();
            ASSERT_EQ(L.At(Q), Left[Q]);
            ASSERT_EQ(L.Position(Left[Q]), Q);
            ASSERT_EQ(L.First(), Left.front());
            ASSERT_EQ(L.Last(), Left.back());
            // Then one or more removals, near the place just converted or anywhere.
            for (size_t R = 1 + Random() % 3; R > 0 && !Left.empty(); --R) {
                size_t Gone = Random() % 2 == 0 ? std::min(P + Random() % 3, Left.size() - 1) : Random() % Left.size();
                L.Remove(Left[Gone]);
                Left.erase(Left.begin() + static_cast<std::ptrdiff_t>(Gone));
                if (!Left.empty()) P = std::min(P, Left.size() - 1);
            }
        }
        EXPECT_EQ(L.Size(), 0u);
        EXPECT_EQ(L.First(), TToken_List::End);
    }
}

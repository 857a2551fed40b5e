// The parameter cutters and their deliberately different quote and parenthesis rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "execute/execute.h"
#include "prepare/prepare.h"
#include "support/test_form.h"

namespace {

// Separe_Expression fills P[1] to P[N] by cutting the text at commas where the parenthesis depth
// is zero. Quotes count for nothing, so "a,b",3 is cut inside the literal. Blanks stay on the
// pieces and the last piece takes the rest. Fewer than N-1 such commas sets Param_Error: in
// "(",1,2 the quoted ( raises the depth, so neither comma counts.
TEST(Separe_Expression, Cuts_At_Depth_Zero_Without_Quotes)
{
    struct Case {
        const char* Text;
        int N;
        bool Error;
        const char* P1;
        const char* P2;
        const char* P3;
    };
    const Case Cases[] = {
        {"10, 20", 2, false, "10", " 20", ""},
        {"F(1,2),3", 2, false, "F(1,2)", "3", ""},
        {"1,2,3", 2, false, "1", "2,3", ""},
        {"\"a,b\",3", 2, false, "\"a", "b\",3", ""},
        {"1,2,3,4", 3, false, "1", "2", "3,4"},
        {"1,2", 3, true, "", "", ""},
        {"\"(\",1,2", 3, true, "", "", ""},
        {"12", 2, true, "", "", ""},
    };
    for (const Case& C : Cases) {
        TTest_Form T;
        // Cleared before the call, so the check reads only what this call sets.
        T.F.Param_Error = false;
        Separe_Expression(T.F, C.Text, C.N);
        EXPECT_EQ(T.F.Param_Error, C.Error) << C.Text;
        // The pieces are not checked when the cut fails.
        if (C.Error) continue;
        EXPECT_EQ(T.F.P[1], C.P1) << C.Text;
        EXPECT_EQ(T.F.P[2], C.P2) << C.Text;
        // P[3] is filled only when three pieces are asked for.
        if (C.N > 2) {
            EXPECT_EQ(T.F.P[3], C.P3) << C.Text;
        }
    }
}

// Position_Virgule_Entre_Parametres gives the 1-based place of the first comma outside quotes and
// parentheses, or 0 when there is none: in "x,y",B the comma at index 5 gives 6.
// Extrait_Gauche_READ keeps quotes whole but not parentheses, so A(1,2) yields A(1.
TEST(List_Cutters, Quote_And_Parenthesis_Rules)
{
    EXPECT_EQ(Position_Virgule_Entre_Parametres("A$,\"x,y\",B"), 3u);
    EXPECT_EQ(Position_Virgule_Entre_Parametres("\"x,y\",B"), 6u);
    EXPECT_EQ(Position_Virgule_Entre_Parametres("F(1,2)"), 0u);
    EXPECT_EQ(Extrait_Gauche_READ("\"a,b\",C"), "\"a,b\"");
    EXPECT_EQ(Extrait_Gauche_READ("A(1,2)"), "A(1");

    // Extrait_Gauche_DIM cuts a trimmed item off the front of the list, keeps commas inside
    // parentheses, and returns false once the list is used up.
    std::string List = "A(10), B(2,3)", Item;
    ASSERT_TRUE(Extrait_Gauche_DIM(List, Item));
    EXPECT_EQ(Item, "A(10)");
    ASSERT_TRUE(Extrait_Gauche_DIM(List, Item));
    EXPECT_EQ(Item, "B(2,3)");
    EXPECT_FALSE(Extrait_Gauche_DIM(List, Item));

    // Extrait_Gauche_PRINT returns 2 after a ;, 1 after a , and 0 for a last item with no
    // separator. It takes the item and its separator off the list.
    List = "\"a;b\";X";
    EXPECT_EQ(Extrait_Gauche_PRINT(List, Item), 2);
    EXPECT_EQ(Item, "\"a;b\"");
    EXPECT_EQ(List, "X");
    List = "F(1,2),3";
    EXPECT_EQ(Extrait_Gauche_PRINT(List, Item), 1);
    EXPECT_EQ(Item, "F(1,2)");
    List = "X";
    EXPECT_EQ(Extrait_Gauche_PRINT(List, Item), 0);
    EXPECT_EQ(Item, "X");
}

// TO and STEP are found outside string literals, and STEP only where a word starts.
// The DIM and LABEL cutters read with a cursor give the items the cutting ones give, blanks,
// empty items, a trailing comma and the parenthesis flag included; a long list stays linear.
TEST(List_Cutters, Dim_And_Label_Items_By_Cursor)
{
    struct Case {
        const char* List;
        std::vector<std::string> Items;
    };
    // Only a trailing comma is dropped: a leading or doubled comma gives an empty item, an
    // all-blank list gives one empty item, and an empty list gives none. The parenthesis flag does
    // not count depth, so in A(B(1),2) the first ) ends the protection and the comma before 2
    // cuts.
    const Case Cases[] = {
        {"A, B", {"A", "B"}},
        {"  A ,  B  ", {"A", "B"}},
        {"A,,B", {"A", "", "B"}},
        {"A, B,", {"A", "B"}},
        {"A, B, ", {"A", "B"}},
        {"   ", {""}},
        {"A(1,2), B", {"A(1,2)", "B"}},
        {"A(B(1),2), C", {"A(B(1)", "2)", "C"}},
        {"", {}},
        {",A", {"", "A"}},
        {"A\t,\tB(3)\t", {"A", "B(3)"}},
    };
    for (const Case& C : Cases) {
        std::vector<std::string> By_Cursor, By_Cutting;
        std::string Item, List = C.List;
        // An empty list starts the cursor at npos, so it reads no item, just as the cutter gives
        // none.
        size_t Position = List.empty() ? std::string::npos : 0;
        while (Next_Dim_Item(List, Position, Item)) By_Cursor.push_back(Item);
        while (Extrait_Gauche_DIM(List, Item)) By_Cutting.push_back(Item);
        // Both lists can agree only if reading by cursor left List unchanged for the cutter that
        // followed.
        EXPECT_EQ(By_Cursor, C.Items) << '"' << C.List << '"';
        EXPECT_EQ(By_Cutting, C.Items) << '"' << C.List << '"';
    }
    // A LABEL list is cut the same way, parentheses aside.
    const Case Label_Cases[] = {
        {"A, B", {"A", "B"}},
        {"A(1,2), B", {"A(1", "2)", "B"}},
        {"  A ,, B ,", {"A", "", "B"}},
        {"   ", {""}},
        {"", {}},
        {",A", {"", "A"}},
    };
    // With false, the cursor, like the LABEL cutter, also cuts at commas inside parentheses.
    for (const Case& C : Label_Cases) {
        std::vector<std::string> By_Cursor, By_Cutting;
        std::string Item, List = C.List;
        size_t Position = List.empty() ? std::string::npos : 0;
        while (Next_List_Item(List, Position, Item, false)) By_Cursor.push_back(Item);
        while (Extrait_Gauche_LABEL(List, Item)) By_Cutting.push_back(Item);
        EXPECT_EQ(By_Cursor, C.Items) << '"' << C.List << '"';
        EXPECT_EQ(By_Cutting, C.Items) << '"' << C.List << '"';
    }
    std::string Long;
    // Every item is followed by ", ", so the last comma is trailing and dropped: 200000 items, the
    // last of them V199999.
    for (int I = 0; I < 200000; ++I) Long += "V" + std::to_string(I) + ", ";
    size_t Position = 0, Count = 0;
    std::string Item;
    while (Next_Dim_Item(Long, Position, Item)) ++Count;
    EXPECT_EQ(Count, 200000u);
    // Item still holds the last item read after the cursor reports the end.
    EXPECT_EQ(Item, "V199999");
}

// The header text is already upper case. TO and STEP split it only as words: LASTSTEP is an end
// value, while TOTAL is no TO and gives 26, as does a TO inside quotes. A header without = gives
// 25, and a missing STEP leaves Step as 1.
TEST(For_Header, Cuts_At_To_And_Step_Words)
{
    struct Case {
        const char* Upper;
        int32_t Error;
        const char *Name, *Start, *End, *Step;
    };
    const Case Cases[] = {
        {"FOR I = 1 TO 5", 0, "I", "1", "5", "1"},
        {"FOR I% = 9 TO 1 STEP -2", 0, "I%", "9", "1", "-2"},
        {"FOR I = 1 TO LASTSTEP STEP 2", 0, "I", "1", "LASTSTEP", "2"},
        {"FOR I = 1 TO LASTSTEP", 0, "I", "1", "LASTSTEP", "1"},
        {"FOR I = LEN(\" TO \") TO 9", 0, "I", "LEN(\" TO \")", "9", "1"},
        {"FOR I = 1 TO LEN(\"STEP 1\") STEP 3", 0, "I", "1", "LEN(\"STEP 1\")", "3"},
        {"FOR I 1 TO 5", 25, "", "", "", ""},
        {"FOR I = 1 TOTAL", 26, "", "", "", ""},
        {"FOR I = \" TO \"", 26, "", "", "", ""},
    };
    for (const Case& C : Cases) {
        TFor_Header H;
        EXPECT_EQ(For_Header(C.Upper, H), C.Error) << C.Upper;
        if (C.Error != 0) continue;
        EXPECT_EQ(H.Name, C.Name) << C.Upper;
        EXPECT_EQ(H.Start, C.Start) << C.Upper;
        EXPECT_EQ(H.End, C.End) << C.Upper;
        EXPECT_EQ(H.Step, C.Step) << C.Upper;
    }
}


// Upper case by eight characters at a time: every byte value at every place of a word and
// in the tail, against the rule a character at a time (a to z only, 8-bit letters kept).
TEST(Upper_Case, Changes_A_To_Z_Only_At_Every_Place)
{
    // The reference rule changes a to z only.
    auto One_By_One = [](std::string S) {
        for (char& C : S)
            if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
        return S;
    };
    // Lengths 0 to 19 cover up to two full eight-byte words plus a tail of three. Every byte is
    // tried at each place.
    for (int Length = 0; Length <= 19; ++Length)
        for (int Place = 0; Place < Length; ++Place)
            for (int Byte = 0; Byte < 256; ++Byte) {
                std::string S(static_cast<size_t>(Length), 'q');
                S[static_cast<size_t>(Place)] = static_cast<char>(Byte);
                // The left neighbour gets the complementary byte, so it varies too.
                if (Place > 0) S[static_cast<size_t>(Place - 1)] = static_cast<char>(255 - Byte);
                ASSERT_EQ(Upper_Case(S), One_By_One(S)) << Length << " " << Place << " " << Byte;
            }
    // The characters `, {, @ and [ sit just outside the letter ranges and stay as they are, and
    // the 8-bit \xE9 is kept.
    EXPECT_EQ(Upper_Case("abc xyz {`@[ \xE9t\xE9 az"), "ABC XYZ {`@[ \xE9T\xE9 AZ");
}

}  // namespace

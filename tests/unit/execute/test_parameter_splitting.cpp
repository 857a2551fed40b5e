// The parameter cutters and their deliberately different quote and parenthesis rules.
#include <gtest/gtest.h>

#include "execute/execute.h"
#include "support/test_form.h"

namespace {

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
        T.F.Param_Error = false;
        Separe_Expression(T.F, C.Text, C.N);
        EXPECT_EQ(T.F.Param_Error, C.Error) << C.Text;
        if (C.Error) continue;
        EXPECT_EQ(T.F.P[1], C.P1) << C.Text;
        EXPECT_EQ(T.F.P[2], C.P2) << C.Text;
        if (C.N > 2) {
            EXPECT_EQ(T.F.P[3], C.P3) << C.Text;
        }
    }
}

TEST(List_Cutters, Quote_And_Parenthesis_Rules)
{
    EXPECT_EQ(Position_Virgule_Entre_Parametres("A$,\"x,y\",B"), 3u);
    EXPECT_EQ(Position_Virgule_Entre_Parametres("\"x,y\",B"), 6u);
    EXPECT_EQ(Position_Virgule_Entre_Parametres("F(1,2)"), 0u);
    EXPECT_EQ(Extrait_Gauche_READ("\"a,b\",C"), "\"a,b\"");
    EXPECT_EQ(Extrait_Gauche_READ("A(1,2)"), "A(1");

    std::string List = "A(10), B(2,3)", Item;
    ASSERT_TRUE(Extrait_Gauche_DIM(List, Item));
    EXPECT_EQ(Item, "A(10)");
    ASSERT_TRUE(Extrait_Gauche_DIM(List, Item));
    EXPECT_EQ(Item, "B(2,3)");
    EXPECT_FALSE(Extrait_Gauche_DIM(List, Item));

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

}  // namespace

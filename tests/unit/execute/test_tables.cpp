// The keyword table and the error catalogue: order, codes and texts that must stay in step.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "errors/errors.h"
#include "execute/execute.h"

namespace {

// A prefix keyword is matched together with the blank after it, so its length counts one more.
size_t Entry_Length(const TKeyword& K)
{
    return std::strlen(K.Text) + (K.Form == TKeyword_Form::Prefix ? 1 : 0);
}

// Each entry must be recognised as itself; prefix entries are given a parameter first. The order
// must hold: entries never grow in length, and at equal length a prefix entry never comes just
// before a whole-line one.
TEST(Keyword_Table, Order_And_Codes)
{
    int32_t Count;
    const TKeyword* Table = Keyword_Table(Count);
    std::set<std::string> Names;
    std::set<int32_t> Codes;
    int32_t Comment_Code = 0;
    for (int32_t I = 0; I < Count; ++I) {
        const TKeyword& K = Table[I];
        Names.insert(K.Text);
        EXPECT_EQ(std::strchr(K.Text, ' '), nullptr) << K.Text;
        if (I > 0) {
            const TKeyword& P = Table[I - 1];
            ASSERT_GE(Entry_Length(P), Entry_Length(K)) << K.Text;
            if (Entry_Length(P) == Entry_Length(K)) {
                EXPECT_FALSE(P.Form == TKeyword_Form::Prefix && K.Form == TKeyword_Form::Whole) << K.Text;
            }
        }
        std::string Line = K.Text;
        if (K.Form == TKeyword_Form::Prefix) Line += " X";
        int32_t Code = 0;
        ASSERT_EQ(Recognise_Keyword(Line, Code), &K) << Line;
        // REM and ' share one code. Every other code is unique and its thousands give the
        // keyword's length, so a five-letter keyword has a code from 5000 to 5999.
        bool Comment = !std::strcmp(K.Text, "REM") || !std::strcmp(K.Text, "'");
        if (Comment) {
            if (Comment_Code == 0) Comment_Code = Code;
            EXPECT_EQ(Code, Comment_Code);
        } else {
            EXPECT_TRUE(Codes.insert(Code).second) << K.Text;
            EXPECT_EQ(Code / 1000, static_cast<int32_t>(std::strlen(K.Text))) << K.Text;
        }
    }
    // Names is a set, so a keyword listed in both forms counts once.
    EXPECT_EQ(Names.size(), 520u);  // every keyword of the language, PRINT and the comments twice
    int32_t Code;
    EXPECT_EQ(Recognise_Keyword("IF X THEN Y", Code)->Prelude, TPrelude::If);
    EXPECT_EQ(Code, Code_Block_If);
}

TEST(Keyword_Table, Recognition_Rules)
{
    int32_t Code;
    // A keyword must be followed by a blank and a parameter, or end the line.
    EXPECT_EQ(Recognise_Keyword("PRINT(1)", Code), nullptr);  // no blank after the keyword
    EXPECT_EQ(Recognise_Keyword("GOTO", Code), nullptr);      // prefix needs a parameter
    EXPECT_EQ(Recognise_Keyword("PRINT ", Code), nullptr);
    ASSERT_NE(Recognise_Keyword("PRINT", Code), nullptr);
    EXPECT_EQ(Recognise_Keyword("PRINT", Code)->Form, TKeyword_Form::Whole);
    EXPECT_EQ(Recognise_Keyword("PRINT 1", Code)->Form, TKeyword_Form::Prefix);
    EXPECT_EQ(Recognise_Keyword("2D_LINE 1,2,3", Code)->Prelude, TPrelude::Split4);
}

// The run-time rows are sorted by number, and each row is found by its own number. Detail is set
// exactly when both texts end with " : ". Rows from 228 on have an empty English text, and number
// 23 has no row.
TEST(Error_Catalogue, Complete_And_In_Step)
{
    int32_t Count;
    const TError_Text* Rows = Run_Time_Errors(Count);
    EXPECT_EQ(Count, 206);
    for (int32_t I = 0; I < Count; ++I) {
        const TError_Text& E = Rows[I];
        if (I > 0) {
            EXPECT_LT(Rows[I - 1].Number, E.Number);
        }
        EXPECT_EQ(Find_Run_Time_Error(E.Number), &E);
        bool English_Detail = std::strlen(E.English) > 3 &&
                              !std::strcmp(E.English + std::strlen(E.English) - 3, " : ");
        bool French_Detail = std::strlen(E.French) > 3 &&
                             !std::strcmp(E.French + std::strlen(E.French) - 3, " : ");
        EXPECT_EQ(E.Detail, English_Detail) << E.Number;
        EXPECT_EQ(E.Detail, French_Detail) << E.Number;
        EXPECT_EQ(*E.English == 0, E.Number >= 228) << E.Number;
    }
    EXPECT_EQ(Find_Run_Time_Error(23), nullptr);
    EXPECT_STREQ(Find_Run_Time_Error(28)->French, "Variable non d\xE9" "clar\xE9" "e (DIM)");
    // The structure rows must be sorted by number too.
    const TError_Text* Structure = Structure_Errors(Count);
    EXPECT_EQ(Count, 21);
    EXPECT_STREQ(Find_Structure_Error(27)->English, "Too much nested GOSUB or EVENTS (more than 1000)");
    EXPECT_STREQ(Find_Structure_Error(27)->French,
                 "Trop de GOSUB ou d'EVENEMENTS imbriqu\xE9s (plus de 1000)");
    for (int32_t I = 1; I < Count; ++I) EXPECT_LT(Structure[I - 1].Number, Structure[I].Number);
}

}  // namespace

// Line preparation: comments, statement colons, one-line IF rewriting, line numbers.
#include <gtest/gtest.h>

#include "prepare/prepare.h"
#include "state/state.h"
#include "support/statement_cutting_reference.h"
#include "support/test_form.h"

#include <random>

namespace {

// Prepared entries as "NUMBER:TEXT" joined by " | ".
std::string Prepare(const std::string& Source, TTest_Form& T)
{
    T.F.Source_Lines = Split_Source_Text(Source);
    T.F.Program_Lines.clear();
    T.F.Line_Numbers.clear();
    T.F.Error_Flag = false;
    Strip_Rem_Comments(T.F);
    Strip_Quote_Comments(T.F);
    Prepare_Lines(T.F);
    std::string Out;
    for (size_t I = 0; I < T.F.Program_Lines.size(); ++I) {
        if (I > 0) Out += " | ";
        Out += std::to_string(T.F.Line_Numbers[I]) + ":" + T.F.Program_Lines[I];
    }
    return Out;
}

TEST(Prepare_Lines, Cases)
{
    struct Case {
        const char* Source;
        const char* Prepared;
    };
    const Case Cases[] = {
        {"REM only\n\n' too\n   \n", ""},
        {"rem x\nRem\nREMARK=1", "3:REMARK=1"},
        {"X=1 : REM note", "1:X=1"},
        {"X=1 REM note", "1:X=1 REM note"},
        // REM is a comment only where a word starts, never at the end of a name.
        {"DIM THEOREM : PRINT 1", "1:DIM THEOREM | 1:PRINT 1"},
        {"DIM THEOREM : REM note", "1:DIM THEOREM"},
        {"X=1 :REM note", "1:X=1"},
        {"IF X THEN THEOREM = 1 : PRINT 2", "1:IF X | 1:THEOREM = 1 | 1:PRINT 2 | 1:END_IF"},
        {"A=1 : B=2", "1:A=1 | 1:B=2"},
        {"\n\nIF X>1 THEN PRINT X : Y=0", "3:IF X>1 | 3:PRINT X | 3:Y=0 | 3:END_IF"},
        {"IF X>1 THEN PRINT X", "1:IF X>1 | 1:PRINT X | 1:END_IF"},
        {"PRINT \"a:b\"", "1:PRINT \"a:b\""},
        {"START:", "1:START:"},
        {"START: X=1", "1:START | 1:X=1"},
        {"IF A THEN B:", "1:IF A THEN B:"},
        {"PRINT \"x THEN y\"", "1:PRINT \"x THEN y\""},
        {"X=1 : ' comment", "1:X=1"},
        {"'", ""},
        {"  \tPRINT 1\t ", "1:PRINT 1"},
        {"A=1\r\nB=2\rC=3\nD=4", "1:A=1 | 2:B=2 | 3:C=3 | 4:D=4"},
        {"PRINT \"a\" : PRINT \"REM \" : X=1", "1:PRINT \"a\" | 1:PRINT \"REM \" | 1:X=1"},
    };
    for (const Case& C : Cases) {
        TTest_Form T;
        EXPECT_EQ(Prepare(C.Source, T), C.Prepared) << C.Source;
        EXPECT_FALSE(T.F.Error_Flag) << C.Source;
    }
}

TEST(Prepare_Lines, Unclosed_String_Stops_Preparation)
{
    TTest_Form T;
    T.F.Embedded_Program = true;
    Prepare("A=1\nPRINT \"abc : X=1\nB=2", T);
    EXPECT_TRUE(T.F.Error_Flag);
    ASSERT_EQ(T.Platform.Errors.size(), 1u);
    EXPECT_EQ(T.Platform.Errors[0], "Not correct string expression. Line : 2\n\rPRINT \"abc : X=1");
    EXPECT_EQ(T.Platform.Terminate_Code, 1);
    // A line without a statement colon is not tested.
    TTest_Form U;
    Prepare("PRINT \"abc", U);
    EXPECT_FALSE(U.F.Error_Flag);
}

// Random lines built from the pieces that steer the cutting (colons, quotes, THEN, REM,
// blanks) come out as the plain cutting gives them, unclosed strings included.
TEST(Prepare_Lines, Agrees_With_The_Plain_Cutting)
{
    const char* Pieces[] = {"A=1", "b", " ", "  ", ":", ":", "\"", " THEN ", "then", " then ",
                            "IF X", "REM ", "rem", "\t", "NAME:", "PRINT \"a:b\"", "x THEN:"};
    std::mt19937 Random(1234);
    for (int Case = 0; Case < 20000; ++Case) {
        // Several lines, some cut in many statements and some empty: prepared lines are
        // written over the source lines taken, and statements wait for room.
        std::vector<std::string> Lines(1 + Random() % 8);
        for (std::string& Line : Lines)
            for (auto N = Random() % 12; N > 0; --N) Line += Pieces[Random() % std::size(Pieces)];
        TTest_Form T;
        T.F.Embedded_Program = true;  // the unclosed-string message is shown
        T.F.Source_Lines = Lines;
        Prepare_Lines(T.F);
        std::vector<std::string> Got;
        for (size_t I = 0; I < T.F.Program_Lines.size(); ++I)
            Got.push_back(std::to_string(T.F.Line_Numbers[I]) + ":" + T.F.Program_Lines[I]);
        if (T.F.Error_Flag) {
            ASSERT_EQ(T.Platform.Errors.size(), 1u);
            const std::string& M = T.Platform.Errors[0];
            size_t Line_At = M.find("Line : ") + 7, Text_At = M.find("\n\r");
            Got.push_back("unclosed " + M.substr(Line_At, Text_At - Line_At) + ":" + M.substr(Text_At + 2));
        }
        std::string Source;
        for (const std::string& Line : Lines) Source += Line + "\n";
        ASSERT_EQ(Got, reference::Prepare(Lines)) << Source;
    }
}

// A line of many statements is cut in time linear in its length: 200,000 statements on one
// line took minutes when every cut copied the rest of the line.
TEST(Prepare_Lines, Long_Line_Of_Statements)
{
    std::string Line = "A=1";
    for (int I = 0; I < 200000; ++I) Line += " : B=\"x:y\"";
    Line += " : IF A THEN C=2 : D=3";
    TTest_Form T;
    T.F.Source_Lines = {Line};
    Prepare_Lines(T.F);
    ASSERT_EQ(T.F.Program_Lines.size(), 200005u);
    EXPECT_EQ(T.F.Program_Lines[200000], "B=\"x:y\"");
    EXPECT_EQ(T.F.Program_Lines[200001], "IF A");
    EXPECT_EQ(T.F.Program_Lines[200004], "END_IF");
}

TEST(Source_Text, Utf8_Is_Converted_To_The_Code_Page)
{
    std::vector<std::string> Lines = Split_Source_Text("PRINT \"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD\"\n");
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_EQ(Lines[0], "PRINT \"\xE9t\xE9 \x80 ?\"");
    // Bytes that are not UTF-8 are taken as they are.
    Lines = Split_Source_Text("A$=\"\xE9\"");
    EXPECT_EQ(Lines[0], "A$=\"\xE9\"");
    EXPECT_EQ(Cp1252_To_Utf8("\xE9\x80"), "\xC3\xA9\xE2\x82\xAC");
    // ASCII runs before, between and after the 8-bit characters are kept whole.
    EXPECT_EQ(Cp1252_To_Utf8("ab\xE9" "cd\x80\x80" "e"), "ab\xC3\xA9" "cd\xE2\x82\xAC\xE2\x82\xAC" "e");
    EXPECT_EQ(Cp1252_To_Utf8(std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(Cp1252_To_Utf8(""), "");
}

// Each sequence is decoded on its own: one stray byte spoils neither the rest of the file
// nor its byte order mark.
TEST(Source_Text, Decoded_Sequence_By_Sequence)
{
    const struct {
        const char* Bytes;
        const char* Text;
    } Cases[] = {
        {"\xEF\xBB\xBF" "DIM A$ \xFF", "DIM A$ \xFF"},
        {"\xEF\xBB\xBF" "PRINT 1", "PRINT 1"},
        {"A$=\"\xC3\xA9\" : B$=\"\xE9\"", "A$=\"\xE9\" : B$=\"\xE9\""},
        {"\xC3\xA9\xC3", "\xE9\xC3"},                 // a sequence cut at the end
        {"\xC0\xAF", "\xC0\xAF"},                     // an overlong form
        {"\xED\xA0\x80", "\xED\xA0\x80"},             // a surrogate
        {"\xE2\x82\xAC\x80", "\x80\x80"},             // the euro sign, then the 8-bit one
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Decode_Program_Text(Case.Bytes), Case.Text) << Case.Bytes;
}

}  // namespace

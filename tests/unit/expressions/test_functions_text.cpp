// The text functions through the evaluator: searches, pieces and copies, letter case of
// the 8-bit code page, trimming, file-name parts, numbers as text, and hostile counts.
#include <gtest/gtest.h>

#include "expressions/expressions.h"
#include "support/test_form.h"

namespace {

// One expected evaluation: the text to evaluate and either its result or its failure text.
struct Case {
    const char* Text;
    std::string Result; // the text left by the evaluation (ignored on failure)
    const char* Error;  // nullptr when the evaluation succeeds, else its failure text
};

void Check(TTest_Form& T, const Case& C)
{
    // Cleared first, so a failure text left by an earlier case cannot pass for this one.
    T.F.Expression_Error_Text.clear();
    std::string Result = Evaluate_String(T.F, C.Text);
    if (C.Error != nullptr) {
        EXPECT_TRUE(T.F.Expression_Error) << C.Text;
        EXPECT_EQ(T.F.Expression_Error_Text, C.Error) << C.Text;
    } else {
        // The failure text is printed to show why a case meant to succeed did not.
        EXPECT_FALSE(T.F.Expression_Error) << C.Text << ": " << T.F.Expression_Error_Text;
        EXPECT_EQ(Result, C.Result) << C.Text;
    }
}

// Counts that may be 0 fail with Negative; positions and counts that must be at least 1 fail with
// Not_Positive.
const char* const Negative = "Function call with negative value";
const char* const Not_Positive = "Function call with negative or zero value";

TEST(Text_Functions, Searches_And_Measures)
{
    // Positions start at 1, and 0 means not found, also for an empty search text. INSTR_LAST takes
    // overlapping matches, so "aa" in "aaa" is last found at 2. INSTR_RIGHT gives the length minus
    // the position of the last match: 6-5=1 and 6-2=4. LEN counts bytes, and ASC reads the first
    // byte as 0 to 255. VAL trims spaces but fails on "1.2.3" and on "". HEX("FFFFFFFF") wraps to
    // -1 as a 32-bit value.
    const Case Cases[] = {
        {"INSTR(\"abcabc\",\"bc\")", "2", nullptr},
        {"INSTR(\"abc\",\"x\")", "0", nullptr},
        {"INSTR(\"abc\",\"\")", "0", nullptr},
        {"INSTR_LAST(\"abcabc\",\"bc\")", "5", nullptr},
        {"INSTR_LAST(\"abc\",\"x\")", "0", nullptr},
        {"INSTR_LAST(\"abc\",\"\")", "0", nullptr},
        {"INSTR_LAST(\"aaa\",\"aa\")", "2", nullptr},
        {"INSTR_RIGHT(\"abcabc\",\"bc\")", "1", nullptr},
        {"INSTR_RIGHT(\"abcxyz\",\"bc\")", "4", nullptr},
        {"INSTR_POS(\"abcabc\",\"bc\",3)", "5", nullptr},
        {"INSTR_POS(\"abcabc\",\"bc\",2)", "2", nullptr},
        {"INSTR_POS(\"abc\",\"b\",9)", "0", nullptr},
        {"INSTR_POS(\"abc\",\"b\",0)", "", Not_Positive},
        {"LEN(\"\")", "0", nullptr},
        {"LEN(\"a\xE9\x01\")", "3", nullptr},
        {"ASC(\"\")", "0", nullptr},
        {"ASC(\"A\")", "65", nullptr},
        {"ASC(\"\xE9t\xE9\")", "233", nullptr},
        {"VAL(\"1.5E3\")", "1500", nullptr},
        {"VAL(\" -12 \")", "-12", nullptr},
        {"VAL(\"1.2.3\")", "", "Error in function"},
        {"VAL(\"\")", "", "Error in function"},
        {"NUMERIC(\"12\")", "1", nullptr},
        {"NUMERIC(\"1e\")", "0", nullptr},
        {"NUMERIC(\"\")", "0", nullptr},
        {"HEX(\"ff\")", "255", nullptr},
        {"HEX(\"FFFFFFFF\")", "-1", nullptr},
        {"LEN(\"ab\"+\"cd\")+1", "5", nullptr},
    };
    TTest_Form T;
    for (const Case& C : Cases)
        Check(T, C);
}

TEST(Text_Functions, Pieces_And_Copies)
{
    // Counts past the end clip the text rather than fail: MID$("abc",2,100) is "bc". RIGHT_POS$
    // keeps the text from the position on. INSERT$ puts the text before the position, appending
    // when the position is past the end. STRING$ needs exactly one character. A 2000000000-byte
    // STRING$, or an INSERT$ joining two 40000000-byte texts, must fail under the memory limit,
    // while 1 MiB succeeds.
    const Case Cases[] = {
        {"LEFT$(\"abc\",5)", "abc", nullptr},
        {"LEFT$(\"abc\",2)", "ab", nullptr},
        {"LEFT$(\"abc\",0-1)", "", Negative},
        {"RIGHT$(\"abc\",0)", "", nullptr},
        {"RIGHT$(\"abcdef\",2)", "ef", nullptr},
        {"RIGHT$(\"ab\",9)", "ab", nullptr},
        {"RIGHT$(\"ab\",0-1)", "", Negative},
        {"RIGHT_POS$(\"abcdef\",3)", "cdef", nullptr},
        {"RIGHT_POS$(\"abc\",0)", "", nullptr},
        {"RIGHT_POS$(\"abc\",9)", "", nullptr},
        {"RIGHT_POS$(\"abc\",0-1)", "", Negative},
        {"MID$(\"abcdef\",2,3)", "bcd", nullptr},
        {"MID$(\"abc\",0,1)", "", Not_Positive},
        {"MID$(\"abc\",5,2)", "", nullptr},
        {"MID$(\"abc\",2,0)", "", nullptr},
        {"MID$(\"abc\",2,100)", "bc", nullptr},
        {"MID$(\"abc\",1,0-1)", "", Negative},
        {"INSERT$(\"abc\",\"X\",2)", "aXbc", nullptr},
        {"INSERT$(\"abc\",\"X\",1)", "Xabc", nullptr},
        {"INSERT$(\"abc\",\"X\",9)", "abcX", nullptr},
        {"INSERT$(\"abc\",\"X\",0)", "", Not_Positive},
        {"STRING$(3,\"-\")", "---", nullptr},
        {"STRING$(3,\"ab\")", "", "Function call with invalid character"},
        {"STRING$(3,\"\")", "", "Function call with invalid character"},
        {"STRING$(0,\"a\")", "", Not_Positive},
        {"STRING$(2000000000,\"a\")", "", "Error in function"}, // beyond the memory budget
        {"STRING$(1048576,\"a\")", std::string(1048576, 'a'), nullptr},
        {"INSERT$(STRING$(40000000,\"a\"),STRING$(40000000,\"b\"),2)", "", "Error in function"},
        {"REVERSE$(\"abc\")", "cba", nullptr},
        {"REVERSE$(\"\")", "", nullptr},
        {"LEFT$(MID$(\"abcdef\",2,4),2)+\"!\"", "bc!", nullptr},
    };
    TTest_Form T;
    T.F.Memory.Limit = uint64_t(100) << 20;  // room for 100 MiB less what the process holds
    for (const Case& C : Cases)
        Check(T, C);
    // Counts are strict integers: a fraction or a huge value is a conversion exception.
    for (const char* Text :
         {"LEFT$(\"abc\",2.5)", "LEFT$(\"abc\",1E300)", "MID$(\"abc\",1,2.5)", "CHR$(65.5)",
          "HEX(\"xyz\")", "HEX(\"\")", "INSTR_POS(\"a\",\"a\",1.5)"})
        EXPECT_THROW(Evaluate_String(T.F, Text), EConversion_Error) << Text;
}

// Letters of the Windows-1252 code page change case, accented ones included; signs, the
// sharp s and bytes that are not letters stay.
TEST(Text_Functions, Case_And_Trimming)
{
    // Each byte of the mixed rows maps to the byte at the same place in its expected text. TRIM$
    // drops bytes 1, 2 and 31 along with spaces at the ends, but keeps 127 and 160, and an
    // all-space text trims to empty.
    const Case Cases[] = {
        {"UPPER$(\"abc xyz\")", "ABC XYZ", nullptr},
        {"UPPER$(\"\xE0\xE9\xFE\xF7\xFF\x9A\x9C\x9E\xDF\xB5\")",
         "\xC0\xC9\xDE\xF7\x9F\x8A\x8C\x8E\xDF\xB5", nullptr},
        {"LOWER$(\"ABC xyz\")", "abc xyz", nullptr},
        {"LOWER$(\"\xC0\xC9\xDE\xD7\x9F\x8A\x8C\x8E\")", "\xE0\xE9\xFE\xD7\xFF\x9A\x9C\x9E",
         nullptr},
        {"UPPER$(\"\")", "", nullptr},
        {"TRIM$(\"  a b  \")", "a b", nullptr},
        {"LTRIM$(\"  a  \")", "a  ", nullptr},
        {"RTRIM$(\"  a  \")", "  a", nullptr},
        {"TRIM$(\"\x01\x1F a\x7F \x02\")", "a\x7F", nullptr},
        {"TRIM$(\" \xA0x\xA0 \")", "\xA0x\xA0", nullptr},
        {"TRIM$(\"   \")", "", nullptr},
    };
    TTest_Form T;
    for (const Case& C : Cases)
        Check(T, C);
}

// Each name is split into disk, path with its final separator, file name and last extension.
TEST(Text_Functions, File_Name_Parts)
{
    struct Parts {
        const char* Name;
        const char* Disk;
        const char* Path;
        const char* File;
        const char* Extension;
    };
    // Both slash kinds separate. A drive is a letter and a colon, even with no separator after it,
    // so "1:x" has none. A \\server\share prefix is the disk. A dot in a directory is not an
    // extension, and "a.tar.gz" gives only ".gz".
    const Parts Cases[] = {
        {"C:\\dir\\f.txt", "C:", "C:\\dir\\", "f.txt", ".txt"},
        {"c:f.txt", "c:", "c:", "f.txt", ".txt"},
        {"/home/u/a.tar.gz", "", "/home/u/", "a.tar.gz", ".gz"},
        {"dir.d\\name", "", "dir.d\\", "name", ""},
        {"\\\\srv\\share\\x\\y.bas", "\\\\srv\\share", "\\\\srv\\share\\x\\", "y.bas", ".bas"},
        {"\\\\srv\\share", "\\\\srv\\share", "\\\\srv\\share", "", ""},
        {"plain", "", "", "plain", ""},
        {"", "", "", "", ""},
        {"1:x", "", "", "1:x", ""},
    };
    TTest_Form T;
    for (const Parts& C : Cases) {
        // Wraps the name as a quoted argument, for example ("plain").
        std::string Quoted = std::string("(\"") + C.Name + "\")";
        EXPECT_EQ(Evaluate_String(T.F, "FILE_EXTRACT_DISK$" + Quoted), C.Disk) << C.Name;
        EXPECT_EQ(Evaluate_String(T.F, "FILE_EXTRACT_PATH$" + Quoted), C.Path) << C.Name;
        EXPECT_EQ(Evaluate_String(T.F, "FILE_EXTRACT_NAME$" + Quoted), C.File) << C.Name;
        EXPECT_EQ(Evaluate_String(T.F, "FILE_EXTRACT_EXTENSION$" + Quoted), C.Extension) << C.Name;
    }
}

TEST(Text_Functions, Numbers_As_Text)
{
    // STR$ gives 15 significant digits, so 1/3 shows fifteen threes. CHR$(0) is written as
    // std::string(1,'\0') because a literal would end at the zero byte. HEX$ shows -1 as the
    // 32-bit FFFFFFFF. LIBRARY$ accepts values up to 10000.
    const Case Cases[] = {
        {"STR$(1/3)", "0.333333333333333", nullptr},
        {"STR$(1.5E+3)", "1500", nullptr},
        {"STR$(2.5)", "2.5", nullptr},
        {"CHR$(65)", "A", nullptr},
        {"CHR$(0)", std::string(1, '\0'), nullptr},
        {"CHR$(255)", "\xFF", nullptr},
        {"CHR$(256)", "", "Function call with value greater than 255"},
        {"CHR$(0-1)", "", Negative},
        {"HEX$(255)", "FF", nullptr},
        {"HEX$(0)", "0", nullptr},
        {"HEX$(0-1)", "FFFFFFFF", nullptr},
        {"LIBRARY$(5)", "_", nullptr},
        {"LIBRARY$(10000)", "_", nullptr},
        {"LIBRARY$(10001)", "", "Function call with value greater than 10000"},
        {"LIBRARY$(0-1)", "", Negative},
    };
    TTest_Form T;
    for (const Case& C : Cases)
        Check(T, C);
    // Running SEPARATOR_IS_COMMA changes the form's decimal separator, which STR$ then uses.
    T.Run("SEPARATOR_IS_COMMA\nEND");
    Check(T, {"STR$(1/3)", "0,333333333333333", nullptr});
    // Language 2 translates the failure text of CHR$'s range check.
    T.F.Error_Language = 2;
    Check(T, {"CHR$(256)", "", "Appel interdit d'une fonction avec valeur sup\xE9rieure \xE0 255"});
}

TEST(Text_Functions, Names_Of_The_Program)
{
    TTest_Form T;
    // Declares X and N$ and the label HERE, which the LABEL and VARIABLE cases look up.
    T.Run("DIM X, N$\nLABEL HERE\nHERE:\nEND");
    ASSERT_TRUE(T.Platform.Errors.empty());
    // PARAM_VALUE$(0) is the program file, and 1 and 2 are the parameters. 2.4 reads parameter 2,
    // and any index outside the range gives an empty text without failing.
    T.F.Params = {"one", "two"};
    T.F.Program_File = "prog.bas";
    // VARIABLE ignores letter case, so "n$" finds N$; an empty label name is simply not found.
    const Case Cases[] = {
        {"LABEL(\"HERE\")", "1", nullptr},
        {"LABEL(\"NOWHERE\")", "0", nullptr},
        {"LABEL(\"\")", "0", nullptr},
        {"VARIABLE(\"X\")", "1", nullptr},
        {"VARIABLE(\"n$\")", "1", nullptr},
        {"VARIABLE(\"Y\")", "0", nullptr},
        {"PARAM_VALUE$(0)", "prog.bas", nullptr},
        {"PARAM_VALUE$(1)", "one", nullptr},
        {"PARAM_VALUE$(2.4)", "two", nullptr},
        {"PARAM_VALUE$(3)", "", nullptr},
        {"PARAM_VALUE$(0-1)", "", nullptr},
        {"PARAM_VALUE$(1E300)", "", nullptr},
    };
    for (const Case& C : Cases)
        Check(T, C);
}

} // namespace

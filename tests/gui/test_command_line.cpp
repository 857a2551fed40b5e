// The command-line contract: option order, the program's own parameters, and the exit
// codes and messages of bad command lines.
#include <QDir>
#include <gtest/gtest.h>

#include "host/qt/command_line.h"
#include "run_velmora.h"

namespace {

// One expected outcome of Parse_Command_Line. The fields after Valid are compared only when Valid
// is true, so in refused rows they are placeholders that are never read.
struct Parse_Case {
    std::vector<std::string> Words;
    bool Valid;
    TStart_Mode Mode;
    bool Headless;
    double Timeout;
    std::string Snapshot;
    std::string Program;
    std::vector<std::string> Params;
};

TEST(Command_Line, Parses_Each_Form)
{
    // In the first row, the words after the program belong to it, even "--headless". "--" ends the
    // options, so "-odd.bas" is the program. A timeout must be a plain positive number: "0", "-1",
    // "5s", "inf" and "abc" are refused, and "--timeout=5" counts as an unknown option.
    // "--version" with a word, "--bundle" without an output, and "--editor-link" with two names
    // are refused.
    const Parse_Case Cases[] = {
        {{"p.bas", "a", "--headless"}, true, TStart_Mode::Run, false, 0, "", "p.bas",
         {"a", "--headless"}},
        {{"--snapshot", "s.png", "--timeout", "2.5", "--headless", "p.bas", "x"}, true,
         TStart_Mode::Run, true, 2.5, "s.png", "p.bas", {"x"}},
        {{"--headless", "--", "-odd.bas"}, true, TStart_Mode::Run, true, 0, "", "-odd.bas", {}},
        {{}, true, TStart_Mode::Run, false, 0, "", "", {}},
        {{"--bogus", "p.bas"}, false, TStart_Mode::Run, false, 0, "", "", {}},
        {{"--timeout", "abc", "p.bas"}, false, TStart_Mode::Run, false, 0, "", "", {}},
        {{"--timeout", "0", "p.bas"}, false, TStart_Mode::Run, false, 0, "", "", {}},
        {{"--timeout", "-1", "p.bas"}, false, TStart_Mode::Run, false, 0, "", "", {}},
        {{"--timeout", "5s", "p.bas"}, false, TStart_Mode::Run, false, 0, "", "", {}},
        {{"--timeout", "inf", "p.bas"}, false, TStart_Mode::Run, false, 0, "", "", {}},
        {{"--timeout=5", "p.bas"}, false, TStart_Mode::Run, false, 0, "", "", {}},
        {{"--timeout", "99999999999", "p.bas"}, true, TStart_Mode::Run, false, 99999999999.0,
         "", "p.bas", {}},
        {{"--help"}, true, TStart_Mode::Help, false, 0, "", "", {}},
        {{"--headless", "--snapshot"}, false, TStart_Mode::Run, true, 0, "", "", {}},
        {{"--version", "x"}, false, TStart_Mode::Version, false, 0, "", "", {}},
        {{"--bundle", "p.bas"}, false, TStart_Mode::Bundle, false, 0, "", "", {}},
        {{"--editor-link", "a", "b"}, false, TStart_Mode::Editor_Link, false, 0, "", "", {}},
    };
    // The trace names each case by its first word, and ASSERT_EQ stops the test at the first case
    // whose validity differs.
    for (const Parse_Case& Case : Cases) {
        TCommand_Line Line;
        std::string Error;
        const bool Valid = Parse_Command_Line(Case.Words, Line, Error);
        SCOPED_TRACE(Case.Words.empty() ? std::string("(none)") : Case.Words[0]);
        ASSERT_EQ(Valid, Case.Valid);
        // A refused command line names what is wrong in one line.
        EXPECT_EQ(Error.empty(), Valid);
        // A refused line carries one line of text, so it can be printed as a single message.
        EXPECT_EQ(Error.find('\n'), std::string::npos);
        // A refused line leaves Line in no checked state, so only accepted lines go on to the
        // field comparisons.
        if (!Valid)
            continue;
        EXPECT_EQ(Line.Mode, Case.Mode);
        EXPECT_EQ(Line.Headless, Case.Headless);
        // EXPECT_DOUBLE_EQ tolerates the rounding of the parsed text, for example "2.5" read as
        // 2.5.
        EXPECT_DOUBLE_EQ(Line.Timeout_Seconds, Case.Timeout);
        EXPECT_EQ(Line.Snapshot_Path, Case.Snapshot);
        EXPECT_EQ(Line.Program_Path, Case.Program);
        EXPECT_EQ(Line.Params, Case.Params);
    }
}

// Without a name, --editor-link serves "velmora-editor". With --bundle, the words after the
// program and output path are data files, kept as written, folders included.
TEST(Command_Line, Editor_Link_And_Bundle_Words)
{
    TCommand_Line Line;
    std::string Error;
    ASSERT_TRUE(Parse_Command_Line({"--editor-link"}, Line, Error));
    EXPECT_EQ(Line.Editor_Name, "velmora-editor");
    // Line is reused, so this parse must overwrite the name left by the previous call.
    ASSERT_TRUE(Parse_Command_Line({"--editor-link", "mine"}, Line, Error));
    EXPECT_EQ(Line.Editor_Name, "mine");
    ASSERT_TRUE(Parse_Command_Line({"--bundle", "p.bas", "out", "d1", "dir/d2"}, Line, Error));
    EXPECT_EQ(Line.Program_Path, "p.bas");
    EXPECT_EQ(Line.Bundle_Out, "out");
    EXPECT_EQ(Line.Data_Files, (std::vector<std::string> {"d1", "dir/d2"}));
}

// Parse_Bundled_Command_Line takes no program path. The leading options are parsed, and the first
// other word begins the parameters. For example, {"--timeout","3","--headless","--version"} gives
// 3 seconds, headless, and "--version" as a parameter.
TEST(Command_Line, Bundled_Words_Belong_To_The_Program)
{
    struct Case {
        std::vector<std::string> Words;
        bool Headless;
        double Timeout;
        std::vector<std::string> Params;
    };
    const Case Cases[] = {
        {{"hello"}, false, 0, {"hello"}},
        {{"--headless", "other.bas", "x"}, true, 0, {"other.bas", "x"}},
        {{"--timeout", "3", "--headless", "--version"}, true, 3, {"--version"}},
        {{"a", "--headless"}, false, 0, {"a", "--headless"}},
        {{}, false, 0, {}},
    };
    for (const Case& C : Cases) {
        TCommand_Line Line;
        std::string Error;
        ASSERT_TRUE(Parse_Bundled_Command_Line(C.Words, Line, Error));
        EXPECT_EQ(Line.Headless, C.Headless);
        EXPECT_DOUBLE_EQ(Line.Timeout_Seconds, C.Timeout);
        // The bundle runs the program it carries, so no word becomes a program path, not even
        // "other.bas".
        EXPECT_TRUE(Line.Program_Path.empty());
        EXPECT_EQ(Line.Params, C.Params);
    }
    TCommand_Line Line;
    std::string Error;
    // A bad option value is still refused, and the message names the option.
    EXPECT_FALSE(Parse_Bundled_Command_Line({"--timeout", "x"}, Line, Error));
    EXPECT_NE(Error.find("--timeout"), std::string::npos);
}

// One run of the real binary: its arguments, exit code, exact standard output and the required
// start of standard error.
struct Exit_Case {
    QStringList Args;
    int Code;
    std::string Out;
    std::string Err_Start;  // standard error must begin with this
};

// Every refused command line or unreadable program exits with 2, while --version and --help exit
// with 0 and print to standard output only.
TEST(Command_Line, Exit_Codes_And_Messages)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // The path lies in a fresh temporary folder and is never created, so reading it fails with the
    // system's "No such file or directory" text.
    const QString Missing = Dir.filePath(QStringLiteral("missing.bas"));
    const Exit_Case Cases[] = {
        {{"--version"}, 0, "VELMORA V 0.9.29i9\n", ""},
        {{"--help"}, 0, Usage_Text(), ""},
        {{"--bogus", "p.bas"}, 2, "", "velmora: unknown option '--bogus'\nusage: velmora"},
        {{"--timeout=5", "p.bas"}, 2, "", "velmora: unknown option '--timeout=5'\nusage:"},
        {{"--headless", "--timeout"}, 2, "", "velmora: --timeout needs a number of seconds\n"},
        {{"--timeout", "abc", "p.bas"}, 2, "", "velmora: --timeout takes a positive number"},
        {{"--headless", Missing}, 2, "",
         "velmora: cannot read " + Missing.toStdString() + ": No such file or directory\n"},
        {{"--headless", Dir.path()}, 2, "",
         "velmora: cannot read " + Dir.path().toStdString() + ": Is a directory\n"},
    };
    for (const Exit_Case& Case : Cases) {
        SCOPED_TRACE(Case.Args.join(' ').toStdString());
        const TVelmora_Result Result = Run_Velmora(Case.Args);
        EXPECT_EQ(Result.Exit_Code, Case.Code);
        EXPECT_EQ(Result.Out, Case.Out);
        // The prefix comparison leaves the usage text after "usage:" unchecked. An empty Err_Start
        // always matches, so the --version and --help rows do not check standard error.
        EXPECT_EQ(Result.Err.substr(0, Case.Err_Start.size()), Case.Err_Start);
    }
}

}  // namespace

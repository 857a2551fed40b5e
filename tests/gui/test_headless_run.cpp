// Headless runs: the snapshot of the main window, the time limit, and the one-line form
// of messages on standard error.
#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/qt/console_io.h"
#include "run_velmora.h"

namespace {

// Runs "velmora --headless Program" in a shell line that Tail ends (a pipe, redirections);
// false when it did not finish in time.
bool Run_In_Shell(QProcess& Shell, const QString& Program, const QString& Tail)
{
    Shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("\"$0\" --headless \"$1\" ") + Tail,
                                       QStringLiteral(VELMORA_BINARY), Program});
    return Shell.waitForFinished(20000);
}

TEST(Headless_Run, Snapshot_Shows_Printed_Text)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Program = Write_File(Dir, QStringLiteral("p.bas"), "PRINT \"Snapshot WWW\"\nEND\n");
    const QString Shot = Dir.filePath(QStringLiteral("shot.png"));

    const TVelmora_Result Ran = Run_Velmora({"--headless", "--snapshot", Shot, Program});
    ASSERT_EQ(Ran.Exit_Code, 0) << Ran.Err;
    EXPECT_EQ(Ran.Out, "Snapshot WWW\n");

    QImage Image(Shot);
    ASSERT_FALSE(Image.isNull());
    // The first printed line sits at the top left; the rest of the window is background.
    const QRgb Background = Image.pixel(Image.width() - 1, Image.height() - 1);
    int Ink = 0;
    for (int Y = 0; Y < std::min(Image.height(), 16); ++Y)
        for (int X = 0; X < std::min(Image.width(), 120); ++X)
            Ink += Image.pixel(X, Y) != Background;
    EXPECT_GT(Ink, 40);
}

TEST(Headless_Run, Timeout_Ends_A_Run_That_Goes_On)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // Without --headless the window stays open after END: only the time limit ends it.
    const QString Program = Write_File(Dir, QStringLiteral("p.bas"), "END\n");
    QElapsedTimer Clock;
    Clock.start();
    const TVelmora_Result Ran = Run_Velmora({"--timeout", "0.5", Program});
    EXPECT_EQ(Ran.Exit_Code, 124);
    EXPECT_LT(Clock.elapsed(), 10000);
}

TEST(Headless_Run, Snapshot_That_Cannot_Be_Written_Fails_The_Run)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Program = Write_File(Dir, QStringLiteral("p.bas"), "PRINT 1\nEND\n");
    const QString Shot = Dir.filePath(QStringLiteral("no/such/folder/shot.png"));
    const TVelmora_Result Ran = Run_Velmora({"--headless", "--snapshot", Shot, Program});
    EXPECT_EQ(Ran.Exit_Code, 2);
    EXPECT_EQ(Ran.Out, "1\n");
    EXPECT_EQ(Ran.Err, "velmora: cannot write " + Shot.toStdString() +
                           ": No such file or directory\n");
    // A run that failed anyway keeps its own status.
    const QString Failing = Write_File(Dir, QStringLiteral("f.bas"), "GOTO NOWHERE\n");
    EXPECT_EQ(Run_Velmora({"--headless", "--snapshot", Shot, Failing}).Exit_Code, 1);
}

TEST(Headless_Run, A_Very_Long_Timeout_Is_Just_A_Long_Time)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Program = Write_File(Dir, QStringLiteral("p.bas"), "PAUSE 300\nPRINT 2\nEND\n");
    const TVelmora_Result Ran = Run_Velmora({"--headless", "--timeout", "99999999999", Program});
    EXPECT_EQ(Ran.Exit_Code, 0) << Ran.Err;
    EXPECT_EQ(Ran.Out, "2\n");
}

// Standard output that cannot be written is an error, not a silent success; a reader that
// went away ends the run quietly. Either way the program stops printing: output that
// cannot be written at all is found at the first PRINT.
TEST(Headless_Run, Failed_Standard_Output_Ends_The_Run)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Program = Write_File(
        Dir, QStringLiteral("p.bas"),
        "FILE_OPEN_WRITE 1, \"log.txt\"\nDIM I\nFOR I = 1 TO 100000\nPRINT \"line \" + STR$(I)\n"
        "FILE_WRITELN 1, STR$(I)\nNEXT I\n");
    QProcess Full;
    Full.setStandardOutputFile(QStringLiteral("/dev/full"));
    Full.setWorkingDirectory(Dir.path());
    Start_Velmora(Full, {QStringLiteral("--headless"), Program});
    ASSERT_TRUE(Full.waitForFinished(20000));
    EXPECT_EQ(Full.exitCode(), 1);
    EXPECT_EQ(Full.readAllStandardError().toStdString(),
              "velmora: cannot write standard output: No space left on device\n");
    // The program stopped at the first failed line; what it wrote before reached its file.
    QFile Log(Dir.filePath(QStringLiteral("log.txt")));
    ASSERT_TRUE(Log.open(QIODevice::ReadOnly));
    EXPECT_LT(Log.readAll().count('\n'), 10);

    QProcess Reader;
    ASSERT_TRUE(Run_In_Shell(Reader, Program, QStringLiteral("| head -n 3")));
    EXPECT_EQ(Reader.readAllStandardOutput().toStdString().substr(0, 21),
              "line 1\nline 2\nline 3\n");
    EXPECT_EQ(Reader.readAllStandardError().toStdString(), "");
}

// Standard output is written in blocks, yet it keeps its order with standard error (a
// dialog, an error) and reaches a reader while the program is still busy.
TEST(Headless_Run, Blocked_Output_Keeps_Order_And_Arrives_While_Running)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Ordered = Write_File(
        Dir, QStringLiteral("o.bas"),
        "DIM I\nFOR I = 1 TO 3000\nPRINT \"a\";I\nNEXT I\nMESSAGE \"m\"\nPRINT \"b\"\n"
        "PRINT \"c\";\nGOTO NOWHERE\n");
    QProcess Merged;
    ASSERT_TRUE(Run_In_Shell(Merged, Ordered, QStringLiteral("2>&1 </dev/null")));
    const std::string All = Merged.readAllStandardOutput().toStdString();
    const size_t Dialog = All.find("[dialog] m\n");
    ASSERT_NE(Dialog, std::string::npos) << All;
    EXPECT_EQ(All.rfind("a3000\n", Dialog), Dialog - 6);
    EXPECT_EQ(All.substr(Dialog + 11, 4), "b\nc8");
    EXPECT_EQ(All.find("a2999\n"), All.find("a3000\n") - 6);

    // The text printed before a long wait is there long before the run ends.
    const QString Waiting = Write_File(
        Dir, QStringLiteral("w.bas"),
        "DIM I\nFOR I = 1 TO 200\nPRINT \"x\";I\nNEXT I\nPRINT \"ready\"\nPAUSE 8000\nEND\n");
    QProcess Reader;
    QElapsedTimer Clock;
    Clock.start();
    Start_Velmora(Reader, {QStringLiteral("--headless"), Waiting});
    std::string Seen;
    while (Seen.find("ready\n") == std::string::npos && Clock.elapsed() < 6000) {
        Reader.waitForReadyRead(200);
        Seen += Reader.readAllStandardOutput().toStdString();
    }
    EXPECT_NE(Seen.find("x200\nready\n"), std::string::npos) << Seen;
    EXPECT_LT(Clock.elapsed(), 6000);
    EXPECT_EQ(Reader.state(), QProcess::Running);
    Reader.kill();
    Reader.waitForFinished(5000);
}

// Without a display a windowed run goes on headless, saying so in one line; without a
// runtime folder Qt is given a private one instead of warning about it.
TEST(Headless_Run, No_Display_And_No_Runtime_Folder)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Program = Write_File(Dir, QStringLiteral("p.bas"), "PRINT \"hi\"\nEND\n");
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        Env.remove(QString::fromLatin1(Name));
    const TVelmora_Result Ran =
        Run_Velmora({Program}, QStringLiteral(VELMORA_BINARY), {}, 20000, Env);
    EXPECT_EQ(Ran.Exit_Code, 0);
    EXPECT_EQ(Ran.Out, "hi\n");
    EXPECT_EQ(Ran.Err, "velmora: no display available; running headless\n");

    // A windowed start (on the offscreen platform) has nothing to say either.
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const TVelmora_Result Windowed = Run_Velmora({"--timeout", "0.5", Program},
                                                 QStringLiteral(VELMORA_BINARY), {}, 20000, Env);
    EXPECT_EQ(Windowed.Exit_Code, 124);
    EXPECT_EQ(Windowed.Err, "");
}

// Runs Program headless with the memory budget Budget; returns the peak resident size in KiB
// and sets Out to what it printed (standard error is dropped).
long Peak_Kib(const QString& Program, const char* Budget, std::string& Out)
{
    int Pipe[2];
    if (pipe(Pipe) != 0) return -1;
    const pid_t Child = fork();
    if (Child == 0) {
        dup2(Pipe[1], 1);
        close(Pipe[0]);
        setenv("VELMORA_MEMORY_BUDGET", Budget, 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const std::string Path = Program.toStdString();
        execl(VELMORA_BINARY, VELMORA_BINARY, "--headless", Path.c_str(), nullptr);
        _exit(127);
    }
    close(Pipe[1]);
    Out.clear();
    char Buffer[256];
    for (ssize_t N; (N = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Out.append(Buffer, static_cast<size_t>(N));
    close(Pipe[0]);
    int Status = 0;
    struct rusage Usage {};
    wait4(Child, &Status, 0, &Usage);
    return Usage.ru_maxrss;
}

// A text admitted by the budget stays within it with all the copies it makes on its way into
// a variable; one that would not is refused before it is made.
TEST(Headless_Run, Texts_Stay_Within_The_Memory_Budget)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    std::string Out;
    const long Idle = Peak_Kib(Write_File(Dir, QStringLiteral("idle.bas"), "PRINT 1\n"), "256M", Out);
    const struct {
        const char* Statement;
        const char* Printed;
    } Cases[] = {
        {"A$ = STRING$(50000000, \"x\")", "50000000\n"},
        {"B$ = STRING$(20000000, \"x\") : A$ = B$ + B$", "40000000\n"},
        {"A$ = INSERT$(STRING$(20000000, \"x\"), STRING$(20000000, \"y\"), 2)", "40000000\n"},
        {"A$ = STRING$(100000000, \"x\")", "refused\n"},
        {"B$ = STRING$(40000000, \"x\") : A$ = B$ + B$", "refused\n"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Statement);
        const QString Program = Write_File(
            Dir, QStringLiteral("p.bas"),
            std::string("LABEL R\nDIM A$, B$\nON_ERROR_GOTO R\n") + Case.Statement +
                "\nPRINT LEN(A$)\nEND\nR:\nPRINT \"refused\"\n");
        const long Peak = Peak_Kib(Program, "256M", Out);
        EXPECT_EQ(Out, Case.Printed);
#ifndef __SANITIZE_ADDRESS__
        // (The sanitizers' quarantine keeps freed blocks resident: no measure there.)
        EXPECT_LE(Peak - Idle, 256 * 1024);
#else
        (void)Peak;
        (void)Idle;
#endif
    }
}

TEST(Headless_Run, Line_Breaks_Become_One_Bar_Each)
{
    const struct {
        std::string In, Out;
    } Cases[] = {
        {"a\r\nb", "a|b"}, {"a\n\rb", "a|b"}, {"a\nb\rc", "a|b|c"},
        {"a\n\nb", "a||b"}, {"a\r\rb", "a||b"}, {"a\r\n\r\nb", "a||b"}, {"end\n", "end|"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Flatten_Line_Breaks(Case.In), Case.Out) << Case.In;
    // Other control bytes would upset a terminal: messages show them as "?".
    EXPECT_EQ(Printable_Message(std::string("a\0b\x1b[2J\tc\x7f\xe9\r\n", 13)),
              "a?b?[2J\tc?\xe9|");
}

}  // namespace

// Nothing written is lost: open files reach the disk when the process is stopped from
// outside, and a full disk ends the statement instead of the process.
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>

#include "run_velmora.h"

namespace {

std::string Read_All(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll().toStdString() : std::string("<missing>");
}

// Programs that write two buffered lines, then go on without end: in a loop, or inside one
// statement, an expression whose reduction takes minutes. The literal engine reduces a long
// expression in time that grows with the square of its length (the default one in linear
// time, a second at most here): the busy writer runs on it.
const char* const Writer_Start = "FILE_OPEN_WRITE 1, \"out.txt\"\n"
                                 "FILE_WRITELN 1, \"first\"\n"
                                 "FILE_WRITELN 1, \"second\"\n"
                                 "PRINT \"written\"\n";

std::string Looping_Writer() { return std::string(Writer_Start) + "WHILE 1 = 1\nEND_WHILE\n"; }

std::string Busy_Writer()
{
    std::string Sum = "PRINT 1";
    for (int I = 0; I < 60000; ++I) Sum += "+1";
    return std::string(Writer_Start) + Sum + "\nPRINT \"after\"\n";
}

const char* Where(const std::string& Writer)
{
    return Writer.size() > 1000 ? "inside a long statement" : "in a loop";
}

// Writes Writer into Dir and runs it there headless, with Options before the program.
void Start_Writer(QProcess& Process, const QTemporaryDir& Dir, const std::string& Writer,
                  QStringList Options)
{
    Options << QStringLiteral("--headless") << Write_File(Dir, QStringLiteral("w.bas"), Writer);
    Process.setWorkingDirectory(Dir.path());
    if (Writer.size() > 1000) {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Env.insert(QStringLiteral("VELMORA_REFERENCE"), QStringLiteral("1"));
        Process.setProcessEnvironment(Env);
    }
    Start_Velmora(Process, Options);
}

TEST(File_Safety, Termination_Signal_Flushes_Open_Files)
{
    for (const std::string& Writer : {Looping_Writer(), Busy_Writer()}) {
        for (int Signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
            SCOPED_TRACE(Where(Writer));
            QTemporaryDir Dir;
            ASSERT_TRUE(Dir.isValid());
            QProcess Process;
            Start_Writer(Process, Dir, Writer, {});
            ASSERT_TRUE(Process.waitForStarted(10000));
            QElapsedTimer Clock;
            Clock.start();
            QByteArray Out;
            while (!Out.contains("written") && Clock.elapsed() < 10000) {
                Process.waitForReadyRead(100);
                Out += Process.readAllStandardOutput();
            }
            ::kill(static_cast<pid_t>(Process.processId()), Signal);
            ASSERT_TRUE(Process.waitForFinished(10000));
            EXPECT_EQ(Process.exitCode(), 128 + Signal);
            EXPECT_EQ(Read_All(Dir.filePath(QStringLiteral("out.txt"))), "first\r\nsecond\r\n");
            Out += Process.readAllStandardOutput();
            EXPECT_EQ(Out.toStdString(), "written\n");  // the statement cut short prints nothing
            EXPECT_EQ(Process.readAllStandardError().toStdString(), "");
        }
    }
}

TEST(File_Safety, Timeout_Flushes_Open_Files)
{
    for (const std::string& Writer : {Looping_Writer(), Busy_Writer()}) {
        SCOPED_TRACE(Where(Writer));
        QTemporaryDir Dir;
        ASSERT_TRUE(Dir.isValid());
        QProcess Process;
        Start_Writer(Process, Dir, Writer, {QStringLiteral("--timeout"), QStringLiteral("1")});
        ASSERT_TRUE(Process.waitForFinished(20000));
        EXPECT_EQ(Process.exitCode(), 124);
        EXPECT_EQ(Read_All(Dir.filePath(QStringLiteral("out.txt"))), "first\r\nsecond\r\n");
        EXPECT_EQ(Process.readAllStandardError().toStdString(), "");
    }
}

TEST(File_Safety, Full_Disk_Ends_The_Statement_Not_The_Process)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // FILE_WRITE flushes at once, so the write past the limit fails in that statement.
    const QString Program = Write_File(Dir, QStringLiteral("big.bas"),
                                       "DIM S$\n"
                                       "S$ = STRING$(2000, \"x\")\n"
                                       "FILE_OPEN_WRITE 1, \"big.txt\"\n"
                                       "REPEAT\n"
                                       "FILE_WRITE 1, S$\n"
                                       "UNTIL 1 = 2\n");
    QProcess Process;
    Process.setWorkingDirectory(Dir.path());
    // A file-size limit of 8 blocks stands in for a full disk.
    Process.setProgram(QStringLiteral("/bin/sh"));
    Process.setArguments({QStringLiteral("-c"),
                          QStringLiteral("ulimit -f 8 && exec \"$0\" --headless \"$1\""),
                          QStringLiteral(VELMORA_BINARY), Program});
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Process.setProcessEnvironment(Env);
    Process.start();
    Process.closeWriteChannel();  // the error dialogs take their default answers
    ASSERT_TRUE(Process.waitForFinished(20000));
    EXPECT_EQ(Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Process.exitCode(), 3);  // the run was abandoned through the exception handler
    const std::string Err = Process.readAllStandardError().toStdString();
    EXPECT_NE(Err.find("Cannot write file \"big.txt\""), std::string::npos) << Err;
}

}  // namespace

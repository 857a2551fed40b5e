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

// A program that writes two buffered lines, then waits without end.
const char* const Writer = "FILE_OPEN_WRITE 1, \"out.txt\"\n"
                           "FILE_WRITELN 1, \"first\"\n"
                           "FILE_WRITELN 1, \"second\"\n"
                           "PRINT \"written\"\n"
                           "WHILE 1 = 1\n"
                           "END_WHILE\n";

TEST(File_Safety, Termination_Signal_Flushes_Open_Files)
{
    for (int Signal : {SIGTERM, SIGINT}) {
        QTemporaryDir Dir;
        ASSERT_TRUE(Dir.isValid());
        const QString Program = Write_File(Dir, QStringLiteral("w.bas"), Writer);
        QProcess Process;
        Process.setWorkingDirectory(Dir.path());
        Start_Velmora(Process, {QStringLiteral("--headless"), Program});
        ASSERT_TRUE(Process.waitForStarted(10000));
        QElapsedTimer Clock;
        Clock.start();
        while (!Process.readAllStandardOutput().contains("written") && Clock.elapsed() < 10000)
            Process.waitForReadyRead(100);
        ::kill(static_cast<pid_t>(Process.processId()), Signal);
        ASSERT_TRUE(Process.waitForFinished(10000));
        EXPECT_EQ(Process.exitCode(), 128 + Signal);
        EXPECT_EQ(Read_All(Dir.filePath(QStringLiteral("out.txt"))), "first\r\nsecond\r\n");
    }
}

TEST(File_Safety, Timeout_Flushes_Open_Files)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Program = Write_File(Dir, QStringLiteral("w.bas"), Writer);
    QProcess Process;
    Process.setWorkingDirectory(Dir.path());
    Start_Velmora(Process, {QStringLiteral("--headless"), QStringLiteral("--timeout"),
                            QStringLiteral("1"), Program});
    ASSERT_TRUE(Process.waitForFinished(20000));
    EXPECT_EQ(Process.exitCode(), 124);
    EXPECT_EQ(Read_All(Dir.filePath(QStringLiteral("out.txt"))), "first\r\nsecond\r\n");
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

// The editor link, driven by a real local-socket client as an editor would drive it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <gtest/gtest.h>

#include "host/qt/editor_link.h"
#include "run_velmora.h"

namespace {

QByteArray U32(uint32_t Value)
{
    QByteArray Bytes(4, '\0');
    for (int I = 0; I < 4; ++I)
        Bytes[I] = static_cast<char>((Value >> (8 * I)) & 0xFF);
    return Bytes;
}

QByteArray Frame(const QByteArray& Payload)
{
    return U32(static_cast<uint32_t>(Payload.size())) + Payload;
}

// Connects to the interpreter's server, which needs a moment to start listening.
bool Connect(QLocalSocket& Socket, const QString& Name)
{
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < 10000) {
        Socket.connectToServer(Name);
        if (Socket.waitForConnected(500))
            return true;
        Socket.abort();
        QThread::msleep(100);
    }
    return false;
}

// Collects the texts of the frames the interpreter sends until Wanted arrives or time is up.
std::vector<std::string> Read_Frames_Until(QLocalSocket& Socket, const std::string& Wanted)
{
    std::vector<std::string> Texts;
    QByteArray Buffer;
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < 10000) {
        if (Socket.waitForReadyRead(200))
            Buffer += Socket.readAll();
        while (Buffer.size() >= 4) {
            uint32_t Length = 0;
            for (int I = 0; I < 4; ++I)
                Length |= uint32_t(static_cast<unsigned char>(Buffer[I])) << (8 * I);
            if (Buffer.size() - 4 < static_cast<qsizetype>(Length))
                break;
            Texts.push_back(Buffer.mid(4, Length).toStdString());
            Buffer.remove(0, 4 + static_cast<qsizetype>(Length));
            if (Texts.back() == Wanted)
                return Texts;
        }
    }
    return Texts;
}

// Ends an interpreter in order (its socket and lock files go with it), and removes whatever
// a process that could not end in order left in the temporary folder.
void Stop_Interpreter(QProcess& Interpreter, const QString& Name)
{
    Interpreter.terminate();
    if (!Interpreter.waitForFinished(5000)) {
        Interpreter.kill();
        Interpreter.waitForFinished();
    }
    QLocalServer::removeServer(Name);
    QFile::remove(QDir::tempPath() + "/" + Name + ".lock");
}

// Starts an interpreter in editor mode, sends Program and returns the frames that come back
// until Wanted.
std::vector<std::string> Run_In_Editor_Mode(const QByteArray& Program, const std::string& Wanted,
                                            const QString& Suffix)
{
    const QString Name =
        QStringLiteral("velmora-gui-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(Suffix);
    QProcess Interpreter;
    Start_Velmora(Interpreter, {QStringLiteral("--editor-link"), Name});
    if (!Interpreter.waitForStarted(10000)) return {};
    QLocalSocket Editor;
    std::vector<std::string> Texts;
    if (Connect(Editor, Name)) {
        Editor.write(Frame(U32(Frame_Source_Text) + Program));
        Editor.flush();
        Texts = Read_Frames_Until(Editor, Wanted);
    }
    Stop_Interpreter(Interpreter, Name);
    return Texts;
}

TEST(Editor_Link, Open_If_And_Structure_Errors_Go_To_The_Editor)
{
    const std::string Wanted = "-1/(6) More IF than END_IF";
    const std::vector<std::string> Texts =
        Run_In_Editor_Mode("PRINT 1\r\nIF 1=1\r\nPRINT 2\r\n", Wanted, QStringLiteral("if"));
    ASSERT_EQ(Texts.size(), 2u);
    EXPECT_EQ(Texts[0], "2/IF without corresponding END_IF");
    EXPECT_EQ(Texts[1], Wanted);
}

TEST(Editor_Link, Terminate_Closes_The_Editor_Run)
{
    const std::vector<std::string> Texts =
        Run_In_Editor_Mode("PRINT 1\nTERMINATE\n", "-2/Close", QStringLiteral("terminate"));
    ASSERT_FALSE(Texts.empty());
    EXPECT_EQ(Texts.back(), "-2/Close");
}

TEST(Editor_Link, Program_Text_Error_Comes_Back_As_A_Frame)
{
    const QString Name = QStringLiteral("velmora-gui-test-%1").arg(QCoreApplication::applicationPid());
    QProcess Interpreter;
    Start_Velmora(Interpreter, {QStringLiteral("--editor-link"), Name});
    ASSERT_TRUE(Interpreter.waitForStarted(10000));

    QLocalSocket Editor;
    ASSERT_TRUE(Connect(Editor, Name));
    // Split across two writes: the interpreter must reassemble frames from a byte stream.
    const QByteArray Bytes = Frame(U32(Frame_Source_Text) + QByteArray("FOO"));
    Editor.write(Bytes.left(5));
    Editor.flush();
    QThread::msleep(100);
    Editor.write(Bytes.mid(5));
    Editor.flush();

    const std::string Wanted = "1/(32) Illegal instruction";
    const std::vector<std::string> Texts = Read_Frames_Until(Editor, Wanted);
    EXPECT_TRUE(!Texts.empty() && Texts.back() == Wanted)
        << "frames received: " << Texts.size();

    Stop_Interpreter(Interpreter, Name);
    EXPECT_FALSE(QFile::exists(QDir::tempPath() + "/" + Name));
}

TEST(Editor_Link, A_Name_Served_By_A_Live_Process_Is_Refused)
{
    const QString Name =
        QStringLiteral("velmora-gui-test-%1-twice").arg(QCoreApplication::applicationPid());
    QProcess First;
    Start_Velmora(First, {QStringLiteral("--editor-link"), Name});
    ASSERT_TRUE(First.waitForStarted(10000));
    QLocalSocket Editor;
    ASSERT_TRUE(Connect(Editor, Name));

    const TVelmora_Result Second = Run_Velmora({"--editor-link", Name});
    EXPECT_EQ(Second.Exit_Code, 2);
    EXPECT_EQ(Second.Err, "velmora: cannot listen on " + Name.toStdString() +
                              ": another process already serves it\n");
    // The first process still has its editor.
    Editor.write(Frame(U32(Frame_Source_Text) + QByteArray("FOO")));
    Editor.flush();
    const std::vector<std::string> Texts = Read_Frames_Until(Editor, "1/(32) Illegal instruction");
    EXPECT_FALSE(Texts.empty());

    // A process that died leaves its socket behind, which the next one takes over.
    First.kill();
    First.waitForFinished();
    ASSERT_TRUE(QFile::exists(QDir::tempPath() + "/" + Name));
    QProcess Third;
    Start_Velmora(Third, {QStringLiteral("--editor-link"), Name});
    ASSERT_TRUE(Third.waitForStarted(10000));
    QLocalSocket Again;
    EXPECT_TRUE(Connect(Again, Name));
    Stop_Interpreter(Third, Name);
}

}  // namespace

// velmora: reads the command line, sets up the Qt application, the interpreter state and its
// platform, and runs the event loop until the program or the user ends it.
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "events/events.h"
#include "host/form1.h"
#include "host/host.h"
#include "host/qt/bundle.h"
#include "host/qt/command_line.h"
#include "host/qt/editor_link.h"
#include "host/qt/qt_platform.h"
#include "host/qt/run_watchdog.h"
#include "host/qt/version.h"
#include "files/files.h"
#include "files/qt/qt_files_platform.h"

namespace {

void Fail(const std::string& Message)
{
    std::fprintf(stderr, "velmora: %s\n", Message.c_str());
}

// Qt's own warnings would mix with the program's messages on standard error, which
// headless runs keep for the program alone.
void Quiet_Qt_Messages(QtMsgType Type, const QMessageLogContext&, const QString& Message)
{
    if (Type == QtCriticalMsg || Type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", Message.toLocal8Bit().constData());
}

std::string To_8_Bit(const std::string& Utf8)
{
    std::string Text;
    return Utf8_To_Cp1252(Utf8, Text) ? Text : Utf8;
}

// The program text of a run: the named file, else the program bundled into this executable.
std::optional<std::string> Load_Program(const TCommand_Line& Line)
{
    std::string Bytes, Error;
    if (!Line.Program_Path.empty()) {
        if (!Read_File_Bytes(Line.Program_Path, Bytes, Error)) {
            Fail(Error);
            return std::nullopt;
        }
        return Bytes;
    }
    if (std::optional<std::string> Embedded = Executable_Resources().Find_Resource(
            Embedded_Source_Name))
        return Embedded;
    std::fputs(Usage_Text().c_str(), stderr);
    return std::nullopt;
}

// The termination signal received, 0 while none: written by the handler, read by the loop.
std::atomic<int> Signal_Received{0};

void On_Termination_Signal(int Signal)
{
    Signal_Received.store(Signal);
    Request_Stop();  // a busy program stops after its current statement
}

void Install_Signal_Handlers()
{
    struct sigaction Action {};
    Action.sa_handler = On_Termination_Signal;
    sigemptyset(&Action.sa_mask);
    sigaction(SIGTERM, &Action, nullptr);
    sigaction(SIGINT, &Action, nullptr);
    // Past a file-size limit a write must fail like a full disk, not kill the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

void Save_Snapshot(TQt_Platform& Platform, const std::string& Path)
{
    const QString File = QString::fromLocal8Bit(Path.c_str());
    if (!Platform.Main_Window().grab().save(File, "PNG"))
        Fail("cannot write " + Path);
}

}  // namespace

int main(int argc, char** argv)
{
    TCommand_Line Line;
    if (!Parse_Command_Line(std::vector<std::string>(argv + 1, argv + argc), Line)) {
        std::fputs(Usage_Text().c_str(), stderr);
        return 2;
    }
    if (Line.Mode == TStart_Mode::Version) {
        std::printf("%s\n", Velmora_Version_Text);
        return 0;
    }
    if (Line.Mode == TStart_Mode::Bundle) {
        std::string Error;
        if (!Write_Bundle("/proc/self/exe", Line.Program_Path, Line.Bundle_Out, Line.Data_Files,
                          Error)) {
            Fail(Error);
            return 2;
        }
        return 0;
    }
    std::optional<std::string> Program;
    if (Line.Mode == TStart_Mode::Run && !(Program = Load_Program(Line)))
        return 2;

    if (Line.Headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(Quiet_Qt_Messages);
    }
    QApplication App(argc, argv);
    // Program FORMs are windows too; only the main window's closing ends the application.
    App.setQuitOnLastWindowClosed(false);
    TRun_Watchdog Watchdog;
    if (Line.Timeout_Seconds > 0)
        Watchdog.Start(Line.Timeout_Seconds);

    TForm1 Form1;
    TQt_Platform Platform(Form1, Line.Headless);
    TQt_Files_Platform Files_Platform;
    Form1.Platform = &Platform;
    Form1.Files_Platform = &Files_Platform;
    Install_Signal_Handlers();
    // A signal only sets flags; the event loop notices and ends the process in order.
    QTimer Signal_Watch;
    QObject::connect(&Signal_Watch, &QTimer::timeout, [] {
        if (int Signal = Signal_Received.load()) QCoreApplication::exit(128 + Signal);
    });
    Signal_Watch.start(50);
    Form1.Editor_Mode = Line.Mode == TStart_Mode::Editor_Link;
    TEditor_Link Link(Form1);
    Link.On_User_Event = On_User_Event;
    if (Form1.Editor_Mode) {
        QString Error;
        if (!Link.Listen(QString::fromLocal8Bit(Line.Editor_Name.c_str()), Error)) {
            Fail("cannot listen on " + Line.Editor_Name + ": " + Error.toStdString());
            return 2;
        }
        Platform.Set_Editor_Link(&Link);
    }
    Form_Create(Form1);

    if (Program) {
        Form1.Program_File = To_8_Bit(Line.Program_Path);
        for (const std::string& Param : Line.Params)
            Form1.Params.push_back(To_8_Bit(Param));
        Form1.Source_Lines = Split_Source_Text(*Program);
        Form1.Embedded_Program = true;
        Form1.Run_Requested = true;
    }
    Platform.Show_Main_Form();
    // A waiting editor link polls gently; a program to run starts soon.
    Platform.Main_Window().Start_Timer1(Program ? 300 : 1000);

    int Status = App.exec();
    // Everything the program wrote reaches the disk, however the run ended.
    Close_All_Files(Form1);
    Watchdog.Stop();
    if (Watchdog.Fired())
        Status = Timeout_Exit_Code;
    else if (int Signal = Signal_Received.load())
        Status = 128 + Signal;
    if (!Line.Snapshot_Path.empty())
        Save_Snapshot(Platform, Line.Snapshot_Path);
    return Status;
}

// velmora: reads the command line, sets up the Qt application, the interpreter state and its
// platform, and runs the event loop until the program or the user ends it.
#include <QApplication>
#include <QBuffer>
#include <QPixmap>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "events/events.h"
#include "state/form1.h"
#include "host/host.h"
#include "state/state.h"
#include "host/actions.h"
#include "host/qt/actions_player.h"
#include "host/qt/bundle.h"
#include "host/qt/command_line.h"
#include "host/qt/console_io.h"
#include "host/qt/editor_link.h"
#include "host/qt/qt_platform.h"
#include "host/qt/run_watchdog.h"
#include "host/qt/runtime_folder.h"
#include "host/qt/version.h"
#include "files/files.h"
#include "files/qt/qt_files_platform.h"
#include "objects/qt/paint_pacer.h"
#include "objects/qt/qt_objects_platform.h"

namespace {

void Fail(const std::string& Message)
{
    Flush_Console_Output();
    std::fprintf(stderr, "velmora: %s\n", Message.c_str());
}

// Qt's own warnings would mix with the program's messages on standard error, which
// headless runs keep for the program alone.
void Quiet_Qt_Messages(QtMsgType Type, const QMessageLogContext&, const QString& Message)
{
    if (Type == QtCriticalMsg || Type == QtFatalMsg) {
        Flush_Console_Output();
        std::fprintf(stderr, "%s\n", Message.toLocal8Bit().constData());
    }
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

// A bundled executable reads its command line in its own way: all of it is the program's.
bool Parse_Words(int argc, char** argv, TCommand_Line& Line)
{
    const std::vector<std::string> Words(argv + 1, argv + argc);
    std::string Error;
    const bool Bundled = Executable_Resources().Find_Resource(Embedded_Source_Name).has_value();
    if (Bundled ? Parse_Bundled_Command_Line(Words, Line, Error)
                : Parse_Command_Line(Words, Line, Error))
        return true;
    Fail(Error);
    std::fputs(Usage_Text().c_str(), stderr);
    return false;
}

// The actions of --actions FILE; false after the message of an unreadable or malformed file.
bool Load_Actions(const std::string& Path, std::vector<TUser_Action>& Actions)
{
    if (Path.empty())
        return true;
    std::string Bytes, Error;
    if (!Read_File_Bytes(Path, Bytes, Error)) {
        Fail(Error);
        return false;
    }
    if (Parse_Actions(Bytes, Actions, Error))
        return true;
    std::fprintf(stderr, "[actions] %s\n", Error.c_str());
    return false;
}

// A window needs a display; without one the run goes on headless rather than abort in Qt.
void Fall_Back_To_Headless(TCommand_Line& Line)
{
    if (Line.Headless || Line.Mode == TStart_Mode::Bundle)
        return;
    auto Set = [](const char* Name) {
        const char* Value = std::getenv(Name);
        return Value != nullptr && *Value != '\0';
    };
    if (Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY"))
        return;
    Fail("no display available; running headless");
    Line.Headless = true;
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
    for (int Signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        sigaction(Signal, &Action, nullptr);
    // A reader gone away shows as a failed write (EPIPE), which ends the run in order.
    std::signal(SIGPIPE, SIG_IGN);
    // Past a file-size limit a write must fail like a full disk, not kill the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

// Writes the picture of the main window to Path; false (with a message) when it cannot.
bool Save_Snapshot(TQt_Platform& Platform, const std::string& Path)
{
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    if (!Platform.Main_Window().grab().save(&Buffer, "PNG")) {
        Fail("cannot write " + Path + ": the picture could not be encoded");
        return false;
    }
    FILE* File = std::fopen(Path.c_str(), "wb");
    bool Written = File != nullptr &&
                   std::fwrite(Png.constData(), 1, static_cast<size_t>(Png.size()), File) ==
                       static_cast<size_t>(Png.size());
    const int Error = errno;
    if (File != nullptr && std::fclose(File) != 0)
        Written = false;
    if (!Written)
        Fail("cannot write " + Path + ": " + std::strerror(Error != 0 ? Error : errno));
    return Written;
}

// The exit status once the event loop has ended with Status.
int Final_Status(int Status, const TRun_Watchdog& Watchdog)
{
    if (Watchdog.Fired())
        return Timeout_Exit_Code;
    if (int Signal = Signal_Received.load())
        return 128 + Signal;
    if (int Error = Console_Output_Failure())
        return Error == EPIPE ? 128 + SIGPIPE : 1;
    return Status;
}

}  // namespace

int main(int argc, char** argv)
{
    TCommand_Line Line;
    if (!Parse_Words(argc, argv, Line))
        return 2;
    if (Line.Mode == TStart_Mode::Help) {
        std::fputs(Usage_Text().c_str(), stdout);
        return 0;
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
    std::vector<TUser_Action> Actions;
    if (!Load_Actions(Line.Actions_Path, Actions))
        return 2;

    Fall_Back_To_Headless(Line);
    Provide_Runtime_Folder();
    if (Line.Headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(Quiet_Qt_Messages);
    }
    QApplication App(argc, argv);
    // Program FORMs are windows too; only the main window's closing ends the application.
    App.setQuitOnLastWindowClosed(false);
    TPaint_Pacer Pacer;
    Pacer.Install();
    TRun_Watchdog Watchdog;
    if (Line.Timeout_Seconds > 0)
        Watchdog.Start(Line.Timeout_Seconds);

    TForm1 Form1;
    TQt_Platform Platform(Form1, Line.Headless);
    TQt_Files_Platform Files_Platform;
    TQt_Objects_Platform Objects_Platform(Form1, Platform.Main_Window());
    Form1.Platform = &Platform;
    Form1.Files_Platform = &Files_Platform;
    Form1.Objects_Platform = &Objects_Platform;
    Form1.Canvas_Platform = &Objects_Platform;
    Form1.Sprite_Platform = &Objects_Platform;
    Install_Signal_Handlers();
    // A signal only sets flags; the event loop notices and ends the process in order.
    QTimer Signal_Watch;
    QObject::connect(&Signal_Watch, &QTimer::timeout, [] {
        if (int Signal = Signal_Received.load()) QCoreApplication::exit(128 + Signal);
        if (Console_Output_Failure() != 0) QCoreApplication::exit(1);
        // Text printed before the program went idle, waiting for events, goes out.
        Flush_Console_Output_If_Due();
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
        std::string().swap(*Program);  // the lines hold it now
        Form1.Embedded_Program = true;
        Form1.Run_Requested = true;
    }
    Platform.Show_Main_Form();
    TActions_Player Player(Form1, std::move(Actions));
    Platform.Main_Window().Keep_Running = [&Player] { return Player.Playing(); };
    Player.Start();
    // A waiting editor link polls gently; a program to run starts soon.
    Platform.Main_Window().Start_Timer1(Program ? 300 : 1000);

    int Status = App.exec();
    // Everything the program wrote reaches the disk, however the run ended.
    Flush_Console_Output();
    Close_All_Files(Form1);
    Watchdog.Stop();
    Status = Final_Status(Status, Watchdog);
    if (!Line.Snapshot_Path.empty() && !Save_Snapshot(Platform, Line.Snapshot_Path) &&
        Status == 0)
        Status = 2;
    return Status;
}

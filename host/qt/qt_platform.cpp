// The Qt host platform: each THost_Platform call mapped onto the main window, Qt dialogs
// and the system clock, or onto the standard streams when the run is headless.
#include "host/qt/qt_platform.h"

#include "state/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <time.h>

#include "host/host.h"
#include "state/qt/qt_text.h"
#include "state/state.h"
#include "files/files.h"
#include "host/qt/bundle.h"
#include "host/qt/console_io.h"
#include "host/qt/file_dialog.h"

namespace {

std::string Lower_Ascii(std::string Text)
{
    for (char& C : Text)
        if (C >= 'A' && C <= 'Z')
            C = static_cast<char>(C - 'A' + 'a');
    return Text;
}

QMessageBox::Icon Icon_Of(TMessage_Kind Kind)
{
    switch (Kind) {
    case TMessage_Kind::Confirmation: return QMessageBox::Question;
    case TMessage_Kind::Error: return QMessageBox::Critical;
    case TMessage_Kind::Warning: return QMessageBox::Warning;
    case TMessage_Kind::Information: break;
    }
    return QMessageBox::Information;
}

}  // namespace

TQt_Platform::TQt_Platform(TForm1& Form, bool Is_Headless)
    : F(Form), Headless(Is_Headless), Window(Form, Is_Headless)
{
    Keys.Install();
}

void TQt_Platform::Process_Messages()
{
    Flush_Console_Output_If_Due();
    QCoreApplication::processEvents();
}

void TQt_Platform::Sleep_Ms(int32_t Ms)
{
    if (Ms > 0)
        QThread::msleep(static_cast<unsigned long>(Ms));
}

uint32_t TQt_Platform::Tick_Count()
{
    timespec Now {};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    const uint64_t Ms = uint64_t(Now.tv_sec) * 1000u + uint64_t(Now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(Ms);  // wraps like the system tick counter
}

std::string TQt_Platform::Date_Text()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
}

std::string TQt_Platform::Time_Text()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
}

void TQt_Platform::Message_Box(const std::string& Text)
{
    TUser_Wait Wait(F);  // the person answers: user actions may play meanwhile
    if (Headless) {
        Console_Dialog(Text);  // any answer, or none, closes an OK box
        return;
    }
    QMessageBox::information(&Window, QCoreApplication::applicationName(), To_QString(Text));
}

bool TQt_Platform::Ask_Yes_No(const std::string& Text)
{
    TUser_Wait Wait(F);  // the person answers: user actions may play meanwhile
    if (Headless) {
        std::optional<std::string> Answer = Console_Dialog(Text);
        return !Answer || Lower_Ascii(*Answer) != "no";
    }
    return QMessageBox::warning(&Window, QCoreApplication::applicationName(), To_QString(Text),
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int TQt_Platform::Message_Dialog(TMessage_Kind Kind, const std::string& Text, bool Yes_No)
{
    TUser_Wait Wait(F);  // the person answers: user actions may play meanwhile
    if (Headless) {
        std::optional<std::string> Answer = Console_Dialog(Text);
        if (!Answer) return 1;  // input has ended: the default button, OK or Yes
        const std::string Word = Lower_Ascii(*Answer);
        if (Word == "cancel") return 0;
        if (Yes_No && Word == "no") return 2;
        return 1;
    }
    QMessageBox Box(Icon_Of(Kind), QCoreApplication::applicationName(), To_QString(Text),
                    Yes_No ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, &Window);
    const int Pressed = Box.exec();
    if (Pressed == QMessageBox::Ok || Pressed == QMessageBox::Yes) return 1;
    if (Pressed == QMessageBox::No) return 2;
    return 0;
}

bool TQt_Platform::Input_Query(const std::string& Caption, const std::string& Prompt,
                               std::string& Value)
{
    TUser_Wait Wait(F);  // the person answers: user actions may play meanwhile
    if (Headless) {
        std::optional<std::string> Answer = Console_Dialog(Prompt);
        if (!Answer) return true;  // input has ended: the default text is confirmed
        if (*Answer == "cancel") return false;
        Value = *Answer;
        return true;
    }
    bool Confirmed = false;
    const QString Typed = QInputDialog::getText(&Window, To_QString(Caption), To_QString(Prompt),
                                                QLineEdit::Normal, To_QString(Value), &Confirmed);
    if (Confirmed) Value = To_8_Bit(Typed);
    return Confirmed;
}

// Headless, the next line of standard input is the chosen file; an empty line, or input that
// has ended, cancels.
bool TQt_Platform::File_Dialog(const TFile_Dialog_Request& Request, std::string& Chosen)
{
    TUser_Wait Wait(F);  // the person answers: user actions may play meanwhile
    if (Headless) {
        std::string Text = Request.Save ? "Save" : "Open";
        if (Request.Picture) Text += " picture";
        if (!Request.File_Name.empty()) Text += ": " + Request.File_Name;
        std::optional<std::string> Answer = Console_Dialog(Text);
        if (!Answer || Answer->empty()) return false;
        Chosen = *Answer;
        return true;
    }
    return Show_File_Dialog(&Window, Request, Chosen);
}

void TQt_Platform::Show_Error(const std::string& Box_Text, const std::string& Editor_Text)
{
    if (Headless) {
        Write_Console_Error(Editor_Text);
        return;
    }
    QMessageBox::critical(&Window, QCoreApplication::applicationName(), To_QString(Box_Text));
}

void TQt_Platform::Send_To_Editor(const std::string& Text)
{
    if (Editor_Link)
        Editor_Link->Send(Text);
}

void TQt_Platform::Request_Terminate(int Code)
{
    if (!Exit_Code)
        Exit_Code = Code;
    // Queued: the request may come from deep inside a run; the loop ends once it is back.
    QMetaObject::invokeMethod(
        qApp, [Final = *Exit_Code] { QCoreApplication::exit(Final); }, Qt::QueuedConnection);
}

void TQt_Platform::Show_Main_Form()
{
    Window.show();
}

void TQt_Platform::Set_Main_Form_Geometry(int32_t Left, int32_t Top, int32_t Width, int32_t Height)
{
    Window.Set_Frame_Geometry(Left, Top, Width, Height);
}

void TQt_Platform::Set_Main_Form_Caption(const std::string& Caption)
{
    Window.setWindowTitle(To_QString(Caption));
}

void TQt_Platform::Reset_Main_Canvas()
{
    Window.Reset_Canvas();
}

void TQt_Platform::Draw_Main_Text(int32_t X, int32_t Y, const std::string& Text)
{
    Window.Draw_Text(X, Y, Text);
}

int32_t TQt_Platform::Main_Text_Width(const std::string& Text)
{
    return Window.Text_Width(Text);
}

void TQt_Platform::Echo_Print(const std::string& Text, bool Stay_On_Line)
{
    if (Headless)
        Write_Console_Output(Text, Stay_On_Line);
}

bool TQt_Platform::Read_Console_Input(std::string& Line)
{
    std::optional<std::string> Read = Read_Console_Line();
    if (!Read) return false;
    Line = *Read;
    return true;
}

int32_t TQt_Platform::Screen_Width()
{
    QScreen* Screen = QGuiApplication::primaryScreen();
    return Screen ? Screen->geometry().width() : 0;
}

int32_t TQt_Platform::Screen_Height()
{
    QScreen* Screen = QGuiApplication::primaryScreen();
    return Screen ? Screen->geometry().height() : 0;
}

std::string TQt_Platform::Clipboard_Text()
{
    return To_8_Bit(QGuiApplication::clipboard()->text());
}

bool TQt_Platform::Bundled_File(const std::string& Name, std::string& Bytes)
{
    const TResource_Table& Resources = Executable_Resources();
    if (Resources.Empty()) return false;
    std::optional<std::string> Found = Resources.Find_Resource(Resource_Name_For(Host_File_Name(Name)));
    if (!Found) return false;
    Bytes = std::move(*Found);
    return true;
}

// Clipboard, programs and links for the file statements, on Qt.
#include "files/qt/qt_files_platform.h"

#include <cstdio>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "files/files.h"
#include "state/qt/qt_text.h"
#include "state/state.h"

namespace {

// An executable file named by a path, or found on the search path; empty otherwise.
QString Executable(const QString& Program)
{
    if (Program.contains(QLatin1Char('/'))) {
        QFileInfo Info(Program);
        return Info.isFile() && Info.isExecutable() ? Info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(Program);
}

}  // namespace

void TQt_Files_Platform::Set_Clipboard_Text(const std::string& Text)
{
    QGuiApplication::clipboard()->setText(To_QString(Text));
}

bool TQt_Files_Platform::Start_Program(const std::string& Program, const std::string& Parameters,
                                       bool Wait)
{
    const QString Name = QString::fromStdString(Host_File_Name(Program));
    QString Command = Executable(Name);
    QStringList Arguments = QProcess::splitCommand(To_QString(Parameters));
    if (Command.isEmpty()) {
        // Not a program: a document or a link, opened by the desktop's application for it.
        if (!QFileInfo::exists(Name) && !Name.contains(QLatin1Char(':'))) return false;
        Command = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (Command.isEmpty()) return false;
        Arguments = QStringList{Name};
    }
    // The child writes to the same standard output: what the program printed comes first
    // (a failure shows at the run's next write).
    std::fflush(stdout);
    if (!Wait) return QProcess::startDetached(Command, Arguments);
    QProcess Process;
    Process.setProcessChannelMode(QProcess::ForwardedChannels);
    Process.start(Command, Arguments);
    if (!Process.waitForStarted(10000)) return false;
    // The windows stay responsive while the program runs; a stop request ends the wait.
    while (!Process.waitForFinished(20)) {
        if (Process.state() == QProcess::NotRunning) break;
        QCoreApplication::processEvents();
        if (Stop_Requested()) break;
    }
    return true;
}

bool TQt_Files_Platform::Open_Link(const std::string& Url)
{
    const QString Opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !Opener.isEmpty() && QProcess::startDetached(Opener, {QString::fromStdString(Url)});
}

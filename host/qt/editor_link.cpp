// Editor link: frame reading and writing over a QLocalServer, and the hand-over of the
// editor's messages to the core.
#include "host/qt/editor_link.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include "state/form1.h"
#include "host/host.h"

namespace {

// Larger frames are taken for a broken peer rather than buffered without end.
constexpr uint32_t Max_Frame_Length = 64u * 1024u * 1024u;

uint32_t Read_U32(const QByteArray& Bytes, qsizetype At)
{
    uint32_t Value = 0;
    for (int I = 0; I < 4; ++I)
        Value |= uint32_t(static_cast<unsigned char>(Bytes[At + I])) << (8 * I);
    return Value;
}

QByteArray U32_Bytes(uint32_t Value)
{
    QByteArray Bytes(4, '\0');
    for (int I = 0; I < 4; ++I)
        Bytes[I] = static_cast<char>((Value >> (8 * I)) & 0xFF);
    return Bytes;
}

}  // namespace

TEditor_Link::TEditor_Link(TForm1& Form, QObject* Parent) : QObject(Parent), F(Form) {}

TEditor_Link::~TEditor_Link()
{
    // The last texts (such as "-2/Close") are sent just before the application ends.
    if (Editor && Editor->state() == QLocalSocket::ConnectedState)
        Editor->waitForBytesWritten(500);
}

bool TEditor_Link::Listen(const QString& Name, QString& Error)
{
    // A name another live process serves stays that process's: a lock file beside the socket
    // says so (probing the socket would take the place of that process's editor). A socket
    // left behind by a process that has gone is taken over.
    const QString Path = Name.startsWith(QLatin1Char('/')) ? Name
                                                          : QDir::tempPath() + "/" + Name;
    Lock = std::make_unique<QLockFile>(Path + QStringLiteral(".lock"));
    Lock->setStaleLockTime(0);
    if (!Lock->tryLock(0)) {
        Error = Lock->error() == QLockFile::LockFailedError
                    ? QStringLiteral("another process already serves it")
                    : QStringLiteral("cannot create its lock file");
        Lock.reset();
        return false;
    }
    QLocalServer::removeServer(Name);
    Server = new QLocalServer(this);
    if (!Server->listen(Name)) {
        Error = Server->errorString();
        return false;
    }
    connect(Server, &QLocalServer::newConnection, this, [this] { Accept_Connection(); });
    return true;
}

void TEditor_Link::Accept_Connection()
{
    while (QLocalSocket* Socket = Server->nextPendingConnection()) {
        // One editor at a time: a new connection replaces the previous one.
        if (Editor) {
            Editor->disconnect(this);
            Editor->deleteLater();
        }
        Editor = Socket;
        Pending.clear();
        connect(Socket, &QLocalSocket::readyRead, this, [this] { Read_Frames(); });
        connect(Socket, &QLocalSocket::disconnected, this, [this, Socket] {
            if (Editor == Socket)
                Editor = nullptr;
            Socket->deleteLater();
        });
        if (Socket->bytesAvailable() > 0)
            Read_Frames();
    }
}

void TEditor_Link::Read_Frames()
{
    if (!Editor)
        return;
    Pending += Editor->readAll();
    while (Pending.size() >= 4) {
        uint32_t Length = Read_U32(Pending, 0);
        if (Length > Max_Frame_Length) {
            Editor->abort();
            Pending.clear();
            return;
        }
        if (Pending.size() - 4 < static_cast<qsizetype>(Length))
            return;
        QByteArray Payload = Pending.mid(4, Length);
        Pending.remove(0, 4 + static_cast<qsizetype>(Length));
        // The core may run a whole program from here; Editor may be gone when it returns.
        Dispatch_Frame(Payload);
        if (!Editor)
            return;
    }
}

void TEditor_Link::Dispatch_Frame(const QByteArray& Payload)
{
    if (Payload.size() < 4)
        return;
    uint32_t Kind = Read_U32(Payload, 0);
    if (Kind == Frame_User_Event) {
        if (Payload.size() < 12)
            return;
        auto WParam = static_cast<int32_t>(Read_U32(Payload, 4));
        auto LParam = static_cast<int32_t>(Read_U32(Payload, 8));
        if (On_User_Event)
            On_User_Event(F, WParam, LParam);
        return;
    }
    // The core itself ignores kinds other than 40 and texts arriving during a run.
    const QByteArray Program = Payload.mid(4);
    std::string Text(Program.constData(), static_cast<size_t>(Program.size()));
    On_Source_Received(F, Kind, Text);
}

void TEditor_Link::Send(const std::string& Text)
{
    if (!Editor || Editor->state() != QLocalSocket::ConnectedState)
        return;
    QByteArray Frame = U32_Bytes(static_cast<uint32_t>(Text.size()));
    Frame.append(Text.data(), static_cast<qsizetype>(Text.size()));
    Editor->write(Frame);
    // A running program may not return to the event loop for a while.
    Editor->flush();
}

// The editor link: a local socket server that receives program texts and user events from
// an editor and sends the interpreter's messages back, as length-prefixed frames.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;
class QLocalSocket;
struct TForm1;

// Frame kinds the editor sends; the first little-endian u32 of a frame's payload.
inline constexpr uint32_t Frame_Source_Text = 40;   // followed by the program text
inline constexpr uint32_t Frame_User_Event = 4024;  // followed by int32 wParam, int32 lParam

class TEditor_Link : public QObject {
public:
    explicit TEditor_Link(TForm1& Form, QObject* Parent = nullptr);
    ~TEditor_Link() override;

    // Starts listening on Name, replacing a stale socket file of an earlier run. Returns
    // false with Error set when the name cannot be taken, among others when another live
    // process serves it.
    bool Listen(const QString& Name, QString& Error);
    // Sends one text to the connected editor; dropped when no editor is connected.
    void Send(const std::string& Text);

    // Receives the user-event message (wParam, lParam); set by main to the core's handler.
    // While it is empty, frames of that kind are read and dropped.
    std::function<void(TForm1&, int32_t, int32_t)> On_User_Event;

private:
    void Accept_Connection();
    void Read_Frames();
    void Dispatch_Frame(const QByteArray& Payload);

    TForm1& F;
    QLocalServer* Server = nullptr;
    QLocalSocket* Editor = nullptr;  // the one connected editor, or null
    QByteArray Pending;              // bytes received that do not yet make a whole frame
    std::unique_ptr<QLockFile> Lock;  // held while listening: the name is this process's
};

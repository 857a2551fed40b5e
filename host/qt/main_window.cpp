// The main window: its first caption and geometry, closing, and Timer1, the heartbeat that
// starts requested runs and, headless, ends the process when all is done.
#include "host/qt/main_window.h"

#include <QCloseEvent>

#include "events/events.h"
#include "state/form1.h"
#include "host/host.h"
#include "host/qt/version.h"

TMain_Window::TMain_Window(TForm1& Form, bool Is_Headless) : F(Form), Headless(Is_Headless)
{
    setWindowTitle(QString::fromLatin1(Velmora_Version_Text));
    setGeometry(0, 0, 370, 90);
    Reset_Canvas();
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Tick(); });
}

void TMain_Window::Start_Timer1(int Interval_Ms)
{
    Timer1.start(Interval_Ms);
    if (Headless)
        QTimer::singleShot(0, this, [this] { Timer1_Tick(); });
}

void TMain_Window::Timer1_Tick()
{
    // A running program handles window messages, so a tick can arrive inside another one.
    // A run is already in progress then, and the end-of-run check must wait for it.
    if (Tick_Depth > 0)
        return;
    const bool Was_Requested = F.Run_Requested;
    ++Tick_Depth;
    Timer1_Timer(F);
    --Tick_Depth;
    if (!Headless)
        return;
    if (F.Run_Requested) {
        // CHAIN asked for the next program: start it now, not a timer interval later.
        if (Was_Requested)
            QTimer::singleShot(0, this, [this] { Timer1_Tick(); });
        return;
    }
    if (!Events_Can_Start(F) && !(Keep_Running && Keep_Running()))
        F.Platform->Request_Terminate(F.Exception_Seen ? 3 : 0);
}

void TMain_Window::closeEvent(QCloseEvent* Event)
{
    // The close event of object 0 has run already (the event filter asks the program first,
    // tells the editor, and keeps the window open when the program refuses).
    // A program still running must stop at its next statement rather than outlive the window.
    F.Terminate_Requested = true;
    F.Platform->Request_Terminate(0);
    Event->accept();
}

#include "objects/qt/paint_pacer.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>

TPaint_Pacer::TPaint_Pacer(int Frame) : Frame_Ms(Frame) {}

void TPaint_Pacer::Install()
{
    Since_Paint.start();
    qApp->installEventFilter(this);
}

bool TPaint_Pacer::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::UpdateRequest || Reposting || !Watched->isWidgetType())
        return false;
    auto* Window = static_cast<QWidget*>(Watched);
    if (Since_Paint.elapsed() >= Gap_Ms() && !Timer_Set) {
        Paint(Window);
        return true;
    }
    // Too soon: the window's repaint manager still counts its request as sent, so it asks
    // no more until the request we send at the end of the frame is handled.
    if (!Waiting.contains(Window))
        Waiting.append(Window);
    if (!Timer_Set) {
        Timer_Set = true;
        int Left = Gap_Ms() - static_cast<int>(Since_Paint.elapsed());
        QTimer::singleShot(Left > 0 ? Left : 0, this, [this] { Paint_Late(); });
    }
    return true;
}

int TPaint_Pacer::Gap_Ms() const
{
    return static_cast<int>(std::max<qint64>(Frame_Ms, 2 * Paint_Ms));
}

// Paints Window now, timing it; the next frame starts when the paint ends.
void TPaint_Pacer::Paint(QWidget* Window)
{
    QElapsedTimer Clock;
    Clock.start();
    Reposting = true;
    QEvent Request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(Window, &Request);
    Reposting = false;
    Paint_Ms = Clock.elapsed();
    Since_Paint.restart();
}

void TPaint_Pacer::Paint_Late()
{
    Timer_Set = false;
    QList<QPointer<QWidget>> Windows;
    Windows.swap(Waiting);
    QElapsedTimer Clock;
    Clock.start();
    Reposting = true;
    for (const QPointer<QWidget>& Window : Windows)
        if (Window) {
            QEvent Request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(Window, &Request);
        }
    Reposting = false;
    Paint_Ms = Clock.elapsed();
    Since_Paint.restart();
}

// Paints the program's windows at most once a frame. A program that creates, moves or
// changes thousands of objects in a loop lets messages through after many of its
// statements; if every pass repainted the window with all its children, the loop would
// cost the square of the number of objects. Repaint requests that come sooner than a frame
// after the last paint wait for the rest of that frame, then paint once whatever changed.
// A frame lasts at least twice the last paint, so painting never takes more than a third
// of the time, however crowded the windows.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

class TPaint_Pacer : public QObject {
public:
    explicit TPaint_Pacer(int Frame = 16);
    // Installs the pacer on the application for its whole life.
    void Install();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Paint(QWidget* Window);
    void Paint_Late();
    int Gap_Ms() const;

    int Frame_Ms;
    QElapsedTimer Since_Paint;
    qint64 Paint_Ms = 0;
    // Windows whose repaint waits for the end of the frame; one timer serves them all.
    QList<QPointer<QWidget>> Waiting;
    bool Timer_Set = false;
    bool Reposting = false;
};

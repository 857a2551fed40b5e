// The paint pacer: repaint requests of a busy loop become one paint a frame, and the last
// change is painted once the loop lets the frame end.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "objects/qt/paint_pacer.h"

namespace {

class TPaint_Counter : public QWidget {
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

// Requests a repaint of Window and lets messages through, over and over, for Ms.
void Busy_Loop(QWidget& Window, int Ms)
{
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < Ms) {
        Window.update();
        QCoreApplication::processEvents();
    }
}

}  // namespace

TEST(Paint_Pacer, A_Busy_Loop_Paints_Once_A_Frame_And_Its_Last_Change_At_Its_End)
{
    TPaint_Pacer Pacer(20);
    Pacer.Install();
    TPaint_Counter Window;
    Window.resize(100, 100);
    Window.show();
    QCoreApplication::processEvents();
    Busy_Loop(Window, 30);  // let the first paint and any frame in hand pass

    Window.Paints = 0;
    Busy_Loop(Window, 200);
    // 200 ms hold 10 frames of 20 ms; thousands of requests were made.
    EXPECT_GE(Window.Paints, 3);
    EXPECT_LE(Window.Paints, 12);

    const int Before = Window.Paints;
    Window.update();
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < 100) QCoreApplication::processEvents();
    EXPECT_EQ(Window.Paints, Before + 1);
    qApp->removeEventFilter(&Pacer);
}

// The main window (object 0): a program window with its persistent canvas, and Timer1,
// whose ticks start the runs the core has asked for.
#pragma once

#include <QTimer>
#include <functional>

#include "objects/qt/form_window.h"

struct TForm1;

class TMain_Window : public TForm_Window {
public:
    // Headless: ticks start at once, CHAIN runs follow without delay and the application
    // ends by itself when the program has ended and no event can start any more.
    TMain_Window(TForm1& Form, bool Headless);

    // Starts Timer1 with Interval_Ms between ticks (headless runs also tick once at once).
    void Start_Timer1(int Interval_Ms);
    // Something outside the program that keeps a headless run alive while it says so (user
    // actions still to play).
    std::function<bool()> Keep_Running;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void Timer1_Tick();

    TForm1& F;
    const bool Headless;
    QTimer Timer1;
    int Tick_Depth = 0;      // ticks in progress; a run's message handling may nest one
};

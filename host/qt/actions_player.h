// Plays the user actions of --actions FILE on the program's real widgets, as real input
// events, at moments when the interpreter lets messages through and no handler runs.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "host/actions.h"

class QAction;
class QWidget;
struct TForm1;

// How the player finds what it acts on; set from the widget side of objects.
struct TActions_Targets {
    std::function<QWidget*(int32_t)> Widget;       // object N's widget, 0 the main window
    std::function<QAction*(int32_t)> Menu_Action;  // a SUB_MENU's action
    std::function<std::string(int32_t)> Dump;      // the "[object] ..." line (UTF-8)
};

class TActions_Player : public QObject {
public:
    TActions_Player(TForm1& Form, std::vector<TUser_Action> Actions, TActions_Targets Targets);
    // Starts playing; the first action waits for the program to have started.
    void Start();
    // True while actions remain: the run does not end by itself until then.
    bool Playing() const { return Next < Actions.size(); }

private:
    void Tick();
    bool Quiet_Moment();
    void Play(const TUser_Action& A);
    // The widget of A's object when a person could act on it; says why not otherwise.
    QWidget* Available(const TUser_Action& A);
    void Complain(const TUser_Action& A, const std::string& Message);

    TForm1& F;
    std::vector<TUser_Action> Actions;
    TActions_Targets Targets;
    size_t Next = 0;
    QTimer Timer;
    QElapsedTimer Since;  // since the current action became the next one
    bool Waiting = false; // Since runs for the current action
    bool Busy = false;    // an action is being played (its events may let the player tick)
};

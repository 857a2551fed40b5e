// Widget events into the program: the one place of the Qt side that calls the core for the
// events of numbered objects. Every object's widgets carry their object number (a dynamic
// property); the filter reads it on each event, so a widget whose object was deleted (its
// number cleared) reports nothing more, even while Qt still delivers its events.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <map>

class QAbstractButton;
class QAction;
class QEvent;
class QMenu;
class QWidget;
struct TForm1;

class TEvent_Filter : public QObject {
public:
    explicit TEvent_Filter(TForm1& Form, QObject* Parent = nullptr);

    // Reports the events of object Number (kind code Kind) from now on. Object is its widget
    // (a FORM's or the main window's top-level window), its QAction (SUB_MENU) or its QTimer
    // (TIMER). Mouse positions are relative to Mouse_Root (the client area of a window, the
    // widget itself otherwise; null for objects without a mouse). The widgets inside Object
    // at this moment are its own parts (a list's viewport, a spin box's edit field) and report
    // for it; widgets added later belong to other objects.
    void Watch(int32_t Number, int32_t Kind, QObject* Object, QWidget* Mouse_Root);
    // A radio item of an option group (CONTAINER_OPTION) Group: picking it clicks the group.
    void Watch_Item(QAbstractButton* Item, QWidget* Group);
    // The drop-down Menu of menu item Item: opening it clicks the item, as choosing an item
    // that has no sub-items does.
    void Watch_Submenu(QMenu* Menu, QAction* Item);
    // Stops reporting for Object and its own parts (its number is cleared, its signals to the
    // filter disconnected); the widgets of other objects inside it are left as they are.
    void Forget(QObject* Object);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool Mouse_Event(QObject* Watched, QEvent* Event, int32_t Number, int32_t Kind);
    bool Key_Event(QObject* Watched, QEvent* Event, int32_t Number, int32_t Kind);
    bool Window_Event(QObject* Watched, QEvent* Event, int32_t Number, int32_t Kind);
    void Connect_Signals(QObject* Object);
    bool Already_Seen(QEvent* Event);
    bool Keys_Bound(int32_t Number, bool Down);

    TForm1& F;
    std::map<int32_t, int> Bound_Keys;  // objects whose key events are bound: 1 down, 2 up
    int32_t Armed_Click = -1;  // the object a left button went down on: its release clicks it
    // The last input event seen: Qt hands an event a widget did not accept on to the widget's
    // parent, and the object that got it first is the one it was meant for.
    struct TInput_Mark {
        int Type = 0;
        quint64 Timestamp = 0;
        int A = 0, B = 0, C = 0, D = 0;
    } Last_Input;
};

// True while the program handles a widget event (its handler may be running): a widget may
// then be the sender of the event being handled and must outlive it.
bool Dispatching_Event();

// While one of these lives, what widgets report is dropped: creating, destroying and moving
// widgets raises show, hide and resize events that are no one's doing.
class TQuiet_Events {
public:
    TQuiet_Events();
    ~TQuiet_Events();
    TQuiet_Events(const TQuiet_Events&) = delete;
    TQuiet_Events& operator=(const TQuiet_Events&) = delete;
};

// The objects' widgets for those who act as the person in front of the screen (the player of
// user actions) and for the one-line description of an object: they answer for the objects
// platform of the running interpreter (TQt_Objects_Platform::Current()).
#pragma once

#include <QPoint>
#include <cstdint>
#include <string>

class QAction;
class QWidget;

// The widget of object Number: 0 is the main window; a FORM is its window (->window() of a
// control is the window it is in); null when the object does not exist or has no widget
// (SUB_MENU, TIMER, DLIST, IMAGE).
QWidget* Widget_Of(int32_t Number);
// The menu item of SUB_MENU Number (null otherwise); the menus holding it are its
// associatedObjects().
QAction* Menu_Action_Of(int32_t Number);

// Where a pointer at Position of object Number lands, as a person's would: the innermost
// widget under it (a list's viewport, a control placed over the object) and the position in
// that widget. Positions of an object are relative to its client area (under a window's menu
// bar). Widget is null when the object has no widget or the position is outside it.
struct TPointer_Target {
    QWidget* Widget = nullptr;
    QPoint Position;
};
TPointer_Target Pointer_Target(int32_t Number, QPoint Position);
// The centre of object Number's client area, relative to that area ((0, 0) when none).
QPoint Centre_Of(int32_t Number);

// The line "[object] N kind=K left=L top=T width=W height=H visible=0/1 enabled=0/1
// text="TEXT"" (UTF-8, no line end) describing object Number as it is now; TEXT is what the
// person sees as its caption or text, each line break shown as "|". Empty when the object
// does not exist.
std::string Dump_Line(int32_t Number);

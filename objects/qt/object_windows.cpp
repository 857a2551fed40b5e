// The native windows of objects, for HANDLE and HANDLE_FORM, and the application's title.
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include "objects/qt/qt_objects_platform.h"
#include "state/qt/qt_text.h"

// A control shows in its window: the id is the window's, so that no control becomes a
// native window of its own only to be named. A menu bar shows in its window too; a menu
// (MAIN_MENU_POP) is a window of its own. Ids are the window system's, cut to 32 bits.
int32_t TQt_Objects_Platform::Window_Id(int32_t Number)
{
    QWidget* Widget = Widget_Of(Number);
    if (Widget == nullptr) return 0;
    QWidget* Window = qobject_cast<QMenu*>(Widget) != nullptr ? Widget : Widget->window();
    return static_cast<int32_t>(static_cast<uint32_t>(Window->winId()));
}

// The desktop names the application by its display name (task bars, window lists); the
// windows keep their own captions.
void TQt_Objects_Platform::Set_Application_Title(const std::string& Title)
{
    QGuiApplication::setApplicationDisplayName(To_QString(Title));
}

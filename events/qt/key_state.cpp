// A key is down from its first press to its release (the repeats of a held key change
// nothing). Shift, Ctrl and Alt hold both their general code and their left-hand code
// (16 and 160, 17 and 162, 18 and 164), as the desktop reports them; mouse buttons hold
// their codes (left 1, right 2, middle 4). Input the application does not see (a key
// released while another program had the focus) would leave a key down for ever: every
// key counts as released once the application loses the focus.
#include "events/qt/key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "events/qt/key_codes.h"

namespace {

// The left-hand code of a modifier's general code, 0 for other keys.
int32_t Left_Hand_Code(int32_t Code)
{
    switch (Code) {
    case 16: return 160;
    case 17: return 162;
    case 18: return 164;
    default: return 0;
    }
}

int32_t Button_Code(Qt::MouseButton Button)
{
    switch (Button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

}  // namespace

void TKey_State::Install() { qApp->installEventFilter(this); }

int32_t TKey_State::Highest_Down() const
{
    for (int32_t Code = 255; Code > 0; --Code)
        if (Down.test(static_cast<size_t>(Code))) return Code;
    return 0;
}

void TKey_State::Set(int32_t Code, bool Is_Down)
{
    if (Code <= 0 || Code > 255) return;
    Down.set(static_cast<size_t>(Code), Is_Down);
    if (int32_t Left = Left_Hand_Code(Code)) Down.set(static_cast<size_t>(Left), Is_Down);
}

bool TKey_State::eventFilter(QObject* Watched, QEvent* Event)
{
    // An event Qt hands on to a parent passes here again and sets the same state.
    switch (Event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* Key = static_cast<QKeyEvent*>(Event);
        if (Key->isAutoRepeat()) break;
        // The key's own code: a shifted symbol is the key that types it.
        Set(Virtual_Key_Code(Key->key(), Key->modifiers() & Qt::KeypadModifier),
            Event->type() == QEvent::KeyPress);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Set(Button_Code(static_cast<QMouseEvent*>(Event)->button()), true);
        break;
    case QEvent::MouseButtonRelease:
        Set(Button_Code(static_cast<QMouseEvent*>(Event)->button()), false);
        break;
    case QEvent::ApplicationDeactivate:
        Down.reset();
        break;
    default:
        break;
    }
    (void)Watched;
    return false;
}

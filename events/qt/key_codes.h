// Keys as programs see them: Qt's key codes and modifiers turned into the desktop's virtual
// key codes and the Modifier_* bits of key events.
#pragma once

#include <Qt>
#include <cstdint>

// The virtual key code of Key (a Qt::Key) pressed with Modifiers: letters and digits are their
// upper-case ASCII code, shifted symbols the code of their key on a US keyboard, named keys
// the desktop's codes (Return 13, Escape 27, arrows 37-40, F1 112, ...). 0 for keys that have
// none.
int32_t Virtual_Key_Code(int Key, Qt::KeyboardModifiers Modifiers);
// The Modifier_* bits of events/events.h held during an event: Shift, Alt, Ctrl, and the left
// mouse button when Buttons holds it.
int32_t Modifier_Bits(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);

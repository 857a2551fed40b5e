// Qt's keys as virtual key codes: a table of the named keys, and the symbols of a US keyboard
// brought back to the key that types them.
#include "events/qt/key_codes.h"

#include <iterator>

#include "events/events.h"

namespace {

struct TKey_Row {
    int Key;       // Qt::Key
    int32_t Code;  // virtual key code
};

// Keys whose code is not their character's.
const TKey_Row Named_Keys[] = {
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},     {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},     {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},      {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},      {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},      {Qt::Key_Print, 44},    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},    {Qt::Key_Help, 47},     {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},      {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
};

// Characters typed with Shift (or on their own, for the punctuation keys), by the key that
// types them on a US keyboard.
const TKey_Row Symbol_Keys[] = {
    {Qt::Key_Exclam, '1'},       {Qt::Key_At, '2'},           {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},       {Qt::Key_Percent, '5'},      {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},    {Qt::Key_Asterisk, '8'},     {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},   {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},        {Qt::Key_Plus, 187},         {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},         {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},       {Qt::Key_Greater, 190},      {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},     {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},  {Qt::Key_BraceLeft, 219},    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},          {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},   {Qt::Key_QuoteDbl, 222},
};

// The keys of the numeric keypad, with the keypad modifier.
const TKey_Row Keypad_Keys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

int32_t Look_Up(const TKey_Row* Rows, size_t Count, int Key)
{
    for (size_t I = 0; I < Count; ++I)
        if (Rows[I].Key == Key) return Rows[I].Code;
    return 0;
}

}  // namespace

int32_t Virtual_Key_Code(int Key, Qt::KeyboardModifiers Modifiers)
{
    if (Modifiers & Qt::KeypadModifier) {
        if (Key >= Qt::Key_0 && Key <= Qt::Key_9) return 96 + (Key - Qt::Key_0);
        if (int32_t Code = Look_Up(Keypad_Keys, std::size(Keypad_Keys), Key)) return Code;
    }
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z) return Key;  // Qt's codes are the upper-case letters
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9) return Key;
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24) return 112 + (Key - Qt::Key_F1);
    if (int32_t Code = Look_Up(Named_Keys, std::size(Named_Keys), Key)) return Code;
    return Look_Up(Symbol_Keys, std::size(Symbol_Keys), Key);
}

int32_t Modifier_Bits(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons)
{
    int32_t Bits = 0;
    if (Modifiers & Qt::ShiftModifier) Bits |= Modifier_Shift;
    if (Modifiers & Qt::AltModifier) Bits |= Modifier_Alt;
    if (Modifiers & Qt::ControlModifier) Bits |= Modifier_Ctrl;
    if (Buttons & Qt::LeftButton) Bits |= Modifier_Left_Button;
    return Bits;
}

// The program's windows and controls as the core sees them: one widget per object number,
// created, changed, read and destroyed through this interface. Object 0 is the main window,
// which exists from start-up and is never created or destroyed here. Every text crossing
// the interface is an 8-bit (Windows-1252) byte string; the Qt side converts.
#pragma once

#include <cstdint>
#include <string>

// Numeric properties of widgets. Colours are 0xBBGGRR (red in the low byte).
enum class TProperty : int32_t {
    Left, Top, Width, Height,  // pixels; a FORM's Left/Top are its screen position
    Client_Width, Client_Height,  // read only: the inner area
    Visible, Enabled,          // 0 or 1; TAB: whether the page is shown among the pages
    // 1: the widget fills its parent (FULL_SPACE) from now on, its new size readable at once
    // through Width and Height; 0: placed by Left, Top, Width and Height again.
    Align_Client,
    // Background. SHAPE: its fill. PICTURE, and BUTTON_PICTURE's glyph: the whole drawing
    // surface is painted in it, erasing what was drawn.
    Color,
    // The font: points; style bits 1 bold, 2 italic, 4 underline, 8 strike; its colour. A
    // PICTURE's is the font its drawing surface writes with (Font_Name likewise).
    Font_Size, Font_Style, Font_Color,
    Cursor,                    // the language's cursor codes: 0, -1, -2, -3, -4, -11, -18, -20, -21
    Hint_Shown,                // 0 or 1
    Border_Style,              // FORM, main window: 0 none, 1 small tool window, 2 sizeable
    Window_State,              // FORM, main window: 0 normal, 1 minimised, 2 maximised
    Range_Min, Range_Max, Position,  // TRACK_BAR, SCROLL_BAR, PROGRESS_BAR, SPIN
    Vertical,                  // TRACK_BAR, SCROLL_BAR, PROGRESS_BAR: 0 or 1
    Checked,                   // CHECK, OPTION, SUB_MENU, LED1, SWITCH1: 0 or 1;
                               // TAB: 1 makes it the active page of its CONTAINER_TAB
    Secret,                    // EDIT: 1 shows "*" for every character
    Timer_Enabled, Timer_Interval,  // TIMER: 0 or 1; milliseconds
    Item_Index,                // CONTAINER_OPTION: the selected item, -1 none
    // PICTURE: size of its drawing surface; BUTTON_PICTURE: of its glyph bitmap (pixels).
    // What was drawn inside the new size stays.
    Surface_Width, Surface_Height,
    // Read only: the id of the native window the widget shows in (an X11 window id; a child
    // control gives its window's, rather than being made a native window of its own), 0 when
    // it shows in none.
    Window_Id,
};

// Text properties of widgets.
enum class TText_Property : int32_t {
    Caption,    // window title, button or label text, menu item text, group title
    Text,       // content of EDIT, MEMO, COMBO, SPIN, MEMO_RICH (lines joined by CR LF)
    Hint,       // tool tip
    Font_Name,
    Application_Title,  // object 0 only: the name the desktop shows for the application
};

// Actions on widgets that are neither properties nor creation.
enum class TObject_Action : int32_t {
    Set_Focus,
    To_Foreground, To_Background,
    Show_Modal,     // blocks, letting messages through, until the window is closed again
    Clear_Surface,  // PICTURE: paints its surface white; FORM, main window: wipes drawings
};

struct TObjects_Platform {
    virtual ~TObjects_Platform() = default;

    // Creates the widget of object Number (kind code Kind) whose owner is object Owner (its
    // visual parent, for window controls; a FORM is a top-level window of its own). Visible
    // false: the widget starts hidden. Kinds without a window (TIMER, DLIST, IMAGE, menus
    // until attached) are created all the same.
    virtual void Create(int32_t Number, int32_t Kind, int32_t Owner, bool Visible) = 0;
    // Destroys the widget of Number; whatever it still sends is dropped (it may be the
    // widget whose event handler is running: it goes only once control is back in the loop).
    virtual void Destroy(int32_t Number) = 0;
    // Makes Parent the visual parent of Number (SUB_MENU: attaches the item at the end of the
    // menu or item Parent; TAB: becomes a page of the CONTAINER_TAB Parent). -1 detaches a
    // SUB_MENU from its menu.
    virtual void Set_Parent(int32_t Number, int32_t Parent) = 0;

    virtual void Set_Property(int32_t Number, TProperty Property, int32_t Value) = 0;
    virtual int32_t Get_Property(int32_t Number, TProperty Property) = 0;
    virtual void Set_Text(int32_t Number, TText_Property Property, const std::string& Text) = 0;
    virtual std::string Get_Text(int32_t Number, TText_Property Property) = 0;
    virtual void Act(int32_t Number, TObject_Action Action) = 0;

    // Print targets: draws Text at (X, Y) on the canvas of a FORM or the surface of a PICTURE,
    // with its font; appends Text as a new line (MEMO) or item (LIST, COMBO).
    virtual void Draw_Text(int32_t Number, int32_t X, int32_t Y, const std::string& Text) = 0;
    virtual void Append_Line(int32_t Number, const std::string& Text) = 0;
};

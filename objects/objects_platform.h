// The program's windows and controls as the core sees them: one widget per object number,
// created, changed, read and destroyed through this interface. Object 0 is the main window,
// which exists from start-up and is never created or destroyed here. Every text crossing
// the interface is an 8-bit (Windows-1252) byte string; the Qt side converts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Numeric properties of widgets. Colours are 0xBBGGRR (red in the low byte).
enum class TProperty : int32_t {
    // Pixels; a window's (main window, FORM) are those of its outer frame, Left/Top its screen
    // position. Setting one ends Align_Client; a PICTURE's drawing surface takes its new size.
    Left, Top, Width, Height,
    Client_Width, Client_Height,  // read only: the inner area (a window's is under its menu bar)
    Visible, Enabled,          // 0 or 1
    Align_Client,              // 1: the widget fills its parent and follows its resizes
                               // (FULL_SPACE; a PICTURE's surface takes the new size once);
                               // 0: placed
    Color,                     // background (SHAPE: its fill; PICTURE: paints its whole surface;
                               // a window: wipes its canvas to the colour)
    Font_Size, Font_Style,     // points; style bits: 1 bold, 2 italic, 4 underline, 8 strike
    Font_Color,
    Cursor,                    // the language's cursor codes: 0, -1, -2, -3, -4, -11, -18, -20, -21
    Hint_Shown,                // 0 or 1
    Border_Style,              // FORM: 0 none, 1 small tool window, 2 normal sizeable
    Window_State,              // FORM: 0 normal, 1 minimised, 2 maximised
    Range_Min, Range_Max, Position,  // TRACK_BAR, SCROLL_BAR, PROGRESS_BAR, SPIN (a SPIN whose
                               // minimum and maximum are both 0 has no limits)
    Vertical,                  // TRACK_BAR, SCROLL_BAR, PROGRESS_BAR: 0 or 1; a PROGRESS_BAR
                               // that turns swaps its width and height
    Checked,                   // CHECK, OPTION, SUB_MENU: 0 or 1; TAB: 1 makes it the active
                               // page, 0 hides its page
    Secret,                    // EDIT: 1 shows "*" for every character
    Timer_Enabled, Timer_Interval,  // TIMER: 0 or 1; milliseconds (0: the timer never fires)
    Item_Index,                // LIST, COMBO, CONTAINER_OPTION: the selected item from 0,
                               // -1 none
    // EDIT, MEMO, COMBO, SPIN, MEMO_RICH: the selection, as positions in the text that Text
    // reads (from 0, before the first character; a line end counts 2, as its CR LF does).
    // Setting the start moves the caret there and empties the selection; setting the length
    // selects that many characters from the start. Positions past the text stop at its end;
    // a position inside a CR LF is the end of its line.
    Selection_Start, Selection_Length,
    Scroll_Bars,               // MEMO, MEMO_RICH, GRID: the bars always shown, 1 horizontal,
                               // 2 vertical, 3 both, 0 none (a new one shows them when needed)
};

// Text properties of widgets.
enum class TText_Property : int32_t {
    Caption,    // window title, button or label text, menu item text, group title
    Text,       // content of EDIT, MEMO, COMBO, SPIN, MEMO_RICH; LIST, DLIST: their items
                // (lines joined by CR LF)
    Hint,       // tool tip
    Font_Name,
    Selected,   // EDIT, MEMO, COMBO, SPIN, MEMO_RICH: the selected text (line ends CR LF);
                // setting it replaces the selection, the caret ends after the new text
};

// Actions on widgets that are neither properties nor creation.
enum class TObject_Action : int32_t {
    Set_Focus,
    To_Foreground, To_Background,
    Show_Modal,     // blocks, letting messages through, until the window is closed again
    Drop_Down,      // COMBO: its list drops down; MAIN_MENU_POP: shown at screen position (0, 0)
    // The clipboard. MEMO: copies or cuts the selected text, pastes the clipboard's text over
    // the selection; PICTURE, IMAGE: copies the picture, and a paste makes the clipboard's
    // image the picture (nothing changes when the clipboard holds none).
    Clipboard_Copy, Clipboard_Cut, Clipboard_Paste,
};

// Grids (GRID): one row or one column of cells.
enum class TGrid_Line : int32_t { Row, Column };

// Numeric properties of grids. Rows and columns are indexed from 0 at this interface.
enum class TGrid_Property : int32_t {
    Rows, Columns,                // counts, at least 1 each
    Fixed_Rows, Fixed_Columns,    // the first rows (columns) are headers the person cannot edit;
                                  // each below its count
    Row_Height, Column_Width,     // default sizes in pixels, given to every row (column)
    Row_Sizing, Column_Sizing,    // 1: the person may resize rows (columns) with the mouse
    Fixed_Color,                  // of the fixed cells
    Current_Row, Current_Column,  // read only: the selected cell; -1 when none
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
    // The id of the native window object Number shows in (an X11 window id; a child control
    // gives its window's rather than being made a native window of its own; a menu its own),
    // 0 when it shows in none. A platform that hands out no ids answers 0 for every object.
    virtual int32_t Window_Id(int32_t Number)
    {
        (void)Number;
        return 0;
    }
    // The name the desktop shows for the application as a whole (APPLICATION_TITLE); the
    // main window's caption stays as it is. A platform without such a name ignores it.
    virtual void Set_Application_Title(const std::string& Title) { (void)Title; }

    // Grids. Cell, line and index arguments lie inside the grid's counts (the core checks);
    // a cell never written reads as "". Insert_Line puts an empty row (column) before Index,
    // Index = count appending it; Line_At gives the row (column) shown at pixel Pixel of the
    // grid's area (y for rows, x for columns), -1 for none.
    virtual void Set_Grid(int32_t Number, TGrid_Property Property, int32_t Value) = 0;
    virtual int32_t Get_Grid(int32_t Number, TGrid_Property Property) = 0;
    virtual void Set_Cell(int32_t Number, int32_t Row, int32_t Column,
                          const std::string& Text) = 0;
    virtual std::string Get_Cell(int32_t Number, int32_t Row, int32_t Column) = 0;
    virtual void Set_Line_Size(int32_t Number, TGrid_Line Line, int32_t Index,
                               int32_t Pixels) = 0;
    virtual int32_t Get_Line_Size(int32_t Number, TGrid_Line Line, int32_t Index) = 0;
    virtual void Insert_Line(int32_t Number, TGrid_Line Line, int32_t Index) = 0;
    virtual void Delete_Line(int32_t Number, TGrid_Line Line, int32_t Index) = 0;
    virtual int32_t Line_At(int32_t Number, TGrid_Line Line, int32_t Pixel) = 0;

    // Print targets: draws Text at (X, Y) on the canvas of the main window (0) or a FORM or
    // the surface of a PICTURE, with its font; appends Text as a new line (MEMO, MEMO_RICH) or
    // item (LIST, COMBO, DLIST, and the radio items of a CONTAINER_OPTION).
    virtual void Draw_Text(int32_t Number, int32_t X, int32_t Y, const std::string& Text) = 0;
    virtual void Append_Line(int32_t Number, const std::string& Text) = 0;

    // Items of LIST, COMBO and DLIST, lines of MEMO and MEMO_RICH (each paragraph is a line,
    // an empty text has none), numbered from 0. Callers keep Index within 0 .. count - 1,
    // and within 0 .. count for Insert_Item (count appends). A text with line ends makes
    // several lines of a MEMO or MEMO_RICH, and stays one item of the others.
    virtual int32_t Item_Count(int32_t Number) = 0;
    virtual std::string Item(int32_t Number, int32_t Index) = 0;
    virtual void Insert_Item(int32_t Number, int32_t Index, const std::string& Text) = 0;
    virtual void Delete_Item(int32_t Number, int32_t Index) = 0;
    // Every item at once, and every item replaced at once (no item selected afterwards; a
    // COMBO keeps the text of its field).
    virtual std::vector<std::string> Items(int32_t Number) = 0;
    virtual void Set_Items(int32_t Number, const std::vector<std::string>& Items) = 0;
    // Pictures of PICTURE, IMAGE and BUTTON_PICTURE (its glyph). Load_Picture decodes Bytes
    // (BMP, JPEG, PNG, GIF ...; the format is read from the bytes): the image becomes the
    // object's picture at its own size, or with Onto_Surface is drawn onto a PICTURE's surface
    // at (0, 0). False, nothing changed, when the bytes hold no image the platform reads.
    virtual bool Load_Picture(int32_t Number, const std::string& Bytes, bool Onto_Surface) = 0;
    // The picture of a PICTURE or IMAGE encoded as Format ("BMP", "JPG" or "PNG"); false when
    // there is none to encode (an IMAGE never loaded).
    virtual bool Picture_Bytes(int32_t Number, const std::string& Format, std::string& Bytes) = 0;
    // The names of the screen fonts installed on the system.
    virtual std::vector<std::string> Font_Names() = 0;
};

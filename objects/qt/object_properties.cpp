// The numeric properties of objects: geometry, visibility, colours, fonts, cursors, windows'
// borders and states, ranges, marks and timers, written into the widgets and read back from
// them as they are now.
#include "objects/qt/qt_objects_platform.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "objects/objects.h"
#include "objects/qt/form_window.h"

namespace {

// A TIMER is enabled or not whatever its interval; one whose interval is 0 never fires (as
// the timer component of the language's platform), while a QTimer of interval 0 would fire
// at every pass of the event loop. Its enabled state is kept here, a timer created enabled.
const char* const Timer_Enabled_Property = "velmora_timer_enabled";

// Reads the enabled flag stored on the timer as a dynamic property. A timer that was never given
// the flag reports whether it is running instead.
bool Timer_Enabled(const QTimer& Timer)
{
    const QVariant Enabled = Timer.property(Timer_Enabled_Property);
    return Enabled.isValid() ? Enabled.toBool() : Timer.isActive();
}

// Runs the timer while it is enabled with an interval above 0, and stops it otherwise.
// Restart: its wait starts again (a new interval); otherwise a running timer goes on.
void Run_Timer(QTimer& Timer, bool Restart)
{
    // Both conditions are checked on every call. Setting an interval of 0 stops an enabled timer,
    // and giving a disabled timer an interval leaves it stopped. start() with no argument begins a
    // fresh wait of the current interval, even when the timer is already running.
    if (!Timer_Enabled(Timer) || Timer.interval() <= 0) Timer.stop();
    else if (Restart || !Timer.isActive()) Timer.start();
}

// The core's colour holds red in its lowest byte, green in the next byte and blue in the third;
// any higher byte is dropped. For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
QColor From_Bgr(int32_t Value)
{
    return QColor(Value & 0xFF, (Value >> 8) & 0xFF, (Value >> 16) & 0xFF);
}

int32_t To_Bgr(const QColor& Colour)
{
    // This is the inverse of From_Bgr. Each channel is 0 to 255 and alpha is not carried, so the
    // result always lies between 0 and 0xFFFFFF.
    return Colour.red() | Colour.green() << 8 | Colour.blue() << 16;
}

// The language's cursor codes and the shapes they stand for; 0 is the widget's own cursor.
struct TCursor_Row {
    int32_t Code;
    Qt::CursorShape Shape;
};
// Both directions look codes up by a linear scan of this table. Writing a code that is not in the
// table leaves the cursor unchanged, and reading a shape that is not in it gives 0.
const TCursor_Row Cursors[] = {
    {-1, Qt::BlankCursor}, {-2, Qt::ArrowCursor},     {-3, Qt::CrossCursor},
    {-4, Qt::IBeamCursor}, {-11, Qt::WaitCursor},     {-18, Qt::ForbiddenCursor},
    {-20, Qt::WhatsThisCursor}, {-21, Qt::PointingHandCursor},
};

// Kinds whose background is the field a text is typed or listed in.
bool Has_Field(int32_t Kind)
{
    // These kinds take their background from the palette's Base role and their text colour from
    // Text; every other kind uses Window and WindowText.
    return In_Set(Kinds({Kind_Edit, Kind_Memo, Kind_Combo, Kind_List, Kind_Spin, Kind_Grid,
                         Kind_Memo_Rich}),
                  Kind);
}

// Only these two kinds take a border style and a window state; for any other kind those properties
// are ignored on writing and read as 0.
bool Is_Window(int32_t Kind) { return Kind == Kind_Form0 || Kind == Kind_Form; }


// A radio button that is the checked one of its group can be unchecked with the rule off only.
void Set_Checked(QAbstractButton* Button, bool Checked)
{
    // Exclusivity is restored afterwards, so the button still acts as part of its radio group.
    // Checking it leaves exclusivity on, so the group's other buttons are unchecked.
    const bool Exclusive = Button->autoExclusive();
    if (!Checked) Button->setAutoExclusive(false);
    Button->setChecked(Checked);
    Button->setAutoExclusive(Exclusive);
}

}  // namespace

void TQt_Objects_Platform::Set_Geometry(TQt_Object& Object, TProperty Property, int32_t Value)
{
    // Applies one property to a rectangle, and any property other than Left, Top or Width is taken
    // as Height. moveLeft and moveTop keep the size, and a negative size becomes 0; for example,
    // Width -5 gives width 0.
    auto Apply = [Property, Value](QRect& R) {
        switch (Property) {
        case TProperty::Left: R.moveLeft(Value); break;
        case TProperty::Top: R.moveTop(Value); break;
        case TProperty::Width: R.setWidth(std::max(0, Value)); break;
        default: R.setHeight(std::max(0, Value)); break;
        }
    };
    // Placing an object ends its filling of the parent.
    Object.Fills = false;
    // A form is placed by its outer frame, and Get_Property reads the frame back, so a written
    // Left reads back unchanged.
    if (auto* Window = qobject_cast<TForm_Window*>(Object.Widget)) {
        QRect Frame = Window->Frame_Rect();
        Apply(Frame);
        Window->Set_Frame_Geometry(Frame.x(), Frame.y(), Frame.width(), Frame.height());
        return;
    }
    QWidget* Widget = Object.Widget;
    // For tab pages and menus, writing geometry does nothing beyond clearing Fills.
    if (Widget == nullptr || Object.Kind == Kind_Tab || Object.Kind == Kind_Main_Menu ||
        Object.Kind == Kind_Main_Menu_Pop)
        return;
    // The widget's own filling is switched off as well, so that it matches Object.Fills.
    TFill_Follower::Set_Filling(Widget, false);
    QRect Area = Widget->geometry();
    Apply(Area);
    Widget->setGeometry(Area);
    // A picture's drawing surface takes the size given to it.
    auto* Picture = dynamic_cast<TPicture_Widget*>(Widget);
    // The surface keeps its other side, and each side of the surface is at least 1 pixel. So a
    // Width of 0 gives a widget of width 0 but a surface of width 1.
    if (Picture != nullptr && Property == TProperty::Width)
        Picture->Resize_Surface(QSize(std::max(1, Value), Picture->Surface().height()));
    if (Picture != nullptr && Property == TProperty::Height)
        Picture->Resize_Surface(QSize(Picture->Surface().width(), std::max(1, Value)));
}

void TQt_Objects_Platform::Set_Window_Property(TQt_Object& Object, TProperty Property,
                                               int32_t Value)
{
    QWidget* Window = Object.Widget;
    if (Window == nullptr || !Is_Window(Object.Kind)) return;
    if (Property == TProperty::Window_State) {
        // A value of 1 minimizes the window and 2 maximizes it; any other value restores the
        // normal state. Get_Property reads back the same codes.
        Window->setWindowState(Value == 1 ? Qt::WindowMinimized
                               : Value == 2 ? Qt::WindowMaximized
                                            : Qt::WindowNoState);
        return;
    }
    // A value of 0 gives a frameless window, 1 a tool window, and any other value a normal framed
    // window. Get_Property reads these back as 0, 1 and 2.
    Qt::WindowFlags Flags = Qt::Window;
    if (Value == 0) Flags |= Qt::FramelessWindowHint;
    if (Value == 1) Flags = Qt::Tool;
    // New flags hide the window and may move it; it stays where and as it was.
    const bool Shown = !Window->isHidden();
    const QRect Area = Window->geometry();
    Window->setWindowFlags(Flags);
    Window->setGeometry(Area);
    if (Shown) Window->show();
}

bool TQt_Objects_Platform::Set_Range(TQt_Object& Object, TProperty Property, int32_t Value)
{
    // Each of the three widget kinds handles all four range properties and returns true;
    // Set_Property does not use the result. For a slider, Qt keeps the value inside the range and
    // adjusts it when a limit changes.
    if (auto* Slider = qobject_cast<QAbstractSlider*>(Object.Widget)) {
        if (Property == TProperty::Range_Min) Slider->setMinimum(Value);
        if (Property == TProperty::Range_Max) Slider->setMaximum(Value);
        if (Property == TProperty::Position) Slider->setValue(Value);
        if (Property == TProperty::Vertical)
            Slider->setOrientation(Value != 0 ? Qt::Vertical : Qt::Horizontal);
        return true;
    }
    if (auto* Bar = qobject_cast<QProgressBar*>(Object.Widget)) {
        if (Property == TProperty::Range_Min) Bar->setMinimum(Value);
        if (Property == TProperty::Range_Max) Bar->setMaximum(Value);
        // A position outside the range is held at its nearest end, not ignored.
        if (Property == TProperty::Position)
            Bar->setValue(std::clamp(Value, Bar->minimum(), Bar->maximum()));
        if (Property == TProperty::Vertical) {
            const Qt::Orientation Wanted = Value != 0 ? Qt::Vertical : Qt::Horizontal;
            // Turning the bar swaps its width and height, once.
            if (Bar->orientation() != Wanted) Bar->resize(Bar->height(), Bar->width());
            Bar->setOrientation(Wanted);
        }
        return true;
    }
    if (auto* Spin = qobject_cast<QSpinBox*>(Object.Widget)) {
        // A spin box's limits are stored in the object, and the range is applied again after each
        // of these properties. Range reads the limits back from the object.
        if (Property == TProperty::Range_Min) Object.Range_Min = Value;
        if (Property == TProperty::Range_Max) Object.Range_Max = Value;
        if (Property == TProperty::Position) Spin->setValue(Value);
        // A minimum and maximum of 0 both leave the value free.
        if (Object.Range_Min == 0 && Object.Range_Max == 0)
            Spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        else
            Spin->setRange(Object.Range_Min, Object.Range_Max);
        return true;
    }
    return false;
}

int32_t TQt_Objects_Platform::Range(const TQt_Object& Object, TProperty Property) const
{
    // Reads back what Set_Range writes. For a slider or a bar, Vertical reads 1 or 0, and any
    // other property gives the current value.
    if (auto* Slider = qobject_cast<QAbstractSlider*>(Object.Widget)) {
        if (Property == TProperty::Range_Min) return Slider->minimum();
        if (Property == TProperty::Range_Max) return Slider->maximum();
        if (Property == TProperty::Vertical) return Slider->orientation() == Qt::Vertical;
        return Slider->value();
    }
    if (auto* Bar = qobject_cast<QProgressBar*>(Object.Widget)) {
        if (Property == TProperty::Range_Min) return Bar->minimum();
        if (Property == TProperty::Range_Max) return Bar->maximum();
        if (Property == TProperty::Vertical) return Bar->orientation() == Qt::Vertical;
        return Bar->value();
    }
    if (auto* Spin = qobject_cast<QSpinBox*>(Object.Widget)) {
        // The stored limits are returned rather than the widget's, so the unlimited range reads
        // back as 0 and 0. Vertical falls through to 0 here.
        if (Property == TProperty::Range_Min) return Object.Range_Min;
        if (Property == TProperty::Range_Max) return Object.Range_Max;
        if (Property == TProperty::Position) return Spin->value();
    }
    // Every other kind of widget reads 0 for all range properties.
    return 0;
}

void TQt_Objects_Platform::Set_Colour(TQt_Object& Object, TProperty Property, int32_t Value)
{
    QWidget* Widget = Object.Widget;
    if (Widget == nullptr) return;
    const QColor Colour = From_Bgr(Value);
    QPalette Palette = Widget->palette();
    if (Property == TProperty::Font_Color) {
        // The text colour is written to all three text roles, so labels, fields and buttons all
        // show it. Colour reads it back from Text for field kinds and from WindowText for all
        // others.
        for (auto Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            Palette.setColor(Role, Colour);
        Widget->setPalette(Palette);
        Widget->update();
        return;
    }
    // A form's colour is its client area's background, a picture's colour is painted over its
    // whole surface, and a shape's colour is its fill.
    if (auto* Window = qobject_cast<TForm_Window*>(Widget)) {
        Window->Client().Set_Background(Colour);
    } else if (auto* Picture = dynamic_cast<TPicture_Widget*>(Widget)) {
        Picture->Paint_Surface(Colour);
        // The colour is stored masked to 24 bits, and Colour returns this stored value for a
        // picture instead of reading the surface.
        Object.Painted = Value & 0xFFFFFF;
    } else if (auto* Shape = dynamic_cast<TShape_Widget*>(Widget)) {
        Shape->Set_Fill(Colour);
    } else {
        const QPalette::ColorRole Role = Has_Field(Object.Kind) ? QPalette::Base : QPalette::Window;
        Palette.setColor(Role, Colour);
        Widget->setPalette(Palette);
        // Qt paints a widget's Window role only when autoFillBackground is on; the Base role of
        // field kinds is painted by the widget itself.
        if (Role == QPalette::Window) Widget->setAutoFillBackground(true);
    }
}

int32_t TQt_Objects_Platform::Colour(const TQt_Object& Object, TProperty Property) const
{
    QWidget* Widget = Object.Widget;
    if (Widget == nullptr) return 0;
    if (Property == TProperty::Font_Color)
        return To_Bgr(Widget->palette().color(Has_Field(Object.Kind) ? QPalette::Text
                                                                     : QPalette::WindowText));
    if (auto* Window = qobject_cast<TForm_Window*>(Widget))
        return To_Bgr(Window->Client().Background());
    if (dynamic_cast<TPicture_Widget*>(Widget) != nullptr) return Object.Painted;
    if (auto* Shape = dynamic_cast<TShape_Widget*>(Widget)) return To_Bgr(Shape->Fill());
    const QPalette::ColorRole Role = Has_Field(Object.Kind) ? QPalette::Base : QPalette::Window;
    return To_Bgr(Widget->palette().color(Role));
}

void TQt_Objects_Platform::Set_Font(TQt_Object& Object, TProperty Property, int32_t Value)
{
    QWidget* Widget = Object.Widget;
    if (Widget == nullptr) return;
    QFont Font = Widget->font();
    if (Property == TProperty::Font_Size) {
        // Sizes below 1 become 1 point. Get_Property reads pointSize back, which Qt gives as -1
        // for a font sized in pixels.
        Font.setPointSize(std::max(1, Value));
    } else {
        // Every call sets all four styles. For example, Font_Style 5 gives a bold, underlined font
        // that is not italic, whatever the font was before.
        Font.setBold((Value & 1) != 0);
        Font.setItalic((Value & 2) != 0);
        Font.setUnderline((Value & 4) != 0);
        Font.setStrikeOut((Value & 8) != 0);
    }
    Widget->setFont(Font);
    // After every font change a label is resized to fit its caption in the new font.
    Fit_Caption(Object);
}

void TQt_Objects_Platform::Fit_Caption(TQt_Object& Object)
{
    // A label takes the size of its caption, as desktop labels do, unless it fills its parent.
    auto* Label = qobject_cast<QLabel*>(Object.Widget);
    if (Label == nullptr || Object.Fills) return;
    const QSize Size = Label->sizeHint();
    // The height is at least one line of the font, so a label with an empty caption keeps the
    // height of a line.
    Label->resize(Size.width(), std::max(Size.height(), Label->fontMetrics().height()));
}

void TQt_Objects_Platform::Set_Property(int32_t Number, TProperty Property, int32_t Value)
{
    TQt_Object* Object = Find(Number);
    // An unknown object number is ignored on writing, and Get_Property reads 0 for it.
    if (Object == nullptr) return;
    QWidget* Widget = Object->Widget;
    switch (Property) {
    case TProperty::Left: case TProperty::Top: case TProperty::Width: case TProperty::Height:
        Set_Geometry(*Object, Property, Value);
        return;
    case TProperty::Visible:
        // For an object with an action, the action is shown or hidden; any widget it has is
        // handled below as well.
        if (Object->Action) Object->Action->setVisible(Value != 0);
        if (Object->Kind == Kind_Tab) {
            // The visibility is stored so that Get_Property can read it for a page that is in no
            // tab control.
            Object->Page_Visible = Value != 0;
            if (QTabWidget* Tabs = Tab_Control_Of(Widget))
                Tabs->setTabVisible(Tabs->indexOf(Widget), Value != 0);
        } else if (Widget != nullptr && Object->Kind != Kind_Main_Menu &&
                   Object->Kind != Kind_Main_Menu_Pop) {
            // Main menus and their pop-ups are never shown or hidden through their widget.
            Widget->setVisible(Value != 0);
        }
        return;
    case TProperty::Enabled:
        if (Object->Action) {
            // Item_Enabled is what Get_Property returns for any object that has an action.
            Object->Item_Enabled = Value != 0;
            Object->Action->setEnabled(Value != 0);
        }
        // A widget enabled under a disabled parent stays disabled on screen. Get_Property reads
        // WA_ForceDisabled, the widget's own setting, so it returns what was written here.
        if (Widget != nullptr) Widget->setEnabled(Value != 0);
        return;
    case TProperty::Align_Client:
        if (Widget == nullptr) return;
        // Fills is stored for windows too, and Get_Property returns it exactly as written.
        Object->Fills = Value != 0;
        if (auto* Window = qobject_cast<TForm_Window*>(Widget)) {
            // A window filling its parent fills the desktop's work area.
            if (Object->Fills && Window->screen() != nullptr) {
                const QRect Area = Window->screen()->availableGeometry();
                // Turning filling off leaves the window where it is.
                Window->Set_Frame_Geometry(Area.x(), Area.y(), Area.width(), Area.height());
            }
            return;
        }
        TFill_Follower::Set_Filling(Widget, Object->Fills);
        if (auto* Picture = dynamic_cast<TPicture_Widget*>(Widget); Picture && Object->Fills)
            Picture->Resize_Surface(Picture->size());
        return;
    case TProperty::Color: case TProperty::Font_Color:
        Set_Colour(*Object, Property, Value);
        return;
    case TProperty::Font_Size: case TProperty::Font_Style:
        Set_Font(*Object, Property, Value);
        return;
    case TProperty::Cursor:
        if (Widget == nullptr) return;
        if (Value == 0) {
            // This returns the widget to its inherited cursor. Qt clears WA_SetCursor, so
            // Get_Property then reads 0.
            Widget->unsetCursor();
            return;
        }
        for (const TCursor_Row& Row : Cursors)
            if (Row.Code == Value) Widget->setCursor(Row.Shape);
        return;
    case TProperty::Hint_Shown:
        Object->Hint_Shown = Value != 0;
        // The hint text stays in the object while it is hidden, so showing the hint again restores
        // the same tooltip.
        if (Widget != nullptr) Widget->setToolTip(Object->Hint_Shown ? Object->Hint : QString());
        return;
    case TProperty::Border_Style: case TProperty::Window_State:
        Set_Window_Property(*Object, Property, Value);
        return;
    case TProperty::Range_Min: case TProperty::Range_Max: case TProperty::Position:
    case TProperty::Vertical:
        Set_Range(*Object, Property, Value);
        return;
    case TProperty::Checked:
        if (Object->Action) {
            // The mark is the program's: a person choosing the item does not change it.
            Object->Action->setProperty(Menu_Mark_Property, Value != 0);
            // The action is made checkable first, because Qt ignores setChecked on an action that
            // is not checkable.
            Object->Action->setCheckable(true);
            Object->Action->setChecked(Value != 0);
        } else if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) {
            Set_Checked(Button, Value != 0);
        } else if (Object->Kind == Kind_Tab) {
            // The active page; taken off, the page is hidden.
            Object->Page_Visible = Value != 0;
            if (QTabWidget* Tabs = Tab_Control_Of(Widget)) {
                // Checking a page makes it visible and current, while unchecking it only hides it.
                Tabs->setTabVisible(Tabs->indexOf(Widget), Value != 0);
                if (Value != 0) Tabs->setCurrentWidget(Widget);
            }
        }
        return;
    case TProperty::Secret:
        // Only one-line fields can hide their text; every other kind ignores Secret.
        if (auto* Edit = qobject_cast<QLineEdit*>(Widget))
            Edit->setEchoMode(Value != 0 ? QLineEdit::Password : QLineEdit::Normal);
        return;
    case TProperty::Timer_Enabled:
        if (Object->Timer) {
            Object->Timer->setProperty(Timer_Enabled_Property, Value != 0);
            // No restart is requested, so enabling a timer that is already running does not reset
            // its wait.
            Run_Timer(*Object->Timer, false);
        }
        return;
    case TProperty::Timer_Interval:
        if (Object->Timer) {
            // Negative intervals become 0, which Run_Timer treats as stopped. A new interval
            // always restarts the wait: changing a running timer from 1000 to 500 makes it fire
            // 500 ms from now.
            Object->Timer->setInterval(std::max(0, Value));
            Run_Timer(*Object->Timer, true);
        }
        return;
    case TProperty::Item_Index:
        if (auto* List = qobject_cast<QListWidget*>(Widget)) {
            // A negative index also clears the selection, because moving the current row alone
            // would leave items selected.
            if (Value < 0) List->clearSelection();
            List->setCurrentRow(Value);
        } else if (auto* Combo = qobject_cast<QComboBox*>(Widget)) {
            Combo->setCurrentIndex(Value);
        } else if (auto* Group = dynamic_cast<TOption_Group*>(Widget)) {
            Group->Set_Item_Index(Value);
        }
        return;
    case TProperty::Selection_Start: case TProperty::Selection_Length:
        Set_Selection(*Object, Property, Value);
        return;
    case TProperty::Scroll_Bars:
        Set_Scroll_Bars(*Object, Value);
        return;
    case TProperty::Client_Width: case TProperty::Client_Height:
        // Client sizes come from the widget's layout and cannot be written.
        return;  // read only
    }
}

int32_t TQt_Objects_Platform::Get_Property(int32_t Number, TProperty Property)
{
    const TQt_Object* Object = Find(Number);
    if (Object == nullptr) return 0;
    QWidget* Widget = Object->Widget;
    // Window is non-null only for forms, whose geometry is read from the frame to match
    // Set_Geometry.
    auto* Window = qobject_cast<TForm_Window*>(Widget);
    switch (Property) {
    case TProperty::Left: case TProperty::Top: case TProperty::Width: case TProperty::Height: {
        QRect Area = Window != nullptr   ? Window->Frame_Rect()
                     : Widget != nullptr ? Widget->geometry()
                                         : QRect();
        // An image object is not placed on screen: it reads position 0,0 and the size of its
        // picture.
        if (Object->Kind == Kind_Image) Area = QRect(QPoint(0, 0), Object->Image.size());
        // Menus read an empty rectangle, so all four values are 0.
        if (Object->Kind == Kind_Main_Menu || Object->Kind == Kind_Main_Menu_Pop) Area = QRect();
        if (Property == TProperty::Left) return Area.x();
        if (Property == TProperty::Top) return Area.y();
        return Property == TProperty::Width ? Area.width() : Area.height();
    }
    case TProperty::Client_Width: case TProperty::Client_Height: {
        // For a form, the client size is the size of its client widget; for any other widget, it
        // is the area inside its frame and margins.
        const QRect Inner = Window != nullptr ? Window->Client().rect()
                            : Widget != nullptr ? Widget->contentsRect() : QRect();
        return Property == TProperty::Client_Width ? Inner.width() : Inner.height();
    }
    case TProperty::Visible:
        if (Object->Action) return Object->Action->isVisible();
        if (Object->Kind == Kind_Tab) {
            QTabWidget* Tabs = Tab_Control_Of(Widget);
            // A page that is in no tab control reads the stored visibility.
            if (Tabs == nullptr) return Object->Page_Visible;
            return Tabs->isTabVisible(Tabs->indexOf(Widget));
        }
        if (Object->Kind == Kind_Main_Menu || Object->Kind == Kind_Main_Menu_Pop) return 0;
        // isHidden reflects only the widget's own flag, so a child of a hidden window still reads
        // as visible.
        return Widget != nullptr && !Widget->isHidden();
    case TProperty::Enabled:
        if (Object->Action) return Object->Item_Enabled;
        // A timer read through Enabled gives the same flag as Timer_Enabled.
        if (Object->Timer) return Timer_Enabled(*Object->Timer);
        return Widget != nullptr && !Widget->testAttribute(Qt::WA_ForceDisabled);
    case TProperty::Align_Client: return Object->Fills;
    case TProperty::Color: case TProperty::Font_Color: return Colour(*Object, Property);
    case TProperty::Font_Size: return Widget != nullptr ? Widget->font().pointSize() : 0;
    case TProperty::Font_Style: {
        if (Widget == nullptr) return 0;
        const QFont Font = Widget->font();
        return (Font.bold() ? 1 : 0) | (Font.italic() ? 2 : 0) | (Font.underline() ? 4 : 0) |
               (Font.strikeOut() ? 8 : 0);
    }
    case TProperty::Cursor:
        // Only a cursor set on the widget itself counts, and a shape that is not in the table
        // reads 0.
        if (Widget == nullptr || !Widget->testAttribute(Qt::WA_SetCursor)) return 0;
        for (const TCursor_Row& Row : Cursors)
            if (Row.Shape == Widget->cursor().shape()) return Row.Code;
        return 0;
    case TProperty::Hint_Shown: return Object->Hint_Shown;
    case TProperty::Border_Style:
        if (Widget == nullptr || !Is_Window(Object->Kind)) return 0;
        // Frameless is checked first, so a frameless window reads 0 whatever its type.
        if (Widget->windowFlags() & Qt::FramelessWindowHint) return 0;
        return Widget->windowType() == Qt::Tool ? 1 : 2;
    case TProperty::Window_State:
        if (Widget == nullptr || !Is_Window(Object->Kind)) return 0;
        // A window that is both minimized and maximized reads 1.
        if (Widget->windowState() & Qt::WindowMinimized) return 1;
        return (Widget->windowState() & Qt::WindowMaximized) ? 2 : 0;
    case TProperty::Range_Min: case TProperty::Range_Max: case TProperty::Position:
    case TProperty::Vertical:
        return Range(*Object, Property);
    case TProperty::Checked:
        if (Object->Action) return Object->Action->isChecked();
        if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) return Button->isChecked();
        // A tab page reads as checked only when it is the current page of its tab control.
        if (QTabWidget* Tabs = Object->Kind == Kind_Tab ? Tab_Control_Of(Widget) : nullptr)
            return Tabs->currentWidget() == Widget;
        return 0;
    case TProperty::Secret: {
        auto* Edit = qobject_cast<QLineEdit*>(Widget);
        return Edit != nullptr && Edit->echoMode() == QLineEdit::Password;
    }
    case TProperty::Timer_Enabled: return Object->Timer ? Timer_Enabled(*Object->Timer) : 0;
    case TProperty::Timer_Interval: return Object->Timer ? Object->Timer->interval() : 0;
    case TProperty::Item_Index:
        if (auto* List = qobject_cast<QListWidget*>(Widget)) return List->currentRow();
        if (auto* Combo = qobject_cast<QComboBox*>(Widget)) return Combo->currentIndex();
        if (auto* Group = dynamic_cast<TOption_Group*>(Widget)) return Group->Item_Index();
        // An object without items reads -1, the same value as a list with no current row.
        return -1;
    case TProperty::Selection_Start: case TProperty::Selection_Length:
        return Selection(*Object, Property);
    case TProperty::Scroll_Bars: return Scroll_Bars(*Object);
    }
    return 0;
}

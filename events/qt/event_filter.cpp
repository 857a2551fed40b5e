// The events of the program's widgets as calls into the core: the input and window events a
// filter sees, and the signals it cannot see (clicks of buttons and menu items, changes of
// texts and values, timer ticks). Any call into the core may run a whole handler, and that
// handler may delete the very widget whose event is being handled: nothing of a widget is
// read once the core has been called.
#include "events/qt/event_filter.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <map>

#include "events/events.h"
#include "events/qt/key_codes.h"
#include "execute/execute.h"
#include "objects/objects.h"
#include "state/form1.h"
#include "state/qt/qt_text.h"

namespace {

int Dispatch_Depth = 0;  // calls into the core for widget events in progress
int Quiet_Depth = 0;     // TQuiet_Events alive

const char* const Number_Property = "velmora_number";
const char* const Kind_Property = "velmora_kind";
const char* const Mouse_Root_Property = "velmora_mouse_root";

constexpr uint32_t Bit(TEvent_Kind Kind) { return uint32_t(1) << static_cast<int>(Kind); }
// A left click reported from the mouse: the kind's widget has no click signal of its own.
constexpr uint32_t Mouse_Click = uint32_t(1) << 31;
constexpr uint32_t Mouse = Bit(TEvent_Kind::Mouse_Move) | Bit(TEvent_Kind::Mouse_Down) |
                           Bit(TEvent_Kind::Mouse_Up);
constexpr uint32_t Click = Bit(TEvent_Kind::Click);
constexpr uint32_t Clicks = Click | Mouse_Click | Bit(TEvent_Kind::Double_Click);
constexpr uint32_t Change = Bit(TEvent_Kind::Change);
constexpr uint32_t Window = Bit(TEvent_Kind::Close) | Bit(TEvent_Kind::Activate) |
                            Bit(TEvent_Kind::Show) | Bit(TEvent_Kind::Resize);

// The events each kind's widget raises from its creation on; a kind not listed raises none.
// Key events are raised once ON_KEY_DOWN or ON_KEY_UP has bound them (Keys_Bound).
struct TKind_Events {
    int32_t Kind;
    uint32_t Events;
};
const TKind_Events Kind_Events[] = {
    {Kind_Form0, Clicks | Window | Mouse | Bit(TEvent_Kind::Move)},
    {Kind_Button, Click | Mouse},
    {Kind_Edit, Clicks | Mouse | Change},
    {Kind_Memo, Clicks | Mouse | Change},
    {Kind_Combo, Click | Bit(TEvent_Kind::Double_Click) | Change},
    {Kind_Alpha, Clicks | Mouse},
    {Kind_Form, Clicks | Window | Mouse},
    {Kind_List, Clicks | Mouse},
    {Kind_Picture, Clicks | Mouse},
    {Kind_Check, Click | Mouse},
    {Kind_Option, Click | Bit(TEvent_Kind::Double_Click) | Mouse},
    {Kind_Sub_Menu, Click},
    {Kind_Track_Bar, Change},
    {Kind_Scroll_Bar, Change},
    {Kind_Progress_Bar, Mouse},
    {Kind_Spin, Clicks | Mouse | Change},
    {Kind_Grid, Clicks | Mouse},
    {Kind_Scene2d, Clicks | Mouse},
    {Kind_Container, Clicks | Mouse},
    {Kind_Memo_Rich, Clicks | Mouse | Change},
    {Kind_Button_Picture, Click | Mouse},
    {Kind_Timer, Bit(TEvent_Kind::Timer)},
    {Kind_Panel, Clicks | Mouse},
    {Kind_Container_Option, Click},
    {Kind_Shape, Mouse},
    {Kind_Container_Tab, Mouse},
    {Kind_Tab, Bit(TEvent_Kind::Show) | Mouse},
};

uint32_t Events_Of(int32_t Kind)
{
    for (const TKind_Events& Row : Kind_Events)
        if (Row.Kind == Kind) return Row.Events;
    return 0;
}

int32_t Number_Of(const QObject* Object)
{
    const QVariant Value = Object->property(Number_Property);
    return Value.isValid() ? Value.toInt() : -1;
}

int32_t Kind_Of(const QObject* Object)
{
    return Object->property(Kind_Property).toInt();
}

void Mark(QObject* Object, int32_t Number, int32_t Kind)
{
    Object->setProperty(Number_Property, Number);
    Object->setProperty(Kind_Property, Kind);
}

void Unmark(QObject* Object)
{
    Object->setProperty(Number_Property, QVariant());
    Object->setProperty(Kind_Property, QVariant());
}

// The handler of unhandled exceptions, which must not throw in its turn.
void Abandon_Run(TForm1& F, const char* What) noexcept
{
    try {
        Gestion_Erreurs_Externes(F, What);
    } catch (...) {
        F.Error_Flag = true;
    }
}

// Runs Call, a call into the core for a widget event. A C++ exception must not cross Qt's
// event delivery: it abandons the run as one thrown by a statement does.
template <typename TCall>
void Call_Core(TForm1& F, TCall&& Call) noexcept
{
    ++Dispatch_Depth;
    try {
        Call();
    } catch (const std::exception& E) {
        Abandon_Run(F, E.what());
    } catch (...) {
        Abandon_Run(F, "Unknown exception");
    }
    --Dispatch_Depth;
}

void Report(TForm1& F, int32_t Number, TEvent_Kind Kind, const TEvent_Data& Data = {})
{
    Call_Core(F, [&] { On_Component_Event(F, Number, Kind, Data); });
}

// A signal of Sender: the object it belongs to, unless it was deleted since.
void Report_Signal(TForm1& F, const QObject* Sender, TEvent_Kind Kind)
{
    if (Quiet_Depth > 0) return;
    const int32_t Number = Number_Of(Sender);
    if (Number >= 0) Report(F, Number, Kind);
}

// The object's widget that mouse positions are measured from, found from Widget up through
// the object's own parts; null when the event did not land in it.
QWidget* Mouse_Root(QWidget* Widget, int32_t Number)
{
    for (QWidget* W = Widget; W != nullptr && Number_Of(W) == Number; W = W->parentWidget()) {
        if (W->property(Mouse_Root_Property).toBool()) return W;
        if (W->isWindow()) break;
    }
    return nullptr;
}

}  // namespace

bool Dispatching_Event() { return Dispatch_Depth > 0; }

TQuiet_Events::TQuiet_Events() { ++Quiet_Depth; }
TQuiet_Events::~TQuiet_Events() { --Quiet_Depth; }

TEvent_Filter::TEvent_Filter(TForm1& Form, QObject* Parent) : QObject(Parent), F(Form) {}

void TEvent_Filter::Watch(int32_t Number, int32_t Kind, QObject* Object, QWidget* Mouse_Widget)
{
    const bool Tracks_Mouse = (Events_Of(Kind) & Bit(TEvent_Kind::Mouse_Move)) != 0;
    Mark(Object, Number, Kind);
    if (Object->isWidgetType()) Object->installEventFilter(this);
    if (auto* Widget = qobject_cast<QWidget*>(Object)) {
        // The parts a widget is built of (a viewport, an edit field, a tab bar) receive the
        // person's input in its place.
        for (QWidget* Part : Widget->findChildren<QWidget*>()) {
            if (Number_Of(Part) >= 0 || Part->isWindow()) continue;
            Mark(Part, Number, Kind);
            Part->installEventFilter(this);
            if (Tracks_Mouse) Part->setMouseTracking(true);
        }
    }
    if (Mouse_Widget != nullptr) {
        Mouse_Widget->setProperty(Mouse_Root_Property, true);
        // A control keeps its own mouse: a click it does not use is nobody else's.
        Mouse_Widget->setAttribute(Qt::WA_NoMousePropagation);
        if (Tracks_Mouse) Mouse_Widget->setMouseTracking(true);
    }
    Connect_Signals(Object);
}

void TEvent_Filter::Watch_Item(QAbstractButton* Item, QWidget* Group)
{
    Mark(Item, Number_Of(Group), Kind_Of(Group));
    connect(Item, &QAbstractButton::clicked, this,
            [this, Item] { Report_Signal(F, Item, TEvent_Kind::Click); });
}

void TEvent_Filter::Watch_Submenu(QMenu* Menu, QAction* Item)
{
    connect(Menu, &QMenu::aboutToShow, this, [this, Menu, Item = QPointer<QAction>(Item)] {
        // A drop-down taken from its item since belongs to no object any more.
        if (Item && Item->menu() == Menu) Report_Signal(F, Item, TEvent_Kind::Click);
    });
}

void TEvent_Filter::Forget(QObject* Object)
{
    const int32_t Number = Number_Of(Object);
    if (Number < 0) return;
    Bound_Keys.erase(Number);
    if (Armed_Click == Number) Armed_Click = -1;
    auto Let_Go = [this](QObject* Part) {
        Unmark(Part);
        Part->removeEventFilter(this);
        disconnect(Part, nullptr, this, nullptr);
    };
    if (auto* Widget = qobject_cast<QWidget*>(Object))
        for (QWidget* Part : Widget->findChildren<QWidget*>())
            if (Number_Of(Part) == Number) Let_Go(Part);
    Let_Go(Object);
}

void TEvent_Filter::Connect_Signals(QObject* Object)
{
    auto On = [this, Object](TEvent_Kind Kind_Of_Event) {
        return [this, Object, Kind_Of_Event] { Report_Signal(F, Object, Kind_Of_Event); };
    };
    if (auto* Button = qobject_cast<QAbstractButton*>(Object)) {
        connect(Button, &QAbstractButton::clicked, this, On(TEvent_Kind::Click));
    } else if (auto* Combo = qobject_cast<QComboBox*>(Object)) {
        connect(Combo, &QComboBox::activated, this, On(TEvent_Kind::Click));
        connect(Combo, &QComboBox::editTextChanged, this, On(TEvent_Kind::Change));
    } else if (auto* Edit = qobject_cast<QLineEdit*>(Object)) {
        connect(Edit, &QLineEdit::textChanged, this, On(TEvent_Kind::Change));
    } else if (auto* Memo = qobject_cast<QPlainTextEdit*>(Object)) {
        connect(Memo, &QPlainTextEdit::textChanged, this, On(TEvent_Kind::Change));
    } else if (auto* Rich = qobject_cast<QTextEdit*>(Object)) {
        connect(Rich, &QTextEdit::textChanged, this, On(TEvent_Kind::Change));
    } else if (auto* Spin = qobject_cast<QSpinBox*>(Object)) {
        connect(Spin, &QSpinBox::textChanged, this, On(TEvent_Kind::Change));
    } else if (auto* Slider = qobject_cast<QAbstractSlider*>(Object)) {
        connect(Slider, &QAbstractSlider::valueChanged, this, On(TEvent_Kind::Change));
    } else if (auto* Timer = qobject_cast<QTimer*>(Object)) {
        connect(Timer, &QTimer::timeout, this, On(TEvent_Kind::Timer));
    } else if (auto* Action = qobject_cast<QAction*>(Object)) {
        connect(Action, &QAction::triggered, this, On(TEvent_Kind::Click));
    }
}

bool TEvent_Filter::Already_Seen(QEvent* Event)
{
    TInput_Mark Mark_Of_Event;
    Mark_Of_Event.Type = static_cast<int>(Event->type());
    const auto* Input = static_cast<QInputEvent*>(Event);
    Mark_Of_Event.Timestamp = Input->timestamp();
    Mark_Of_Event.D = static_cast<int>(Input->modifiers());
    if (auto* Mouse_Event = dynamic_cast<QMouseEvent*>(Event)) {
        const QPoint Global = Mouse_Event->globalPosition().toPoint();
        Mark_Of_Event.A = Global.x();
        Mark_Of_Event.B = Global.y();
        Mark_Of_Event.C = static_cast<int>(Mouse_Event->buttons()) |
                          static_cast<int>(Mouse_Event->button()) << 16;
    } else if (auto* Key_Event = dynamic_cast<QKeyEvent*>(Event)) {
        Mark_Of_Event.A = Key_Event->key();
        Mark_Of_Event.B = Key_Event->isAutoRepeat() ? 1 : 0;
        Mark_Of_Event.C = static_cast<int>(Key_Event->nativeScanCode());
    }
    const TInput_Mark& L = Last_Input;
    const bool Same = L.Type == Mark_Of_Event.Type && L.Timestamp == Mark_Of_Event.Timestamp &&
                      L.A == Mark_Of_Event.A && L.B == Mark_Of_Event.B &&
                      L.C == Mark_Of_Event.C && L.D == Mark_Of_Event.D;
    Last_Input = Mark_Of_Event;
    return Same;
}

bool TEvent_Filter::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Quiet_Depth > 0) return false;
    const int32_t Number = Number_Of(Watched);
    if (Number < 0) return false;
    const int32_t Kind = Kind_Of(Watched);
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return Mouse_Event(Watched, Event, Number, Kind);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return Key_Event(Watched, Event, Number, Kind);
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::Move:
        return Window_Event(Watched, Event, Number, Kind);
    default:
        return false;
    }
}

bool TEvent_Filter::Mouse_Event(QObject* Watched, QEvent* Event, int32_t Number, int32_t Kind)
{
    auto* Widget = qobject_cast<QWidget*>(Watched);
    QWidget* Root = Widget != nullptr ? Mouse_Root(Widget, Number) : nullptr;
    if (Root == nullptr || Already_Seen(Event)) return false;
    const TInput_Mark Mark_Of_Event = Last_Input;
    const auto* M = static_cast<QMouseEvent*>(Event);
    const QPoint Local = M->position().toPoint();
    const QPoint At = Root == Widget ? Local : Widget->mapTo(Root, Local);
    const uint32_t Events = Events_Of(Kind);
    const bool Left = M->button() == Qt::LeftButton;
    TEvent_Data Data;
    Data.X = At.x();
    Data.Y = At.y();
    Data.Right_Button = M->button() == Qt::RightButton;
    Data.Modifiers = Modifier_Bits(M->modifiers(), M->buttons());
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        if (Left) Armed_Click = Number;
        if (Events & Bit(TEvent_Kind::Mouse_Down)) Report(F, Number, TEvent_Kind::Mouse_Down, Data);
        break;
    case QEvent::MouseButtonRelease: {
        // A click is a left press and release on the same object, released inside it; it
        // comes before the release itself.
        const bool Clicked = Left && Armed_Click == Number && (Events & Mouse_Click) != 0 &&
                             Root->rect().contains(At);
        if (Left) Armed_Click = -1;
        if (Clicked) Report(F, Number, TEvent_Kind::Click, Data);
        if (Events & Bit(TEvent_Kind::Mouse_Up)) Report(F, Number, TEvent_Kind::Mouse_Up, Data);
        break;
    }
    case QEvent::MouseButtonDblClick:
        // The second press of a double click: no click follows its release.
        if (Left) Armed_Click = -1;
        if (Left && (Events & Bit(TEvent_Kind::Double_Click)))
            Report(F, Number, TEvent_Kind::Double_Click, Data);
        if (Events & Bit(TEvent_Kind::Mouse_Down)) Report(F, Number, TEvent_Kind::Mouse_Down, Data);
        break;
    default:
        if (Events & Bit(TEvent_Kind::Mouse_Move)) Report(F, Number, TEvent_Kind::Mouse_Move, Data);
        break;
    }
    // Handlers may have let other events through meanwhile; Qt may still hand this one to
    // the parent.
    Last_Input = Mark_Of_Event;
    return false;
}

bool TEvent_Filter::Keys_Bound(int32_t Number, bool Down)
{
    // The main window's key events are always bound. Another object's are bound by ON_KEY_DOWN
    // or ON_KEY_UP and stay bound once they have been, whatever OFF_KEY_DOWN does later.
    if (Number == 0) return true;
    const int Flag = Down ? 1 : 2;
    int& Bound = Bound_Keys[Number];
    const TObject_Entry* E = Existing_Entry(F, Number);
    if (E != nullptr && (Down ? E->Key_Down_Line : E->Key_Up_Line) != -1) Bound |= Flag;
    return (Bound & Flag) != 0;
}

bool TEvent_Filter::Key_Event(QObject* Watched, QEvent* Event, int32_t Number, int32_t Kind)
{
    (void)Watched;
    (void)Kind;
    if (Already_Seen(Event)) return false;
    const TInput_Mark Mark_Of_Event = Last_Input;
    const auto* K = static_cast<QKeyEvent*>(Event);
    const bool Down = Event->type() == QEvent::KeyPress;
    // A held key repeats its press only; it is released once.
    if (!Down && K->isAutoRepeat()) return false;
    TEvent_Data Data;
    Data.Key = Virtual_Key_Code(K->key(), K->modifiers());
    Data.Modifiers = Modifier_Bits(K->modifiers(), QGuiApplication::mouseButtons());
    const std::string Typed = Number == 0 && Down ? To_8_Bit(K->text().left(1)) : std::string();
    if (Data.Key != 0 && Keys_Bound(Number, Down))
        Report(F, Number, Down ? TEvent_Kind::Key_Down : TEvent_Kind::Key_Up, Data);
    // The character comes after the key's press, as INKEY$ of the main window only.
    if (!Typed.empty()) Call_Core(F, [&] { On_Key_Press(F, Typed); });
    Last_Input = Mark_Of_Event;
    return false;
}

bool TEvent_Filter::Window_Event(QObject* Watched, QEvent* Event, int32_t Number, int32_t Kind)
{
    auto* Widget = qobject_cast<QWidget*>(Watched);
    if (Widget == nullptr) return false;
    const uint32_t Events = Events_Of(Kind);
    // A TAB's page is shown inside its page control; every other event here is a window's.
    if (Kind == Kind_Tab) {
        if (Event->type() == QEvent::Show && !Event->spontaneous() &&
            Widget->property(Mouse_Root_Property).toBool())
            Report(F, Number, TEvent_Kind::Show);
        return false;
    }
    if (!Widget->isWindow()) return false;
    switch (Event->type()) {
    case QEvent::Close: {
        bool May_Close = true;
        Call_Core(F, [&] { May_Close = On_Close_Request(F, Number); });
        if (May_Close) return false;
        Event->ignore();
        return true;
    }
    case QEvent::WindowActivate:
        if (Events & Bit(TEvent_Kind::Activate)) Report(F, Number, TEvent_Kind::Activate);
        break;
    case QEvent::Show:
        // Shown by the program; the window system's showing of a minimised window is not.
        if (!Event->spontaneous() && (Events & Bit(TEvent_Kind::Show)))
            Report(F, Number, TEvent_Kind::Show);
        break;
    case QEvent::Resize:
        if (Events & Bit(TEvent_Kind::Resize)) Report(F, Number, TEvent_Kind::Resize);
        break;
    case QEvent::Move:
        if (Events & Bit(TEvent_Kind::Move)) Report(F, Number, TEvent_Kind::Move);
        break;
    default:
        break;
    }
    return false;
}

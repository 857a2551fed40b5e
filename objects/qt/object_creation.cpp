// Objects come and go: the widget each kind is made of, its place under its owner, the menus
// and pages that PARENT assembles, and destruction, which may happen inside an event of the
// very widget destroyed.
#include "objects/qt/grid_widget.h"
#include "objects/qt/qt_objects_platform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <limits>

#include "objects/objects.h"
#include "objects/qt/form_window.h"

TQt_Objects_Platform* TQt_Objects_Platform::Current_Platform = nullptr;

namespace {

// The application's style, but an edit field keeping a secret shows "*" for each character.
class TStar_Style : public QProxyStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        if (Hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

QStyle* Star_Style()
{
    // Owned by the application: it must outlive every edit field that uses it.
    static QPointer<QStyle> Style;
    if (!Style) {
        Style = new TStar_Style;
        Style->setParent(QCoreApplication::instance());
    }
    return Style;
}

// The blank glyph of a new picture button: one colour, which the button draws as transparent.
QIcon Blank_Glyph()
{
    QPixmap Glyph(25, 25);
    Glyph.fill(Qt::transparent);
    return QIcon(Glyph);
}


// The window a widget is in: the main window or a FORM; null for none.
TForm_Window* Window_Of(QWidget* Widget)
{
    return Widget != nullptr ? qobject_cast<TForm_Window*>(Widget->window()) : nullptr;
}

}  // namespace

TQt_Objects_Platform::TQt_Objects_Platform(TForm1& Form, TForm_Window& Main_Window)
    : F(Form), Main(Main_Window), Filter(Form)
{
    TQt_Object& Zero = Objects[0];
    Zero.Kind = Kind_Form0;
    Zero.Widget = &Main;
    Filter.Watch(0, Kind_Form0, &Main, &Main.Client());
    Main.Client().installEventFilter(&Follower);
    Current_Platform = this;
}

TQt_Objects_Platform::~TQt_Objects_Platform()
{
    if (Current_Platform == this) Current_Platform = nullptr;
    TQuiet_Events Quiet;
    for (auto& [Number, Object] : Objects) {
        if (Number == 0) continue;
        // Children go with their parents: a QPointer of a widget gone already is null.
        delete Object.Submenu.data();
        delete Object.Action.data();
        delete Object.Timer.data();
        delete Object.Widget.data();
    }
    Objects.clear();
    Filter.Forget(&Main);
    Main.Client().removeEventFilter(&Follower);
}

TQt_Objects_Platform::TQt_Object* TQt_Objects_Platform::Find(int32_t Number)
{
    auto It = Objects.find(Number);
    return It == Objects.end() ? nullptr : &It->second;
}

const TQt_Objects_Platform::TQt_Object* TQt_Objects_Platform::Find(int32_t Number) const
{
    auto It = Objects.find(Number);
    return It == Objects.end() ? nullptr : &It->second;
}

QWidget* TQt_Objects_Platform::Container_Of(int32_t Number)
{
    const TQt_Object* Owner = Find(Number);
    if (Owner == nullptr || Owner->Widget.isNull()) return &Main.Client();
    if (auto* Window = qobject_cast<TForm_Window*>(Owner->Widget)) return &Window->Client();
    return Owner->Widget;
}

QWidget* TQt_Objects_Platform::New_Widget(TQt_Object& Object, QWidget* Container)
{
    switch (Object.Kind) {
    case Kind_Button: return new QPushButton(Container);
    case Kind_Edit: {
        auto* Edit = new QLineEdit(Container);
        Edit->setStyle(Star_Style());
        return Edit;
    }
    case Kind_Memo: return new QPlainTextEdit(Container);
    case Kind_Combo: {
        auto* Combo = new QComboBox(Container);
        Combo->setEditable(true);
        Combo->setInsertPolicy(QComboBox::NoInsert);  // typing does not add items
        return Combo;
    }
    case Kind_Alpha: {
        auto* Label = new QLabel(Container);
        Label->setTextFormat(Qt::PlainText);
        Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return Label;
    }
    case Kind_Form: {
        // A window of its own; the main window only keeps it, so that it goes at the end.
        auto* Window = new TForm_Window(&Main);
        Window->Client().installEventFilter(&Follower);
        return Window;
    }
    case Kind_List: {
        auto* List = new QListWidget(Container);
        // Every row is one line high, as in the list boxes of the language's platform: the
        // view need not measure each item, which a list of 100,000 would feel.
        List->setUniformItemSizes(true);
        return List;
    }
    case Kind_Picture: return new TPicture_Widget(Container);
    case Kind_Check: return new QCheckBox(Container);
    case Kind_Option: return new QRadioButton(Container);
    case Kind_Main_Menu: {
        TForm_Window* Window = Window_Of(Container);
        auto* Bar = new QMenuBar(Window);
        // The bar is not part of the client area: its clicks are not the form's.
        Bar->setAttribute(Qt::WA_NoMousePropagation);
        if (Window != nullptr) Window->Set_Menu_Bar(Bar);
        return Bar;
    }
    case Kind_Main_Menu_Pop: {
        TForm_Window* Window = Window_Of(Container);
        auto* Menu = new QMenu(Window);
        if (Window != nullptr) {
            Menu->setFont(Window->font());
            Window->Client().Set_Popup_Menu(Menu);
        }
        return Menu;
    }
    case Kind_Sub_Menu:
        // Items belong to the main window, not to their form: an item attached to the menu of
        // another form must not go when its first form does.
        Object.Action = new QAction(&Main);
        // Choosing a checkable item toggles its mark in Qt; the program's mark is put back
        // before the choice is reported, so only MARK_ON and MARK_OFF change it.
        QObject::connect(Object.Action, &QAction::toggled, Object.Action,
                         [Action = Object.Action.data()](bool Checked) {
                             const bool Mark = Action->property(Menu_Mark_Property).toBool();
                             if (Checked == Mark) return;
                             const QSignalBlocker Blocker(Action);
                             Action->setChecked(Mark);
                         });
        return nullptr;
    case Kind_Track_Bar: {
        auto* Slider = new QSlider(Qt::Horizontal, Container);
        Slider->setRange(0, 10);
        Slider->setTickPosition(QSlider::TicksBelow);
        Slider->setTickInterval(1);
        Slider->setPageStep(2);
        return Slider;
    }
    case Kind_Scroll_Bar: {
        auto* Bar = new QScrollBar(Qt::Horizontal, Container);
        Bar->setRange(0, 100);
        Bar->setPageStep(1);
        return Bar;
    }
    case Kind_Progress_Bar: {
        auto* Bar = new QProgressBar(Container);
        Bar->setRange(0, 100);
        Bar->setValue(0);
        Bar->setTextVisible(false);
        return Bar;
    }
    case Kind_Spin: {
        auto* Spin = new QSpinBox(Container);
        // No limits until MIN or MAX sets one.
        Spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        Spin->setValue(0);
        return Spin;
    }
    case Kind_Grid: return new TGrid_Widget(Container);
    case Kind_Container: return new QGroupBox(Container);
    case Kind_Memo_Rich: {
        auto* Rich = new QTextEdit(Container);
        Rich->setAcceptRichText(false);
        return Rich;
    }
    case Kind_Button_Picture: {
        auto* Button = new QPushButton(Container);
        Button->setIcon(Blank_Glyph());
        Button->setIconSize(QSize(25, 25));
        return Button;
    }
    case Kind_Timer: {
        Object.Timer = new QTimer(&Main);
        Object.Timer->setInterval(1000);
        Object.Timer->start();
        return nullptr;
    }
    case Kind_Scene2d: return new TScene_Widget(Container);
    case Kind_Panel: return new TPanel_Widget(Container);
    case Kind_Container_Option: return new TOption_Group(Container);
    case Kind_Shape: return new TShape_Widget(Container);
    case Kind_Image: Object.Image = QImage(0, 0, QImage::Format_RGB888); return nullptr;
    case Kind_Container_Tab: return new QTabWidget(Container);
    case Kind_Tab: return new QWidget(Container);
    default: return nullptr;  // DLIST, and kinds without a widget of their own
    }
}

void TQt_Objects_Platform::Create(int32_t Number, int32_t Kind, int32_t Owner, bool Visible)
{
    TQuiet_Events Quiet;
    if (Number <= 0) return;
    if (Find(Number) != nullptr) Destroy(Number);
    TQt_Object& Object = Objects[Number];
    Object.Kind = Kind;
    QWidget* Container = Container_Of(Owner);
    QWidget* Widget = New_Widget(Object, Container);
    Object.Widget = Widget;
    if (Object.Action) {
        Object.Action->setVisible(Visible);
        Filter.Watch(Number, Kind, Object.Action, nullptr);
    }
    if (Object.Timer) Filter.Watch(Number, Kind, Object.Timer, nullptr);
    if (Widget == nullptr || Kind == Kind_Main_Menu || Kind == Kind_Main_Menu_Pop) return;
    if (auto* Window = qobject_cast<TForm_Window*>(Widget)) {
        Filter.Watch(Number, Kind, Window, &Window->Client());
        Window->setVisible(Visible);
        return;
    }
    Filter.Watch(Number, Kind, Widget, Widget);
    if (Kind == Kind_Container || Kind == Kind_Panel || Kind == Kind_Container_Option ||
        Kind == Kind_Tab)
        Widget->installEventFilter(&Follower);
    if (Kind == Kind_Tab) {
        // A page shows nothing until it belongs to a page control.
        Object.Page_Visible = Visible;
        Widget->hide();
        return;
    }
    Widget->setVisible(Visible);
}

void TQt_Objects_Platform::Destroy(int32_t Number)
{
    TQt_Object* Object = Find(Number);
    if (Number == 0 || Object == nullptr) return;
    TQuiet_Events Quiet;
    // Its event may be the one being handled: the widget then goes once Qt is done with it.
    // Otherwise it goes now, so that a program making and deleting objects in a loop does not
    // pile them up until it ends.
    const bool Later = Dispatching_Event();
    auto Drop = [this, Later](QObject* Gone) {
        if (Gone == nullptr) return;
        Filter.Forget(Gone);
        if (auto* Widget = qobject_cast<QWidget*>(Gone)) Widget->hide();
        Gone->deleteLater();
        if (!Later) QCoreApplication::sendPostedEvents(Gone, QEvent::DeferredDelete);
    };
    switch (Object->Kind) {
    case Kind_Sub_Menu:
        Detach_Menu_Item(*Object);
        Drop(Object->Submenu);
        Drop(Object->Action);
        break;
    case Kind_Main_Menu:
        if (TForm_Window* Window = Window_Of(Object->Widget);
            Window != nullptr && Window->Menu_Bar() == Object->Widget)
            Window->Set_Menu_Bar(nullptr);
        Drop(Object->Widget);
        break;
    case Kind_Main_Menu_Pop: {
        // A pop-up menu is a window of its own, kept by the window it pops up in.
        QWidget* Keeper = Object->Widget ? Object->Widget->parentWidget() : nullptr;
        if (TForm_Window* Window = Window_Of(Keeper);
            Window != nullptr && Window->Client().Popup_Menu() == Object->Widget)
            Window->Client().Set_Popup_Menu(nullptr);
        Drop(Object->Widget);
        break;
    }
    case Kind_Timer:
        if (Object->Timer) Object->Timer->stop();
        Drop(Object->Timer);
        break;
    case Kind_Tab:
        if (Object->Widget)
            if (QTabWidget* Tabs = Tab_Control_Of(Object->Widget))
                Tabs->removeTab(Tabs->indexOf(Object->Widget));
        Drop(Object->Widget);
        break;
    default:
        Drop(Object->Widget);
        break;
    }
    Objects.erase(Number);
}

void TQt_Objects_Platform::Set_Parent(int32_t Number, int32_t Parent)
{
    TQt_Object* Object = Find(Number);
    if (Object == nullptr || Number == 0) return;
    TQuiet_Events Quiet;
    switch (Object->Kind) {
    case Kind_Sub_Menu:
        Detach_Menu_Item(*Object);
        if (Parent >= 0) Attach_Menu_Item(*Object, Parent);
        return;
    case Kind_Tab: Attach_Page(*Object, Parent); return;
    case Kind_Form: case Kind_Main_Menu: case Kind_Main_Menu_Pop: return;
    default: break;
    }
    QWidget* Widget = Object->Widget;
    if (Widget == nullptr || Find(Parent) == nullptr) return;
    // A widget given another parent is hidden by Qt; it keeps the visibility it had.
    const bool Hidden = Widget->isHidden();
    Widget->setParent(Container_Of(Parent));
    Widget->setVisible(!Hidden);
    if (Object->Fills) TFill_Follower::Fit(Widget);
}

void TQt_Objects_Platform::Attach_Menu_Item(TQt_Object& Item, int32_t Parent)
{
    TQt_Object* Menu = Find(Parent);
    if (Menu == nullptr || Item.Action.isNull()) return;
    if (auto* Bar = qobject_cast<QMenuBar*>(Menu->Widget)) {
        Bar->addAction(Item.Action);
    } else if (auto* Pop = qobject_cast<QMenu*>(Menu->Widget)) {
        Pop->addAction(Item.Action);
    } else if (Menu->Kind == Kind_Sub_Menu && Menu->Action) {
        // An item with items under it opens a drop-down of them.
        if (!Menu->Submenu) {
            Menu->Submenu = new QMenu(&Main);
            Menu->Submenu->setFont(Main.font());
            Filter.Watch_Submenu(Menu->Submenu, Menu->Action);
        }
        if (Menu->Action->menu() != Menu->Submenu) Menu->Action->setMenu(Menu->Submenu.data());
        Menu->Submenu->addAction(Item.Action);
    }
}

void TQt_Objects_Platform::Detach_Menu_Item(TQt_Object& Item)
{
    if (Item.Action.isNull()) return;
    for (QObject* Holder : Item.Action->associatedObjects())
        if (auto* Widget = qobject_cast<QWidget*>(Holder)) Widget->removeAction(Item.Action);
    // An item whose drop-down has become empty is a plain item again.
    for (auto& [Number, Other] : Objects)
        if (Other.Submenu && Other.Action && Other.Submenu->actions().isEmpty() &&
            Other.Action->menu() == Other.Submenu)
            Other.Action->setMenu(static_cast<QMenu*>(nullptr));
}

void TQt_Objects_Platform::Attach_Page(TQt_Object& Page, int32_t Parent)
{
    TQt_Object* Control = Find(Parent);
    auto* Tabs = Control != nullptr ? qobject_cast<QTabWidget*>(Control->Widget) : nullptr;
    if (Tabs == nullptr || Page.Widget.isNull()) return;
    if (QTabWidget* Old = Tab_Control_Of(Page.Widget)) Old->removeTab(Old->indexOf(Page.Widget));
    const int Index = Tabs->addTab(Page.Widget, Page.Caption);
    Tabs->setTabVisible(Index, Page.Page_Visible);
}

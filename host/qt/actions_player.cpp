// The --actions player: each action becomes the mouse and key events a person's hand would
// make, delivered through Qt's input handling to the widget under the pointer.
#include "host/qt/actions_player.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "events/events.h"
#include "objects/objects.h"
#include "host/qt/console_io.h"
#include "objects/qt/object_widgets.h"
#include "state/form1.h"

namespace {

// After this long without a quiet moment an action is played anyway.
constexpr qint64 Longest_Wait_Ms = 5000;

struct TKey_Name {
    const char* Name;
    Qt::Key Key;
};
const TKey_Name Key_Names[] = {
    {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}, {"Tab", Qt::Key_Tab},
    {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}, {"Left", Qt::Key_Left},
    {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down},
    {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"Space", Qt::Key_Space},
    {"F1", Qt::Key_F1}, {"F2", Qt::Key_F2}, {"F3", Qt::Key_F3}, {"F4", Qt::Key_F4},
    {"F5", Qt::Key_F5}, {"F6", Qt::Key_F6}, {"F7", Qt::Key_F7}, {"F8", Qt::Key_F8},
    {"F9", Qt::Key_F9}, {"F10", Qt::Key_F10}, {"F11", Qt::Key_F11}, {"F12", Qt::Key_F12},
};

Qt::Key Key_Of(const std::string& Name)
{
    if (Name.size() == 1) return static_cast<Qt::Key>(QChar(Name[0]).toUpper().unicode());
    for (const TKey_Name& K : Key_Names)
        if (Name == K.Name) return K.Key;
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers Modifiers_Of(const std::string& Text)
{
    Qt::KeyboardModifiers M;
    if (Text.find("shift") != std::string::npos) M |= Qt::ShiftModifier;
    if (Text.find("ctrl") != std::string::npos) M |= Qt::ControlModifier;
    if (Text.find("alt") != std::string::npos) M |= Qt::AltModifier;
    return M;
}

// Makes W's window the active one and gives W the focus, as a click into it would.
void Focus(QWidget* W)
{
    W->window()->activateWindow();
    QApplication::setActiveWindow(W->window());
    W->setFocus(Qt::OtherFocusReason);
}

void Write_Line(const std::string& Utf8) { Write_Console_Utf8_Line(Utf8); }

// A person's double click: a click, then the second press, which the window system reports
// as the double click, and its release. A handler of the click may have deleted the widget.
void Double_Click(QWidget* Target, Qt::MouseButton Button, QPoint Point)
{
    const QPointer<QWidget> Alive(Target);
    QTest::mouseClick(Target, Button, {}, Point);
    if (Alive) QTest::mouseDClick(Target, Button, {}, Point);
    if (Alive) QTest::mouseRelease(Target, Button, {}, Point);
}

}  // namespace

TActions_Player::TActions_Player(TForm1& Form, std::vector<TUser_Action> List)
    : F(Form), Actions(std::move(List))
{
    connect(&Timer, &QTimer::timeout, this, [this] { Tick(); });
}

void TActions_Player::Start() { Timer.start(10); }

bool TActions_Player::Quiet_Moment()
{
    // Before the run has started there is nothing to act on yet; while the main program runs,
    // only a statement that waits for the person (PAUSE, WAIT, INPUT, a dialog, a loop test)
    // gives a moment, so that the program has made and bound what the action acts on.
    if (F.Run_Requested || Handler_Active(F)) return false;
    return F.Error_Flag || F.User_Waits > 0;
}

void TActions_Player::Tick()
{
    if (Busy) return;
    // Once the main window has closed, or the program has ended the application, the person
    // has nothing left to act on: the actions that remain are dropped.
    if (F.Terminate_Requested) Next = Actions.size();
    if (!Playing()) {
        Timer.stop();
        return;
    }
    const TUser_Action& A = Actions[Next];
    if (!Waiting) {
        Since.start();
        Waiting = true;
    }
    if (A.Kind == TAction_Kind::Wait) {
        if (Since.elapsed() < A.Milliseconds) return;
    } else if (!Quiet_Moment() && Since.elapsed() < Longest_Wait_Ms) {
        return;
    }
    Busy = true;
    ++Next;
    Waiting = false;
    if (A.Kind != TAction_Kind::Wait) Play(A);
    Busy = false;
}

void TActions_Player::Complain(const TUser_Action& A, const std::string& Message)
{
    Write_Console_Error("[actions] " + std::to_string(A.Line) + ": " + Message);
}

QWidget* TActions_Player::Available(const TUser_Action& A)
{
    QWidget* W = Widget_Of(A.Object);
    const bool Exists = A.Object == 0 || Object_Exists(F, A.Object);
    if (!Exists || W == nullptr || !W->isVisible()) {
        Complain(A, "object " + std::to_string(A.Object) + " is not available");
        return nullptr;
    }
    return W;
}

void TActions_Player::Play(const TUser_Action& A)
{
    switch (A.Kind) {
    case TAction_Kind::User:
        On_User_Event(F, A.X, A.Y);
        return;
    case TAction_Kind::Menu: {
        QAction* Item = Menu_Action_Of(A.Object);
        if (Item == nullptr || !Object_Exists(F, A.Object) || !Item->isVisible() || !Item->isEnabled())
            Complain(A, "object " + std::to_string(A.Object) + " is not available");
        else
            Item->trigger();
        return;
    }
    case TAction_Kind::Snapshot: {
        QWidget* W = A.Has_Point ? Available(A) : Widget_Of(0);
        if (W == nullptr) return;
        const QString File = QString::fromLocal8Bit(A.Text.c_str());
        if (!W->window()->grab().save(File, "PNG")) Complain(A, "cannot write " + A.Text);
        return;
    }
    case TAction_Kind::Dump:
        if (!Object_Exists(F, A.Object)) {
            Complain(A, "object " + std::to_string(A.Object) + " is not available");
            return;
        }
        Write_Line(Dump_Line(A.Object));
        return;
    default:
        break;
    }
    QWidget* W = Available(A);
    if (W == nullptr) return;
    // Positions are relative to the object's client area; the pointer lands on the innermost
    // widget there, as a person's would (a spin box's centre is its inner edit).
    const TPointer_Target Pointer =
        Pointer_Target(A.Object, A.Has_Point ? QPoint(A.X, A.Y) : Centre_Of(A.Object));
    QWidget* Target = Pointer.Widget != nullptr ? Pointer.Widget : W;
    const QPoint Point = Pointer.Widget != nullptr ? Pointer.Position : W->rect().center();
    switch (A.Kind) {
    case TAction_Kind::Click: case TAction_Kind::Right_Click: case TAction_Kind::Double_Click:
    case TAction_Kind::Press: case TAction_Kind::Release: {
        const Qt::MouseButton Button = A.Kind == TAction_Kind::Right_Click ? Qt::RightButton : Qt::LeftButton;
        if (A.Kind == TAction_Kind::Press) QTest::mousePress(Target, Button, {}, Point);
        else if (A.Kind == TAction_Kind::Release) QTest::mouseRelease(Target, Button, {}, Point);
        else if (A.Kind == TAction_Kind::Double_Click) Double_Click(Target, Button, Point);
        else QTest::mouseClick(Target, Button, {}, Point);
        return;
    }
    case TAction_Kind::Move:
        QTest::mouseMove(Target, Point);
        return;
    case TAction_Kind::Type: {
        Focus(W);
        QWidget* Typed_On = QApplication::focusWidget() ? QApplication::focusWidget() : W;
        // ASCII characters are the keys that type them; any other character comes as a key
        // of its own with its text, as an input method delivers it.
        for (const QChar C : QString::fromUtf8(A.Text.c_str())) {
            if (C.unicode() < 0x80) QTest::keyClick(Typed_On, static_cast<char>(C.unicode()));
            else QTest::sendKeyEvent(QTest::Click, Typed_On, Qt::Key_unknown, QString(C),
                                     Qt::NoModifier);
        }
        return;
    }
    case TAction_Kind::Key:
        Focus(W);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : W,
                        Key_Of(A.Text), Modifiers_Of(A.Modifiers));
        return;
    case TAction_Kind::Select: {
        const int Item = A.X;
        if (auto* List = qobject_cast<QListWidget*>(W)) {
            if (Item >= List->count()) break;
            List->scrollToItem(List->item(Item));
            QPoint At = List->visualItemRect(List->item(Item)).center();
            QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, At);
        } else if (auto* Combo = qobject_cast<QComboBox*>(W)) {
            if (Item >= Combo->count()) break;
            Combo->setCurrentIndex(Item);
            QMetaObject::invokeMethod(Combo, "activated", Q_ARG(int, Item));
        } else if (auto* Tabs = qobject_cast<QTabWidget*>(W)) {
            if (Item >= Tabs->count()) break;
            Tabs->setCurrentIndex(Item);
        } else {
            // An option group: its I-th option, clicked.
            const QList<QAbstractButton*> Options = W->findChildren<QAbstractButton*>();
            if (Item >= Options.size()) break;
            QAbstractButton* Option = Options[Item];
            QTest::mouseClick(Option, Qt::LeftButton, {}, Option->rect().center());
        }
        return;
    }
    case TAction_Kind::Close:
        W->window()->close();
        return;
    case TAction_Kind::Resize: {
        // The size is the window's whole size, frame included, as WIDTH and HEIGHT read it.
        QWidget* Window = W->window();
        const QSize Frame = Window->frameGeometry().size() - Window->geometry().size();
        Window->resize(std::max(1, A.X - Frame.width()), std::max(1, A.Y - Frame.height()));
        return;
    }
    case TAction_Kind::Move_To:
        W->window()->move(A.X, A.Y);
        return;
    default:
        return;
    }
    Complain(A, "object " + std::to_string(A.Object) + " has no item " + std::to_string(A.X));
}

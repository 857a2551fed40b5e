// The texts of objects (captions, contents, hints, font names), the lines that PRINT and the
// item commands add, text drawn on canvases, the actions on objects (focus, stacking, modal
// showing, clearing) and the description of an object as a person sees it.
#include "objects/qt/qt_objects_platform.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include "objects/objects.h"
#include "objects/qt/form_window.h"
#include "objects/qt/grid_widget.h"
#include "objects/qt/object_widgets.h"
#include "state/qt/qt_text.h"

namespace {

// A caption as shown: "&" marks the next letter as a shortcut, "&&" is one "&".
QString Without_Shortcut_Marks(const QString& Caption)
{
    QString Shown;
    for (qsizetype I = 0; I < Caption.size(); ++I) {
        // Each "&" followed by another character is dropped and that character kept, so "&File"
        // gives "File" and "A&&B" gives "A&B"; a "&" at the very end has no character after it and
        // is kept.
        if (Caption[I] == QLatin1Char('&') && I + 1 < Caption.size()) ++I;
        Shown += Caption[I];
    }
    return Shown;
}

QStringList Split_Lines(const std::string& Text)
{
    // Splitting an empty text gives one empty line, not none, so callers test for an empty Text
    // before they use this.
    return To_QString_Lines(Text).split(QLatin1Char('\n'));
}

}  // namespace

void TQt_Objects_Platform::Set_Text(int32_t Number, TText_Property Property,
                                    const std::string& Text)
{
    // A number without an object is ignored, as in every method here that looks one up.
    TQt_Object* Object = Find(Number);
    if (Object == nullptr) return;
    QWidget* Widget = Object->Widget;
    const QString Value = To_QString(Text);
    switch (Property) {
    case TText_Property::Caption:
        // A SUB_MENU's caption lives on its action, so the action is tried before any widget;
        // after it, the first widget type that matches takes the caption.
        if (Object->Action) Object->Action->setText(Value);
        else if (auto* Window = qobject_cast<TForm_Window*>(Widget)) Window->setWindowTitle(Value);
        else if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) Button->setText(Value);
        else if (auto* Group = qobject_cast<QGroupBox*>(Widget)) Group->setTitle(Value);
        else if (auto* Panel = dynamic_cast<TPanel_Widget*>(Widget)) Panel->Set_Caption(Value);
        else if (auto* Label = qobject_cast<QLabel*>(Widget)) {
            Label->setText(Value);
            // The label's text changes its size, so Fit_Caption runs after it, as it does after a
            // font change below.
            Fit_Caption(*Object);
        } else if (Object->Kind == Kind_Tab) {
            // The caption is stored on the object even when Tab_Control_Of finds no tab control,
            // so the text is kept while the page has no tab.
            Object->Caption = Value;
            if (QTabWidget* Tabs = Tab_Control_Of(Widget))
                Tabs->setTabText(Tabs->indexOf(Widget), Value);
        }
        return;
    case TText_Property::Text:
        // Single-line edits take the text as it is, while memos and rich edits take it through
        // To_QString_Lines, the same conversion Append_Line uses for their lines.
        if (auto* Edit = qobject_cast<QLineEdit*>(Widget)) Edit->setText(Value);
        else if (auto* Memo = qobject_cast<QPlainTextEdit*>(Widget))
            Memo->setPlainText(To_QString_Lines(Text));
        else if (auto* Rich = qobject_cast<QTextEdit*>(Widget))
            Rich->setPlainText(To_QString_Lines(Text));
        else if (auto* Combo = qobject_cast<QComboBox*>(Widget)) Combo->setEditText(Value);
        else if (auto* Spin = qobject_cast<QSpinBox*>(Widget)) {
            // Text that is no whole number leaves the value as it is.
            bool Whole = false;
            // Surrounding spaces are trimmed, so " 42 " sets 42; "4.5" or "" fails toInt and the
            // spin keeps its value.
            const int Number_Typed = Value.trimmed().toInt(&Whole);
            if (Whole) Spin->setValue(Number_Typed);
        } else if (auto* List = qobject_cast<QListWidget*>(Widget)) {
            // The list is cleared first, so an empty Text leaves it with no items rather than one
            // blank item.
            List->clear();
            if (!Text.empty()) List->addItems(Split_Lines(Text));
        } else if (Object->Kind == Kind_Dlist) {
            // A DLIST has no widget; its lines are kept on the object and read back through
            // Seen_Text.
            Object->Lines = Text.empty() ? QStringList() : Split_Lines(Text);
        }
        return;
    case TText_Property::Hint:
        // The hint is always stored; the widget's tooltip changes only while hints are shown, so
        // it can be applied later.
        Object->Hint = Value;
        if (Widget != nullptr && Object->Hint_Shown) Widget->setToolTip(Value);
        return;
    case TText_Property::Selected: Replace_Selection(*Object, Text); return;
    case TText_Property::Font_Name:
        if (Widget != nullptr) {
            // Only the family changes: the widget's current font is copied, so its size and style
            // stay.
            QFont Font = Widget->font();
            Font.setFamily(Value);
            Widget->setFont(Font);
            Fit_Caption(*Object);
        }
        return;
    }
}

std::string TQt_Objects_Platform::Get_Text(int32_t Number, TText_Property Property)
{
    const TQt_Object* Object = Find(Number);
    // A missing object reads as an empty text for every property.
    if (Object == nullptr) return std::string();
    QWidget* Widget = Object->Widget;
    switch (Property) {
    case TText_Property::Caption:
        // The caption types are tried in the same order as in Set_Text, so a value read back comes
        // from the place it was written to.
        if (Object->Action) return To_8_Bit(Object->Action->text());
        if (auto* Window = qobject_cast<TForm_Window*>(Widget))
            return To_8_Bit(Window->windowTitle());
        if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) return To_8_Bit(Button->text());
        if (auto* Group = qobject_cast<QGroupBox*>(Widget)) return To_8_Bit(Group->title());
        if (auto* Panel = dynamic_cast<TPanel_Widget*>(Widget)) return To_8_Bit(Panel->Caption());
        if (auto* Label = qobject_cast<QLabel*>(Widget)) return To_8_Bit(Label->text());
        if (Object->Kind == Kind_Tab) return To_8_Bit(Object->Caption);
        return std::string();
    case TText_Property::Text:
        if (auto* Edit = qobject_cast<QLineEdit*>(Widget)) return To_8_Bit(Edit->text());
        if (auto* Memo = qobject_cast<QPlainTextEdit*>(Widget))
            return To_8_Bit_Lines(Memo->toPlainText());
        if (auto* Rich = qobject_cast<QTextEdit*>(Widget))
            return To_8_Bit_Lines(Rich->toPlainText());
        if (auto* Combo = qobject_cast<QComboBox*>(Widget)) return To_8_Bit(Combo->currentText());
        // QSpinBox::text() is the text as displayed, with any prefix and suffix, not only the
        // number.
        if (auto* Spin = qobject_cast<QSpinBox*>(Widget)) return To_8_Bit(Spin->text());
        // List widgets and DLISTs are both read through Seen_Text, which joins the items with
        // "\n", and the result is converted by To_8_Bit_Lines.
        if (qobject_cast<QListWidget*>(Widget) != nullptr || Object->Kind == Kind_Dlist)
            return To_8_Bit_Lines(Seen_Text(Number));
        return std::string();
    case TText_Property::Hint: return To_8_Bit(Object->Hint);
    case TText_Property::Selected: return Selected_Text(*Object);
    case TText_Property::Font_Name:
        return Widget != nullptr ? To_8_Bit(Widget->font().family()) : std::string();
    }
    // Reached only for a Property value outside the enumerators handled above.
    return std::string();
}

void TQt_Objects_Platform::Append_Line(int32_t Number, const std::string& Text)
{
    TQt_Object* Object = Find(Number);
    if (Object == nullptr) return;
    QWidget* Widget = Object->Widget;
    if (auto* Memo = qobject_cast<QPlainTextEdit*>(Widget)) {
        // appendPlainText starts a new paragraph, so each call adds one line.
        Memo->appendPlainText(To_QString_Lines(Text));
    } else if (auto* Rich = qobject_cast<QTextEdit*>(Widget)) {
        // Plain text always: append() would take a text that looks like HTML for HTML.
        QTextCursor End(Rich->document());
        End.movePosition(QTextCursor::End);
        // One edit, not two: each edit lays the document out again.
        const QString Line = To_QString_Lines(Text);
        // No line break is put before the first line of an empty document, so the first line is
        // not preceded by a blank one.
        End.insertText(Rich->document()->isEmpty() ? Line : QLatin1Char('\n') + Line);
    } else if (auto* List = qobject_cast<QListWidget*>(Widget)) {
        List->addItem(To_QString(Text));
    } else if (auto* Combo = qobject_cast<QComboBox*>(Widget)) {
        Combo->addItem(To_QString(Text));
    } else if (auto* Group = dynamic_cast<TOption_Group*>(Widget)) {
        // The new option item is handed with its group to the event filter's Watch_Item.
        Filter.Watch_Item(Group->Add_Item(To_QString(Text)), Group);
    } else if (Object->Kind == Kind_Dlist) {
        // Objects of other kinds ignore the line.
        Object->Lines.append(To_QString(Text));
    }
}

void TQt_Objects_Platform::Draw_Text(int32_t Number, int32_t X, int32_t Y, const std::string& Text)
{
    TQt_Object* Object = Find(Number);
    if (Object == nullptr) return;
    // A form draws on its client area, so X and Y are measured under its menu bar, the same area
    // Mouse_Widget_Of gives; objects other than forms and pictures ignore the text.
    if (auto* Window = qobject_cast<TForm_Window*>(Object->Widget))
        Window->Client().Draw_Text(X, Y, To_QString(Text));
    else if (auto* Picture = dynamic_cast<TPicture_Widget*>(Object->Widget.data()))
        Picture->Draw_Text(X, Y, To_QString(Text));
}

void TQt_Objects_Platform::Act(int32_t Number, TObject_Action Action)
{
    TQt_Object* Object = Find(Number);
    if (Object == nullptr) return;
    // An IMAGE has no widget but takes part in the clipboard.
    if (Action == TObject_Action::Clipboard_Copy || Action == TObject_Action::Clipboard_Cut ||
        Action == TObject_Action::Clipboard_Paste) {
        Clipboard_Act(*Object, Action);
        return;
    }
    // From here on an object without a live widget ignores the action.
    if (Object->Widget.isNull()) return;
    QWidget* Widget = Object->Widget;
    auto* Window = qobject_cast<TForm_Window*>(Widget);
    switch (Action) {
    case TObject_Action::Set_Focus:
        if (Window != nullptr) Window->activateWindow();
        // For a form, the window is activated before the focus is set on it.
        Widget->setFocus(Qt::OtherFocusReason);
        return;
    case TObject_Action::To_Foreground:
        // Raising changes only the stacking order; a form is also activated so it takes the
        // keyboard.
        Widget->raise();
        if (Window != nullptr) Window->activateWindow();
        return;
    case TObject_Action::To_Background: Widget->lower(); return;
    case TObject_Action::Show_Modal:
        // Show_Modal looks the object up again without a null check; here Find has already found
        // it.
        if (Object->Kind == Kind_Form) Show_Modal(Number);
        return;
    case TObject_Action::Drop_Down:
        if (auto* Combo = qobject_cast<QComboBox*>(Widget)) Combo->showPopup();
        // QMenu::popup takes a global position, so the menu opens at the screen's top left corner.
        if (auto* Menu = qobject_cast<QMenu*>(Widget)) Menu->popup(QPoint(0, 0));
        return;
    case TObject_Action::Clipboard_Copy:
    case TObject_Action::Clipboard_Cut:
    // Never reached; these cases keep the switch covering every enumerator.
    case TObject_Action::Clipboard_Paste: return;  // above
    }
}

void TQt_Objects_Platform::Show_Modal(int32_t Number)
{
    // A QPointer turns null if a handler deletes the window, and every later use checks it.
    QPointer<TForm_Window> Window = qobject_cast<TForm_Window*>(Find(Number)->Widget);
    if (Window.isNull()) return;
    // A window is made modal while hidden; it blocks the others until it is hidden again,
    // closed or deleted (perhaps by a handler that runs while it waits).
    Window->hide();
    QEventLoop Loop;
    // Either signal ends the wait, so the loop cannot outlive the window.
    QObject::connect(Window, &TForm_Window::Hidden, &Loop, &QEventLoop::quit);
    QObject::connect(Window, &QObject::destroyed, &Loop, &QEventLoop::quit);
    Window->setWindowModality(Qt::ApplicationModal);
    Window->show();
    Window->raise();
    Window->activateWindow();
    // show() and activation can run handlers that hide or delete the window at once; the loop
    // starts only if it is still shown, since the signal it waits for would already be past.
    if (Window && !Window->isHidden()) Loop.exec();
    // Modality is reset so that a later plain show of the form does not block the other windows.
    if (Window) Window->setWindowModality(Qt::NonModal);
}

QString TQt_Objects_Platform::Seen_Text(int32_t Number) const
{
    const TQt_Object* Object = Find(Number);
    if (Object == nullptr) return QString();
    QWidget* Widget = Object->Widget;
    // The action, DLIST and TAB cases are checked before any widget type, because these objects'
    // text is not held in a widget.
    if (Object->Action) return Without_Shortcut_Marks(Object->Action->text());
    if (Object->Kind == Kind_Dlist) return Object->Lines.join(QLatin1Char('\n'));
    if (Object->Kind == Kind_Tab) return Object->Caption;
    if (auto* Window = qobject_cast<TForm_Window*>(Widget)) return Window->windowTitle();
    if (auto* Button = qobject_cast<QAbstractButton*>(Widget))
        return Without_Shortcut_Marks(Button->text());
    if (auto* Label = qobject_cast<QLabel*>(Widget)) return Label->text();
    // displayText() is what the edit shows, so a password edit gives its mask characters, not the
    // text typed.
    if (auto* Edit = qobject_cast<QLineEdit*>(Widget)) return Edit->displayText();
    if (auto* Memo = qobject_cast<QPlainTextEdit*>(Widget)) return Memo->toPlainText();
    if (auto* Rich = qobject_cast<QTextEdit*>(Widget)) return Rich->toPlainText();
    if (auto* Combo = qobject_cast<QComboBox*>(Widget)) return Combo->currentText();
    if (auto* Spin = qobject_cast<QSpinBox*>(Widget)) return Spin->text();
    if (auto* Group = qobject_cast<QGroupBox*>(Widget)) return Group->title();
    if (auto* Panel = dynamic_cast<TPanel_Widget*>(Widget)) return Panel->Caption();
    if (auto* List = qobject_cast<QListWidget*>(Widget)) {
        QStringList Items;
        // Items are joined with "\n", so three items "a", "b", "c" read as "a\nb\nc".
        for (int Row = 0; Row < List->count(); ++Row) Items.append(List->item(Row)->text());
        return Items.join(QLatin1Char('\n'));
    }
    // A grid's rows one a line, the cells of a row separated by tabs.
    if (auto* Grid = dynamic_cast<TGrid_Widget*>(Widget)) {
        // A 2×2 grid holding a, b / c, d gives "a\tb\nc\td".
        QStringList Rows;
        for (int Row = 0; Row < Grid->rowCount(); ++Row) {
            QStringList Cells;
            for (int Column = 0; Column < Grid->columnCount(); ++Column)
                Cells.append(Grid->Cell_Text(Row, Column));
            Rows.append(Cells.join(QLatin1Char('\t')));
        }
        return Rows.join(QLatin1Char('\n'));
    }
    return QString();
}

QWidget* TQt_Objects_Platform::Widget_Of(int32_t Number) const
{
    const TQt_Object* Object = Find(Number);
    // QPointer::data() is null once the widget has been deleted, so a destroyed widget reads as
    // none.
    return Object != nullptr ? Object->Widget.data() : nullptr;
}

QWidget* TQt_Objects_Platform::Mouse_Widget_Of(int32_t Number) const
{
    QWidget* Widget = Widget_Of(Number);
    // A form's mouse positions are measured from its client area, which lies under the menu bar.
    if (auto* Window = qobject_cast<TForm_Window*>(Widget)) return &Window->Client();
    return Widget;
}

QAction* TQt_Objects_Platform::Menu_Action_Of(int32_t Number) const
{
    const TQt_Object* Object = Find(Number);
    return Object != nullptr ? Object->Action.data() : nullptr;
}

int32_t TQt_Objects_Platform::Kind_Of(int32_t Number) const
{
    const TQt_Object* Object = Find(Number);
    return Object != nullptr ? Object->Kind : -1;
}

QWidget* Widget_Of(int32_t Number)
{
    TQt_Objects_Platform* Platform = TQt_Objects_Platform::Current();
    // Null when no platform is current.
    return Platform != nullptr ? Platform->Widget_Of(Number) : nullptr;
}

QAction* Menu_Action_Of(int32_t Number)
{
    TQt_Objects_Platform* Platform = TQt_Objects_Platform::Current();
    return Platform != nullptr ? Platform->Menu_Action_Of(Number) : nullptr;
}

QPoint Centre_Of(int32_t Number)
{
    TQt_Objects_Platform* Platform = TQt_Objects_Platform::Current();
    QWidget* Area = Platform != nullptr ? Platform->Mouse_Widget_Of(Number) : nullptr;
    // The centre is in the area's own coordinates; QRect::center() on a 100×50 area gives (49,
    // 24).
    return Area != nullptr ? Area->rect().center() : QPoint();
}

TPointer_Target Pointer_Target(int32_t Number, QPoint Position)
{
    TQt_Objects_Platform* Platform = TQt_Objects_Platform::Current();
    QWidget* Area = Platform != nullptr ? Platform->Mouse_Widget_Of(Number) : nullptr;
    // A position outside the area gives the empty target, whose Widget is null.
    if (Area == nullptr || !Area->rect().contains(Position)) return {};
    // childAt gives the innermost visible child under the position.
    QWidget* Under = Area->childAt(Position);
    if (Under == nullptr) return {Area, Position};
    // The position is moved into the child's coordinates: a child placed at (10, 20) receives (15,
    // 25) as (5, 5).
    return {Under, Under->mapFrom(Area, Position)};
}

std::string Dump_Line(int32_t Number)
{
    TQt_Objects_Platform* Platform = TQt_Objects_Platform::Current();
    // Kind_Of is negative only for a number without an object, which gives the empty line.
    if (Platform == nullptr || Platform->Kind_Of(Number) < 0) return std::string();
    auto Value = [&](TProperty Property) {
        return std::to_string(Platform->Get_Property(Number, Property));
    };
    // Each line break (CR LF, LF CR, LF or CR) shows as one "|".
    QString Shown = Platform->Seen_Text(Number);
    // Two-character breaks are replaced first; otherwise "a\r\nb" would become "a||b" instead of
    // "a|b".
    Shown.replace(QLatin1String("\r\n"), QLatin1String("|"));
    Shown.replace(QLatin1String("\n\r"), QLatin1String("|"));
    Shown.replace(QLatin1Char('\n'), QLatin1Char('|'));
    Shown.replace(QLatin1Char('\r'), QLatin1Char('|'));
    // Each value is read through Get_Property, and the text is converted with toStdString(), which
    // gives UTF-8.
    return "[object] " + std::to_string(Number) + " kind=" +
           std::to_string(Platform->Kind_Of(Number)) + " left=" + Value(TProperty::Left) +
           " top=" + Value(TProperty::Top) + " width=" + Value(TProperty::Width) +
           " height=" + Value(TProperty::Height) + " visible=" + Value(TProperty::Visible) +
           " enabled=" + Value(TProperty::Enabled) + " text=\"" + Shown.toStdString() + "\"";
}

// The selection and caret of edit fields, combo boxes, spin boxes and memos, and the scroll
// bars of memos and grids. The core counts positions in its 8-bit texts, where a line end is
// the two characters CR LF; a widget counts one character for it (and two UTF-16 units for a
// character beyond the Basic Multilingual Plane, which is one "?" in the core): positions are
// translated here, both ways.
#include "objects/qt/qt_objects_platform.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "state/qt/qt_text.h"

namespace {

// The text part of an edited object: a one-line field, or the document of a memo.
struct TText_Field {
    QLineEdit* Line = nullptr;
    QPlainTextEdit* Plain = nullptr;
    QTextEdit* Rich = nullptr;

    explicit TText_Field(QWidget* Widget)
    {
        if ((Line = qobject_cast<QLineEdit*>(Widget)) != nullptr) return;
        if (auto* Combo = qobject_cast<QComboBox*>(Widget))
            Line = Combo->lineEdit();
        else if (auto* Spin = qobject_cast<QSpinBox*>(Widget))
            Line = Spin->findChild<QLineEdit*>();
        else if ((Plain = qobject_cast<QPlainTextEdit*>(Widget)) == nullptr)
            Rich = qobject_cast<QTextEdit*>(Widget);
    }
    bool Valid() const { return Line != nullptr || Plain != nullptr || Rich != nullptr; }
    // The text, each line end one "\n", as positions in the widget count it.
    QString Text() const
    {
        if (Line != nullptr) return Line->text();
        return Plain != nullptr ? Plain->toPlainText() : Rich->toPlainText();
    }
    QTextCursor Cursor() const
    {
        return Plain != nullptr ? Plain->textCursor() : Rich->textCursor();
    }
    void Set_Cursor(const QTextCursor& Cursor) const
    {
        if (Plain != nullptr)
            Plain->setTextCursor(Cursor);
        else
            Rich->setTextCursor(Cursor);
    }
    // The selection in widget positions: its lower end and its upper end (both the caret
    // when nothing is selected).
    void Selection(int& Start, int& End) const
    {
        if (Line != nullptr) {
            Start = Line->hasSelectedText() ? Line->selectionStart() : Line->cursorPosition();
            End = Line->hasSelectedText() ? Line->selectionEnd() : Start;
            return;
        }
        const QTextCursor C = Cursor();
        Start = C.selectionStart();
        End = C.selectionEnd();
    }
    void Select(int Start, int End) const
    {
        if (Line != nullptr) {
            if (End > Start)
                Line->setSelection(Start, End - Start);
            else
                Line->setCursorPosition(Start);
            return;
        }
        QTextCursor C = Cursor();
        C.setPosition(Start);
        C.setPosition(End, QTextCursor::KeepAnchor);
        Set_Cursor(C);
    }
};

bool Pair_At(const QString& Text, qsizetype I)
{
    return Text[I].isHighSurrogate() && I + 1 < Text.size() && Text[I + 1].isLowSurrogate();
}

// The widget position of core position Core (held within the text); one inside a line end
// is the end of its line.
int Widget_Position(const QString& Text, int64_t Core)
{
    qsizetype I = 0;
    int64_t At = 0;
    while (I < Text.size()) {
        const int64_t Step = Text[I] == QLatin1Char('\n') ? 2 : 1;
        if (At + Step > Core) break;
        At += Step;
        I += Pair_At(Text, I) ? 2 : 1;
    }
    return static_cast<int>(I);
}

// The core position of widget position Position.
int32_t Core_Position(const QString& Text, int Position)
{
    int64_t At = 0;
    for (qsizetype I = 0; I < Position && I < Text.size(); I += Pair_At(Text, I) ? 2 : 1)
        At += Text[I] == QLatin1Char('\n') ? 2 : 1;
    return static_cast<int32_t>(std::min<int64_t>(At, INT32_MAX));
}

} // namespace

void TQt_Objects_Platform::Set_Selection(TQt_Object& Object, TProperty Property, int32_t Value)
{
    const TText_Field Field(Object.Widget);
    if (!Field.Valid()) return;
    const QString Text = Field.Text();
    const int64_t Wanted = std::max<int64_t>(0, Value);
    if (Property == TProperty::Selection_Start) {
        const int Start = Widget_Position(Text, Wanted);
        Field.Select(Start, Start);
        return;
    }
    int Start, End;
    Field.Selection(Start, End);
    Field.Select(Start, Widget_Position(Text, Core_Position(Text, Start) + Wanted));
}

int32_t TQt_Objects_Platform::Selection(const TQt_Object& Object, TProperty Property) const
{
    const TText_Field Field(Object.Widget);
    if (!Field.Valid()) return 0;
    const QString Text = Field.Text();
    int Start, End;
    Field.Selection(Start, End);
    const int32_t Core_Start = Core_Position(Text, Start);
    if (Property == TProperty::Selection_Start) return Core_Start;
    return Core_Position(Text, End) - Core_Start;
}

void TQt_Objects_Platform::Replace_Selection(TQt_Object& Object, const std::string& Text)
{
    const TText_Field Field(Object.Widget);
    if (Field.Line != nullptr) {
        // A field holds one line: line ends are not typed into it either.
        QString Line = To_QString(Text);
        Line.remove(QLatin1Char('\r'));
        Line.remove(QLatin1Char('\n'));
        Field.Line->insert(Line); // in place of the selection
        return;
    }
    if (!Field.Valid()) return;
    QTextCursor C = Field.Cursor();
    C.insertText(To_QString_Lines(Text));
    Field.Set_Cursor(C);
}

std::string TQt_Objects_Platform::Selected_Text(const TQt_Object& Object) const
{
    const TText_Field Field(Object.Widget);
    if (Field.Line != nullptr) return To_8_Bit(Field.Line->selectedText());
    if (!Field.Valid()) return std::string();
    QString Selected = Field.Cursor().selectedText();
    Selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    Selected.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return To_8_Bit_Lines(Selected);
}

void TQt_Objects_Platform::Set_Scroll_Bars(TQt_Object& Object, int32_t Bars)
{
    auto* Area = qobject_cast<QAbstractScrollArea*>(Object.Widget);
    if (Area == nullptr) return;
    const bool Horizontal = (Bars & 1) != 0;
    Area->setHorizontalScrollBarPolicy(Horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Area->setVerticalScrollBarPolicy((Bars & 2) != 0 ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    // With a horizontal bar, long lines run on to be scrolled to; without, they wrap.
    if (auto* Plain = qobject_cast<QPlainTextEdit*>(Area))
        Plain->setLineWrapMode(Horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    else if (auto* Rich = qobject_cast<QTextEdit*>(Area))
        Rich->setLineWrapMode(Horizontal ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

int32_t TQt_Objects_Platform::Scroll_Bars(const TQt_Object& Object) const
{
    auto* Area = qobject_cast<QAbstractScrollArea*>(Object.Widget);
    if (Area == nullptr) return 0;
    return (Area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? 1 : 0) |
           (Area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? 2 : 0);
}

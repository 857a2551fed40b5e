// The items of lists, combo boxes and DLISTs and the lines of memos, numbered from 0 as the
// widgets number them: read, inserted, deleted, and all replaced at once; and the names of
// the fonts installed. A memo's line is a paragraph of its document; an empty document has
// no line.
#include "objects/qt/qt_objects_platform.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "objects/objects.h"
#include "state/qt/qt_text.h"

namespace {

// The document of a memo (MEMO, MEMO_RICH); null for other widgets.
QTextDocument* Document_Of(QWidget* Widget)
{
    if (auto* Plain = qobject_cast<QPlainTextEdit*>(Widget)) return Plain->document();
    if (auto* Rich = qobject_cast<QTextEdit*>(Widget)) return Rich->document();
    return nullptr;
}

// A QTextDocument always has at least one block, even when empty, so an empty document counts 0
// lines, not 1.
int32_t Line_Count(const QTextDocument& Document)
{
    return Document.isEmpty() ? 0 : Document.blockCount();
}

// Inserts Line so that it becomes line Index of the document.
void Insert_Document_Line(QTextDocument& Document, int32_t Index, const QString& Line)
{
    QTextCursor Cursor(&Document);
    const int32_t Count = Line_Count(Document);
    if (Count == 0) {
        Cursor.movePosition(QTextCursor::End);
        Cursor.insertText(Line);
    } else if (Index < Count) {
        Cursor.setPosition(Document.findBlockByNumber(Index).position());
        Cursor.insertText(Line + QLatin1Char('\n'));
    } else {
        Cursor.movePosition(QTextCursor::End);
        Cursor.insertText(QLatin1Char('\n') + Line);
    }
}

// Removes line Index with one line end: the one after it, or before it for the last line.
void Delete_Document_Line(QTextDocument& Document, int32_t Index)
{
    // For lines a, b, c, deleting 1 selects from the start of b to the start of c, leaving a, c.
    // Deleting 2 selects from the end of b's text, at position plus length minus 1, to the end of
    // c, leaving a, b. A single line selects everything, leaving an empty document with 0 lines.
    const QTextBlock Block = Document.findBlockByNumber(Index);
    if (!Block.isValid()) return;
    QTextCursor Cursor(&Document);
    if (Block.next().isValid()) {
        Cursor.setPosition(Block.position());
        Cursor.setPosition(Block.next().position(), QTextCursor::KeepAnchor);
    } else if (Block.previous().isValid()) {
        const QTextBlock Before = Block.previous();
        Cursor.setPosition(Before.position() + Before.length() - 1);
        Cursor.setPosition(Block.position() + Block.length() - 1, QTextCursor::KeepAnchor);
    } else {
        Cursor.select(QTextCursor::Document);
    }
    Cursor.removeSelectedText();
}

QStringList To_QStrings(const std::vector<std::string>& Texts)
{
    QStringList List;
    List.reserve(static_cast<qsizetype>(Texts.size()));
    for (const std::string& Text : Texts)
        List.append(To_QString(Text));
    return List;
}

} // namespace

int32_t TQt_Objects_Platform::Item_Count(int32_t Number)
{
    const TQt_Object* Object = Find(Number);
    if (Object == nullptr) return 0;
    QWidget* Widget = Object->Widget;
    // A DLIST is found by its kind, not by a widget; its items are in Lines. Other objects are
    // found by widget type, and any other widget counts 0.
    if (Object->Kind == Kind_Dlist) return static_cast<int32_t>(Object->Lines.size());
    if (auto* List = qobject_cast<QListWidget*>(Widget)) return List->count();
    if (auto* Combo = qobject_cast<QComboBox*>(Widget)) return Combo->count();
    if (QTextDocument* Document = Document_Of(Widget)) return Line_Count(*Document);
    return 0;
}

std::string TQt_Objects_Platform::Item(int32_t Number, int32_t Index)
{
    const TQt_Object* Object = Find(Number);
    if (Object == nullptr || Index < 0) return std::string();
    QWidget* Widget = Object->Widget;
    if (Object->Kind == Kind_Dlist)
        return Index < Object->Lines.size() ? To_8_Bit(Object->Lines[Index]) : std::string();
    if (auto* List = qobject_cast<QListWidget*>(Widget)) {
        const QListWidgetItem* Row = List->item(Index);
        return Row != nullptr ? To_8_Bit(Row->text()) : std::string();
    }
    if (auto* Combo = qobject_cast<QComboBox*>(Widget)) return To_8_Bit(Combo->itemText(Index));
    if (QTextDocument* Document = Document_Of(Widget))
        return To_8_Bit(Document->findBlockByNumber(Index).text());
    return std::string();
}

void TQt_Objects_Platform::Insert_Item(int32_t Number, int32_t Index, const std::string& Text)
{
    TQt_Object* Object = Find(Number);
    // Index may equal the count, which appends; any larger or negative index is ignored.
    if (Object == nullptr || Index < 0 || Index > Item_Count(Number)) return;
    QWidget* Widget = Object->Widget;
    if (Object->Kind == Kind_Dlist)
        Object->Lines.insert(Index, To_QString(Text));
    else if (auto* List = qobject_cast<QListWidget*>(Widget))
        List->insertItem(Index, To_QString(Text));
    else if (auto* Combo = qobject_cast<QComboBox*>(Widget))
        Combo->insertItem(Index, To_QString(Text));
    else if (QTextDocument* Document = Document_Of(Widget))
        Insert_Document_Line(*Document, Index, To_QString_Lines(Text));
}

void TQt_Objects_Platform::Delete_Item(int32_t Number, int32_t Index)
{
    TQt_Object* Object = Find(Number);
    // Only an existing index, 0 to count minus 1, is deleted.
    if (Object == nullptr || Index < 0 || Index >= Item_Count(Number)) return;
    QWidget* Widget = Object->Widget;
    if (Object->Kind == Kind_Dlist)
        Object->Lines.removeAt(Index);
    else if (auto* List = qobject_cast<QListWidget*>(Widget))
        delete List->takeItem(Index);
    else if (auto* Combo = qobject_cast<QComboBox*>(Widget))
        Combo->removeItem(Index);
    else if (QTextDocument* Document = Document_Of(Widget))
        Delete_Document_Line(*Document, Index);
}

// Reads each item through Item, so memo lines come back one paragraph at a time.
std::vector<std::string> TQt_Objects_Platform::Items(int32_t Number)
{
    const int32_t Count = Item_Count(Number);
    std::vector<std::string> All;
    All.reserve(static_cast<size_t>(Count));
    for (int32_t Index = 0; Index < Count; ++Index)
        All.push_back(Item(Number, Index));
    return All;
}

// Replaces every item at once. A memo gets all lines joined by line ends in one edit, so an empty
// list leaves an empty document with 0 lines.
void TQt_Objects_Platform::Set_Items(int32_t Number, const std::vector<std::string>& Items)
{
    TQt_Object* Object = Find(Number);
    if (Object == nullptr) return;
    QWidget* Widget = Object->Widget;
    if (Object->Kind == Kind_Dlist) {
        Object->Lines = To_QStrings(Items);
    } else if (auto* List = qobject_cast<QListWidget*>(Widget)) {
        List->clear();
        List->addItems(To_QStrings(Items));
    } else if (auto* Combo = qobject_cast<QComboBox*>(Widget)) {
        // The field keeps its text; Qt would put the first new item there.
        const QString Field = Combo->currentText();
        TQuiet_Events Quiet;
        Combo->clear();
        Combo->addItems(To_QStrings(Items));
        Combo->setCurrentIndex(-1);
        Combo->setEditText(Field);
    } else if (QTextDocument* Document = Document_Of(Widget)) {
        QStringList Lines;
        for (const std::string& Item : Items)
            Lines.append(To_QString_Lines(Item));
        QTextCursor Cursor(Document);
        Cursor.select(QTextCursor::Document);
        Cursor.insertText(Lines.join(QLatin1Char('\n')));
    }
}

std::vector<std::string> TQt_Objects_Platform::Font_Names()
{
    std::vector<std::string> Names;
    // Family names from QFontDatabase, converted with To_8_Bit.
    for (const QString& Family : QFontDatabase::families())
        Names.push_back(To_8_Bit(Family));
    return Names;
}

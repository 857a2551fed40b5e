// The widget of a GRID: fixed header cells and cells the person edits.
#include "objects/qt/grid_widget.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

TGrid_Widget::TGrid_Widget(QWidget* Parent) : QTableWidget(5, 5, Parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setCurrentCell(1, 1);
    Mark_Fixed_Cells();
}

void TGrid_Widget::Set_Fixed(bool Rows, int Count)
{
    const int Old = Fixed[Rows ? 0 : 1];
    Fixed[Rows ? 0 : 1] = Count;
    // Cells that stop being fixed become ordinary again.
    const int Across = Rows ? columnCount() : rowCount();
    for (int Index = Count; Index < Old && Index < (Rows ? rowCount() : columnCount()); ++Index)
        for (int Other = Fixed[Rows ? 1 : 0]; Other < Across; ++Other)
            if (QTableWidgetItem* I = Rows ? item(Index, Other) : item(Other, Index)) {
                I->setFlags(I->flags() | Qt::ItemIsEditable | Qt::ItemIsSelectable);
                I->setBackground(QBrush());
            }
    // The selected cell leaves the headers for the first cell below and beside them.
    const int Row = std::max(currentRow(), Fixed[0]), Column = std::max(currentColumn(), Fixed[1]);
    if (Row < rowCount() && Column < columnCount()) setCurrentCell(Row, Column);
    Mark_Fixed_Cells();
}

void TGrid_Widget::Set_Fixed_Colour(const QColor& C)
{
    Colour = C;
    Mark_Fixed_Cells();
}

void TGrid_Widget::Set_Cell_Text(int Row, int Column, const QString& Text)
{
    QTableWidgetItem* I = item(Row, Column);
    if (I == nullptr) {
        I = new QTableWidgetItem(Text);
        if (Is_Fixed(Row, Column)) {
            I->setFlags(I->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsSelectable));
            I->setBackground(Colour);
        }
        setItem(Row, Column, I);
        return;
    }
    I->setText(Text);
}

void TGrid_Widget::Mark_Fixed_Cells()
{
    for (int R = 0; R < rowCount(); ++R)
        for (int C = 0; C < columnCount(); ++C) {
            if (!Is_Fixed(R, C)) break;  // the rest of this row is not fixed
            QTableWidgetItem* I = item(R, C);
            if (I == nullptr) {
                I = new QTableWidgetItem();
                setItem(R, C, I);
            }
            I->setFlags(I->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsSelectable));
            I->setBackground(Colour);
        }
}

void TGrid_Widget::keyPressEvent(QKeyEvent* Event)
{
    QWidget* Editor = QApplication::focusWidget();
    if (state() == EditingState && Editor != nullptr && Editor != this && isAncestorOf(Editor)) {
        QApplication::sendEvent(Editor, Event);
        return;
    }
    QTableWidget::keyPressEvent(Event);
}

void TGrid_Widget::mousePressEvent(QMouseEvent* Event)
{
    const QModelIndex At = indexAt(Event->position().toPoint());
    if (At.isValid() && Is_Fixed(At.row(), At.column())) {
        Event->accept();
        return;
    }
    QTableWidget::mousePressEvent(Event);
}

void TGrid_Widget::mouseDoubleClickEvent(QMouseEvent* Event)
{
    const QModelIndex At = indexAt(Event->position().toPoint());
    if (At.isValid() && Is_Fixed(At.row(), At.column())) {
        Event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(Event);
}

QModelIndex TGrid_Widget::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers)
{
    const QModelIndex To = QTableWidget::moveCursor(Action, Modifiers);
    if (To.isValid() && Is_Fixed(To.row(), To.column())) return currentIndex();
    return To;
}

// The widget of a GRID: fixed header cells and cells the person edits.
#include "objects/qt/grid_widget.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

// The model is parented to the widget, so it lives as long as the widget. A new grid has 5 rows
// and 5 columns.
TGrid_Widget::TGrid_Widget(QWidget* Parent)
    : QTableView(Parent), Cells(new TGrid_Model(5, 5, this))
{
    setModel(Cells);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    // Sizes cannot be dragged until the Row_Sizing or Column_Sizing property allows it.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Any typed key opens the current cell for editing, as a double click does.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The views are made after setModel, since each shares model(). Until they exist,
    // Place_Frozen_Views does nothing.
    Frozen_Rows = New_Frozen_View();
    Frozen_Columns = New_Frozen_View();
    Frozen_Corner = New_Frozen_View();
    // The fixed rows scroll sideways with the table, the fixed columns up and down.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, Frozen_Rows->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, Frozen_Columns->verticalScrollBar(),
            &QScrollBar::setValue);
    // Every size follows the table's.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int Column, int, int Size) {
                // Each copy keeps the table's width. The views are placed again only when the
                // column lies in the fixed band, whose width has then changed.
                for (QTableView* View : {Frozen_Rows, Frozen_Columns, Frozen_Corner})
                    View->setColumnWidth(Column, Size);
                if (Column < Fixed_Columns()) Place_Frozen_Views();
            });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int Row, int, int Size) {
        for (QTableView* View : {Frozen_Rows, Frozen_Columns, Frozen_Corner})
            View->setRowHeight(Row, Size);
        if (Row < Fixed_Rows()) Place_Frozen_Views();
    });
    // The first cell beside the default single fixed row and fixed column.
    setCurrentCell(1, 1);
}

QTableView* TGrid_Widget::New_Frozen_View()
{
    // The view shares the table's model, so it shows the same texts, colours and fixed cells.
    auto* View = new QTableView(this);
    View->setModel(model());
    View->horizontalHeader()->hide();
    View->verticalHeader()->hide();
    View->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
    View->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // Lets the copies take any size the table passes on, down to 0.
    View->horizontalHeader()->setMinimumSectionSize(0);
    View->verticalHeader()->setMinimumSectionSize(0);
    View->setFrameShape(QFrame::NoFrame);
    // The view is scrolled only by the connections to the table's bars and by Place_Frozen_Views.
    View->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    View->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    View->setSelectionMode(QAbstractItemView::NoSelection);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view takes no selection, editing or focus; all of that happens in the table below it.
    View->setFocusPolicy(Qt::NoFocus);
    // The person's clicks and wheel reach the table below, which knows what lies where.
    View->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The view stays hidden until Place_Frozen_Views finds a non-empty fixed band.
    View->hide();
    return View;
}

int TGrid_Widget::Fixed_Height() const
{
    int Height = 0;
    // Only fixed rows that exist count. With 2 fixed rows but 1 row, the height is that one row's.
    for (int Row = 0; Row < std::min(Fixed_Rows(), rowCount()); ++Row) Height += rowHeight(Row);
    return Height;
}

int TGrid_Widget::Fixed_Width() const
{
    int Width = 0;
    for (int Column = 0; Column < std::min(Fixed_Columns(), columnCount()); ++Column)
        Width += columnWidth(Column);
    return Width;
}

void TGrid_Widget::Place_Frozen_Views()
{
    // updateGeometries may run before the constructor has made the views.
    if (Frozen_Rows == nullptr) return;
    // The viewport's rectangle, so the views cover the cells but not the frame or the scroll bars.
    const QRect Area = viewport()->geometry();
    // A band larger than the viewport is cut to it. Two fixed rows of 24 pixels give 48, which a
    // 30-pixel viewport cuts to 30.
    const int Height = std::min(Fixed_Height(), Area.height());
    const int Width = std::min(Fixed_Width(), Area.width());
    Frozen_Rows->setGeometry(Area.x(), Area.y(), Area.width(), Height);
    Frozen_Columns->setGeometry(Area.x(), Area.y(), Width, Area.height());
    Frozen_Corner->setGeometry(Area.x(), Area.y(), Width, Height);
    Frozen_Rows->setVisible(Height > 0);
    Frozen_Columns->setVisible(Width > 0);
    Frozen_Corner->setVisible(Height > 0 && Width > 0);
    // The scroll positions are copied again, since a placement may follow a change that sent no
    // valueChanged signal.
    Frozen_Rows->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    Frozen_Columns->verticalScrollBar()->setValue(verticalScrollBar()->value());
    // Above the table's cells, the corner above both.
    Frozen_Rows->raise();
    Frozen_Columns->raise();
    Frozen_Corner->raise();
}

void TGrid_Widget::updateGeometries()
{
    // The base placement of the viewport and bars runs first, and the frozen views are then fitted
    // to its result.
    QTableView::updateGeometries();
    Place_Frozen_Views();
}

void TGrid_Widget::Set_Default_Size(bool Rows, int Size)
{
    // All four views get the size, so the frozen copies line up with the table.
    for (QTableView* View : {static_cast<QTableView*>(this), Frozen_Rows, Frozen_Columns,
                             Frozen_Corner}) {
        QHeaderView* Header = Rows ? View->verticalHeader() : View->horizontalHeader();
        Header->setDefaultSectionSize(Size);
        // Each existing section is resized as well, which also resets sections that were given
        // their own size.
        for (int I = 0; I < Header->count(); ++I) Header->resizeSection(I, Size);
    }
}

int TGrid_Widget::Row_At(int Y) const
{
    // The corner view never scrolls, so it names fixed rows from 0. Below the band, rowAt counts
    // in scrolling. With one fixed row of 24 pixels, and scrolled by 3 rows, Y = 10 gives row 0
    // and Y = 30 gives row 4.
    if (Y >= 0 && Y < Fixed_Height() && Y < viewport()->height()) return Frozen_Corner->rowAt(Y);
    return rowAt(Y);
}

int TGrid_Widget::Column_At(int X) const
{
    if (X >= 0 && X < Fixed_Width() && X < viewport()->width()) return Frozen_Corner->columnAt(X);
    return columnAt(X);
}

QModelIndex TGrid_Widget::indexAt(const QPoint& Point) const
{
    // Mouse handling in the table goes through indexAt, so this makes a click on the band land on
    // the fixed cell that shows there.
    const int Row = Row_At(Point.y()), Column = Column_At(Point.x());
    if (Row < 0 || Column < 0) return QModelIndex();
    return model()->index(Row, Column);
}

void TGrid_Widget::scrollTo(const QModelIndex& Index, ScrollHint Hint)
{
    // The base scroll runs first, and the fixed band's cover is then corrected. With one fixed
    // row, a cell in row 5 at position 0 sets the bar to 4, which puts row 5 just below the fixed
    // row.
    QTableView::scrollTo(Index, Hint);
    if (!Index.isValid()) return;
    // A cell below the first rows scrolled away may lie under the fixed rows: the rows scroll
    // down until it shows just below them (the bars count rows and columns).
    if (Index.row() >= Fixed_Rows() && rowViewportPosition(Index.row()) < Fixed_Height())
        verticalScrollBar()->setValue(std::max(0, Index.row() - Fixed_Rows()));
    if (Index.column() >= Fixed_Columns() && columnViewportPosition(Index.column()) < Fixed_Width())
        horizontalScrollBar()->setValue(std::max(0, Index.column() - Fixed_Columns()));
}

void TGrid_Widget::Set_Fixed(bool Rows, int Count)
{
    // The model changes first, so the Fixed_Rows() and Fixed_Columns() calls below read the new
    // counts.
    Cells->Set_Fixed(Rows, Count);
    // The selected cell leaves the headers for the first cell below and beside them.
    const int Row = std::max(currentRow(), Fixed_Rows());
    const int Column = std::max(currentColumn(), Fixed_Columns());
    // If that cell lies outside the grid, the current cell is left as it was.
    if (Row < rowCount() && Column < columnCount()) setCurrentCell(Row, Column);
    Place_Frozen_Views();
}

void TGrid_Widget::keyPressEvent(QKeyEvent* Event)
{
    QWidget* Editor = QApplication::focusWidget();
    // The cell editor is a child of the table. Keys are forwarded to the editor only while an edit
    // is open; otherwise the table handles them, and a key may then start an edit.
    if (state() == EditingState && Editor != nullptr && Editor != this && isAncestorOf(Editor)) {
        QApplication::sendEvent(Editor, Event);
        return;
    }
    QTableView::keyPressEvent(Event);
}

void TGrid_Widget::mousePressEvent(QMouseEvent* Event)
{
    const QModelIndex At = indexAt(Event->position().toPoint());
    // Accepting the event and returning keeps the base class from selecting the fixed cell or
    // starting an edit in it.
    if (At.isValid() && Is_Fixed(At.row(), At.column())) {
        Event->accept();
        return;
    }
    QTableView::mousePressEvent(Event);
}

void TGrid_Widget::mouseDoubleClickEvent(QMouseEvent* Event)
{
    const QModelIndex At = indexAt(Event->position().toPoint());
    if (At.isValid() && Is_Fixed(At.row(), At.column())) {
        Event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(Event);
}

QModelIndex TGrid_Widget::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers)
{
    const QModelIndex To = QTableView::moveCursor(Action, Modifiers);
    // A move onto a fixed cell leaves the current cell where it is. With one fixed row, Up from
    // (1, 1) stays at (1, 1).
    if (To.isValid() && Is_Fixed(To.row(), To.column())) return currentIndex();
    return To;
}

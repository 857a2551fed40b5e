// The widget of a GRID: a table whose first rows and columns can be fixed headers, which the
// person cannot edit and which show in their own colour. The person types into the others.
// The fixed cells stay in place while the others scroll: views of the same cells lie over
// the table's top rows and left columns, and scroll only along them.
#pragma once

#include <QColor>
#include <QTableView>
#include <cstdint>

#include "objects/qt/grid_model.h"

class TGrid_Widget : public QTableView {
public:
    explicit TGrid_Widget(QWidget* Parent);

    int rowCount() const { return Cells->rowCount(); }
    int columnCount() const { return Cells->columnCount(); }
    void setRowCount(int Count) { Cells->Set_Rows(Count); }
    void setColumnCount(int Count) { Cells->Set_Columns(Count); }
    void insertRow(int Row) { Cells->insertRows(Row, 1); }
    void insertColumn(int Column) { Cells->insertColumns(Column, 1); }
    void removeRow(int Row) { Cells->removeRows(Row, 1); }
    void removeColumn(int Column) { Cells->removeColumns(Column, 1); }
    // The selected cell; -1 when none.
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int Row, int Column) { setCurrentIndex(Cells->index(Row, Column)); }

    int Fixed_Rows() const { return Cells->Fixed_Rows(); }
    int Fixed_Columns() const { return Cells->Fixed_Columns(); }
    void Set_Fixed(bool Rows, int Count);
    QColor Fixed_Colour() const { return Cells->Fixed_Colour(); }
    void Set_Fixed_Colour(const QColor& C) { Cells->Set_Fixed_Colour(C); }
    QString Cell_Text(int Row, int Column) const { return Cells->Text(Row, Column); }
    void Set_Cell_Text(int Row, int Column, const QString& Text) { Cells->Set_Text(Row, Column, Text); }
    // Gives every row (column) Size pixels, and the rows (columns) to come.
    void Set_Default_Size(bool Rows, int Size);
    // The row (column) shown at pixel Y (X) of the table's area, fixed ones included; -1
    // for none.
    int Row_At(int Y) const;
    int Column_At(int X) const;
    QModelIndex indexAt(const QPoint& Point) const override;
    // Scrolls so that the cell shows, beside the fixed cells rather than under them.
    void scrollTo(const QModelIndex& Index, ScrollHint Hint = EnsureVisible) override;

protected:
    // While a cell is being edited, typed keys reach the cell's editor even when they are
    // sent to the table.
    void keyPressEvent(QKeyEvent* Event) override;
    // A click on a fixed cell neither selects it nor opens it for typing.
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    // Nor do the arrow keys and the other moves of the keyboard reach one.
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;
    void updateGeometries() override;

private:
    bool Is_Fixed(int Row, int Column) const { return Cells->Is_Fixed(Row, Column); }
    TGrid_Model* Cells;
    // The views of the fixed cells: the fixed rows, the fixed columns, and their corner.
    QTableView* New_Frozen_View();
    void Place_Frozen_Views();
    int Fixed_Height() const;
    int Fixed_Width() const;
    QTableView* Frozen_Rows = nullptr;
    QTableView* Frozen_Columns = nullptr;
    QTableView* Frozen_Corner = nullptr;
};

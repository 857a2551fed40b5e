// The widget of a GRID: a table whose first rows and columns can be fixed headers, which the
// person cannot edit and which show in their own colour. The person types into the others.
#pragma once

#include <QColor>
#include <QTableWidget>
#include <cstdint>

class TGrid_Widget : public QTableWidget {
public:
    explicit TGrid_Widget(QWidget* Parent);

    int Fixed_Rows() const { return Fixed[0]; }
    int Fixed_Columns() const { return Fixed[1]; }
    void Set_Fixed(bool Rows, int Count);
    QColor Fixed_Colour() const { return Colour; }
    void Set_Fixed_Colour(const QColor& C);
    // Sets the cell's text, making its item (fixed or not) when it has none.
    void Set_Cell_Text(int Row, int Column, const QString& Text);
    // Gives the cells of the fixed rows and columns their look and makes them read only;
    // called after anything that changes which cells are fixed.
    void Mark_Fixed_Cells();

protected:
    // While a cell is being edited, typed keys reach the cell's editor even when they are
    // sent to the table.
    void keyPressEvent(QKeyEvent* Event) override;
    // A click on a fixed cell neither selects it nor opens it for typing.
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    // Nor do the arrow keys and the other moves of the keyboard reach one.
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;

private:
    bool Is_Fixed(int Row, int Column) const { return Row < Fixed[0] || Column < Fixed[1]; }
    int Fixed[2] = {1, 1};  // rows, columns
    QColor Colour = QColor(0xF0, 0xF0, 0xF0);
};

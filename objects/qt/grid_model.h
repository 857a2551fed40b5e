// The cells of a GRID: texts by row and column, the first rows and columns fixed headers in
// their own colour that the person cannot edit. Rows are kept apart, so that adding a column
// or a row costs one step per row rather than moving every cell.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <vector>

class TGrid_Model : public QAbstractTableModel {
public:
    TGrid_Model(int Rows, int Columns, QObject* Parent);

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    bool insertRows(int Row, int Count, const QModelIndex& Parent = QModelIndex()) override;
    bool removeRows(int Row, int Count, const QModelIndex& Parent = QModelIndex()) override;
    bool insertColumns(int Column, int Count, const QModelIndex& Parent = QModelIndex()) override;
    bool removeColumns(int Column, int Count, const QModelIndex& Parent = QModelIndex()) override;

    // The counts; new rows and columns are empty, those beyond a smaller count are dropped.
    void Set_Rows(int Count);
    void Set_Columns(int Count);
    // "" outside the cells.
    QString Text(int Row, int Column) const;
    void Set_Text(int Row, int Column, const QString& Text);
    int Fixed_Rows() const { return Fixed[0]; }
    int Fixed_Columns() const { return Fixed[1]; }
    void Set_Fixed(bool Rows, int Count);
    QColor Fixed_Colour() const { return Colour; }
    void Set_Fixed_Colour(const QColor& C);
    bool Is_Fixed(int Row, int Column) const { return Row < Fixed[0] || Column < Fixed[1]; }

private:
    // Every cell's look may have changed.
    void All_Changed();

    std::vector<std::vector<QString>> Cells;  // by row, each as long as the column count
    int Columns = 0;
    int Fixed[2] = {1, 1};  // rows, columns
    QColor Colour = QColor(0xF0, 0xF0, 0xF0);
};

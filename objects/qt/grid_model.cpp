// The cells of a GRID as a table model.
#include "objects/qt/grid_model.h"

#include <QBrush>
#include <algorithm>

// The column count is kept apart from Cells, so a grid with no rows still knows how many columns
// new rows need.
TGrid_Model::TGrid_Model(int Rows, int Column_Count, QObject* Parent)
    : QAbstractTableModel(Parent),
      Cells(static_cast<size_t>(Rows), std::vector<QString>(static_cast<size_t>(Column_Count))),
      Columns(Column_Count)
{
}

int TGrid_Model::rowCount(const QModelIndex& Parent) const
{
    // The table is flat: no cell has children.
    return Parent.isValid() ? 0 : static_cast<int>(Cells.size());
}

int TGrid_Model::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : Columns;
}

QVariant TGrid_Model::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid()) return QVariant();
    // Display and edit roles both give the text, so an editor opens holding the cell's current
    // text.
    if (Role == Qt::DisplayRole || Role == Qt::EditRole) return Text(Index.row(), Index.column());
    // Only fixed cells get a background. The others keep the view's own colours.
    if (Role == Qt::BackgroundRole && Is_Fixed(Index.row(), Index.column()))
        return QBrush(Colour);
    return QVariant();
}

bool TGrid_Model::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
    // Only edits are accepted; other roles are refused with false.
    if (!Index.isValid() || Role != Qt::EditRole) return false;
    Set_Text(Index.row(), Index.column(), Value.toString());
    return true;
}

Qt::ItemFlags TGrid_Model::flags(const QModelIndex& Index) const
{
    if (!Index.isValid()) return Qt::NoItemFlags;
    // Fixed cells are enabled but neither selectable nor editable, so the person can neither
    // select them nor type into them.
    if (Is_Fixed(Index.row(), Index.column())) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TGrid_Model::insertRows(int Row, int Count, const QModelIndex& Parent)
{
    // Row may equal the count, which appends. For example, with 3 rows, insertRows(3, 2) adds rows
    // 3 and 4.
    if (Parent.isValid() || Row < 0 || Row > rowCount() || Count < 1) return false;
    // The begin and end calls bracket the change, so every view attached to this model shifts its
    // rows to match.
    beginInsertRows(Parent, Row, Row + Count - 1);
    // Each new row is made as long as the current column count, which keeps the by-row invariant.
    Cells.insert(Cells.begin() + Row, static_cast<size_t>(Count),
                 std::vector<QString>(static_cast<size_t>(Columns)));
    endInsertRows();
    return true;
}

bool TGrid_Model::removeRows(int Row, int Count, const QModelIndex& Parent)
{
    // The removed range must lie wholly inside the rows: Row + Count may not pass the count.
    if (Parent.isValid() || Row < 0 || Count < 1 || Row + Count > rowCount()) return false;
    beginRemoveRows(Parent, Row, Row + Count - 1);
    Cells.erase(Cells.begin() + Row, Cells.begin() + Row + Count);
    endRemoveRows();
    return true;
}

bool TGrid_Model::insertColumns(int Column, int Count, const QModelIndex& Parent)
{
    if (Parent.isValid() || Column < 0 || Column > Columns || Count < 1) return false;
    beginInsertColumns(Parent, Column, Column + Count - 1);
    for (std::vector<QString>& Row : Cells)
        Row.insert(Row.begin() + Column, static_cast<size_t>(Count), QString());
    // Columns is updated after every row has grown, and before endInsertColumns, so the views see
    // the new count once the insertion is announced.
    Columns += Count;
    endInsertColumns();
    return true;
}

bool TGrid_Model::removeColumns(int Column, int Count, const QModelIndex& Parent)
{
    if (Parent.isValid() || Column < 0 || Count < 1 || Column + Count > Columns) return false;
    beginRemoveColumns(Parent, Column, Column + Count - 1);
    for (std::vector<QString>& Row : Cells)
        Row.erase(Row.begin() + Column, Row.begin() + Column + Count);
    Columns -= Count;
    endRemoveColumns();
    return true;
}

void TGrid_Model::Set_Rows(int Count)
{
    // For example, at 5 rows, Set_Rows(3) removes rows 3 and 4. A negative count is refused by
    // removeRows, and the rows stay as they are.
    const int Now = rowCount();
    if (Count > Now) insertRows(Now, Count - Now);
    if (Count < Now) removeRows(Count, Now - Count);
}

void TGrid_Model::Set_Columns(int Count)
{
    if (Count > Columns) insertColumns(Columns, Count - Columns);
    if (Count < Columns) removeColumns(Count, Columns - Count);
}

QString TGrid_Model::Text(int Row, int Column) const
{
    // Out-of-range rows and columns read as "" rather than indexing past the vectors.
    if (Row < 0 || Row >= rowCount() || Column < 0 || Column >= Columns) return QString();
    return Cells[static_cast<size_t>(Row)][static_cast<size_t>(Column)];
}

void TGrid_Model::Set_Text(int Row, int Column, const QString& Text)
{
    if (Row < 0 || Row >= rowCount() || Column < 0 || Column >= Columns) return;
    Cells[static_cast<size_t>(Row)][static_cast<size_t>(Column)] = Text;
    const QModelIndex Cell = index(Row, Column);
    // Only this one cell is reported changed, so only it is repainted.
    emit dataChanged(Cell, Cell, {Qt::DisplayRole, Qt::EditRole});
}

void TGrid_Model::Set_Fixed(bool Rows, int Count)
{
    // Index 0 holds fixed rows and 1 fixed columns. A negative count becomes 0.
    Fixed[Rows ? 0 : 1] = std::max(0, Count);
    // Which cells are fixed, and so their flags and background, may change anywhere in the table.
    All_Changed();
}

void TGrid_Model::Set_Fixed_Colour(const QColor& C)
{
    Colour = C;
    All_Changed();
}

void TGrid_Model::All_Changed()
{
    // With no rows or no columns there is no range to report, so no signal is sent.
    if (rowCount() > 0 && Columns > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1));
}

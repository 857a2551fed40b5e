// The grid part of the Qt objects platform: counts, fixed headers, sizes, cells and the
// rows and columns under a pixel, on the object's TGrid_Widget.
#include <QHeaderView>
#include <algorithm>

#include "objects/qt/grid_widget.h"
#include "objects/qt/qt_objects_platform.h"
#include "state/qt/qt_text.h"

namespace {

// Row heights and column widths are kept within what the table can add up for a large grid.
constexpr int Largest_Size = 4096;

// Picks the header that holds the sizes and resize modes for the given line kind: the vertical
// header for rows, the horizontal header for columns.
QHeaderView* Header(TGrid_Widget* G, TGrid_Line Line)
{
    return Line == TGrid_Line::Row ? G->verticalHeader() : G->horizontalHeader();
}

// The low byte is red, the next byte green and the third blue; for example 0x0000FF gives red 255,
// and 0xFF0000 gives blue 255. Get_Grid packs the colour back the same way.
QColor From_Bgr(int32_t Value)
{
    return QColor(Value & 0xFF, (Value >> 8) & 0xFF, (Value >> 16) & 0xFF);
}

} // namespace

TGrid_Widget* TQt_Objects_Platform::Grid_Of(int32_t Number) const
{
    // Null when the object's widget is not a TGrid_Widget. Every entry below then does nothing, or
    // returns 0, "" or -1.
    return dynamic_cast<TGrid_Widget*>(Widget_Of(Number));
}

void TQt_Objects_Platform::Set_Grid(int32_t Number, TGrid_Property Property, int32_t Value)
{
    TGrid_Widget* G = Grid_Of(Number);
    if (G == nullptr) return;
    switch (Property) {
    // Growing a count adds empty rows or columns, and shrinking one drops those past the new
    // count.
    case TGrid_Property::Rows: G->setRowCount(Value); break;
    case TGrid_Property::Columns: G->setColumnCount(Value); break;
    case TGrid_Property::Fixed_Rows: G->Set_Fixed(true, Value); break;
    case TGrid_Property::Fixed_Columns: G->Set_Fixed(false, Value); break;
    case TGrid_Property::Row_Height:
    case TGrid_Property::Column_Width: {
        const TGrid_Line Line =
            Property == TGrid_Property::Row_Height ? TGrid_Line::Row : TGrid_Line::Column;
        // Only the upper end is capped: 5000 becomes 4096. The size is also given to the rows or
        // columns that already exist.
        G->Set_Default_Size(Line == TGrid_Line::Row, std::min<int>(Value, Largest_Size));
        break;
    }
    case TGrid_Property::Row_Sizing:
    case TGrid_Property::Column_Sizing: {
        const TGrid_Line Line =
            Property == TGrid_Property::Row_Sizing ? TGrid_Line::Row : TGrid_Line::Column;
        // Any non-zero value lets the person drag the lines' sizes, and 0 fixes them. The mode
        // applies to every section of the header at once.
        Header(G, Line)->setSectionResizeMode(Value != 0 ? QHeaderView::Interactive
                                                         : QHeaderView::Fixed);
        break;
    }
    case TGrid_Property::Fixed_Color: G->Set_Fixed_Colour(From_Bgr(Value)); break;
    case TGrid_Property::Current_Row:
    // The selected cell is only read here; setting it does nothing.
    case TGrid_Property::Current_Column: break;
    }
}

int32_t TQt_Objects_Platform::Get_Grid(int32_t Number, TGrid_Property Property)
{
    TGrid_Widget* G = Grid_Of(Number);
    // Every property reads as 0 when the object is not a grid.
    if (G == nullptr) return 0;
    switch (Property) {
    case TGrid_Property::Rows: return G->rowCount();
    case TGrid_Property::Columns: return G->columnCount();
    case TGrid_Property::Fixed_Rows: return G->Fixed_Rows();
    case TGrid_Property::Fixed_Columns: return G->Fixed_Columns();
    case TGrid_Property::Row_Height: return G->verticalHeader()->defaultSectionSize();
    case TGrid_Property::Column_Width: return G->horizontalHeader()->defaultSectionSize();
    case TGrid_Property::Row_Sizing:
        // The mode was set for all sections together, so section 0 stands for all of them.
        return G->verticalHeader()->sectionResizeMode(0) == QHeaderView::Interactive ? 1 : 0;
    case TGrid_Property::Column_Sizing:
        return G->horizontalHeader()->sectionResizeMode(0) == QHeaderView::Interactive ? 1 : 0;
    case TGrid_Property::Fixed_Color: {
        const QColor C = G->Fixed_Colour();
        // The inverse of From_Bgr: red 255 and blue 0 give 255, and blue 255 gives 16711680.
        return C.red() + 256 * C.green() + 65536 * C.blue();
    }
    case TGrid_Property::Current_Row: return G->currentRow();
    case TGrid_Property::Current_Column: return G->currentColumn();
    }
    // Reached only for a property value outside the listed cases.
    return 0;
}

void TQt_Objects_Platform::Set_Cell(int32_t Number, int32_t Row, int32_t Column,
                                    const std::string& Text)
{
    // Cells outside the grid's rows and columns are ignored by the model.
    if (TGrid_Widget* G = Grid_Of(Number)) G->Set_Cell_Text(Row, Column, To_QString(Text));
}

std::string TQt_Objects_Platform::Get_Cell(int32_t Number, int32_t Row, int32_t Column)
{
    TGrid_Widget* G = Grid_Of(Number);
    // A cell outside the grid reads as "".
    return G == nullptr ? std::string() : To_8_Bit(G->Cell_Text(Row, Column));
}

void TQt_Objects_Platform::Set_Line_Size(int32_t Number, TGrid_Line Line, int32_t Index,
                                         int32_t Pixels)
{
    // Resizing a table section also resizes the same section in the frozen header views, through
    // the widget's sectionResized connection.
    if (TGrid_Widget* G = Grid_Of(Number))
        Header(G, Line)->resizeSection(Index, std::min<int>(Pixels, Largest_Size));
}

int32_t TQt_Objects_Platform::Get_Line_Size(int32_t Number, TGrid_Line Line, int32_t Index)
{
    TGrid_Widget* G = Grid_Of(Number);
    // Reports the current size of that one section, which may differ from the default size.
    return G == nullptr ? 0 : Header(G, Line)->sectionSize(Index);
}

void TQt_Objects_Platform::Insert_Line(int32_t Number, TGrid_Line Line, int32_t Index)
{
    TGrid_Widget* G = Grid_Of(Number);
    if (G == nullptr) return;
    // An index equal to the count appends a line. An index below 0 or above the count is refused
    // by the model, and nothing changes.
    if (Line == TGrid_Line::Row) G->insertRow(Index);
    else G->insertColumn(Index);
}

void TQt_Objects_Platform::Delete_Line(int32_t Number, TGrid_Line Line, int32_t Index)
{
    TGrid_Widget* G = Grid_Of(Number);
    if (G == nullptr) return;
    // An index outside the existing lines is refused by the model.
    if (Line == TGrid_Line::Row) G->removeRow(Index);
    else G->removeColumn(Index);
}

int32_t TQt_Objects_Platform::Line_At(int32_t Number, TGrid_Line Line, int32_t Pixel)
{
    TGrid_Widget* G = Grid_Of(Number);
    if (G == nullptr) return -1;
    // Inside the fixed band, the pixel is resolved against the fixed rows or columns, so it names
    // a header line rather than the line scrolled beneath it.
    return Line == TGrid_Line::Row ? G->Row_At(Pixel) : G->Column_At(Pixel);
}

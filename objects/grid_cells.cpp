// The cells, rows and columns of a grid by the language's numbers from 1: the one place
// that turns them into the widget's numbers from 0 and keeps every access inside the grid.
#include "objects/objects.h"

#include "objects/objects_platform.h"
#include "state/form1.h"

namespace {

TGrid_Property Count_Of(TGrid_Line Line)
{
    return Line == TGrid_Line::Row ? TGrid_Property::Rows : TGrid_Property::Columns;
}

// An index counts only from 1 to the grid's current count of that line: with 3 rows, rows 1, 2 and
// 3 pass, while 0 and 4 do not.
bool In_Line(TForm1& F, int32_t N, TGrid_Line Line, int64_t Index)
{
    return Index >= 1 && Index <= Grid_Count(F, N, Line);
}

// Callers check the range first, so the value always fits the widget's 32-bit index: language row
// 1 becomes widget row 0.
int32_t From_0(int64_t Index) { return static_cast<int32_t>(Index - 1); }

} // namespace

int32_t Grid_Count(TForm1& F, int32_t N, TGrid_Line Line)
{
    return F.Objects_Platform->Get_Grid(N, Count_Of(Line));
}

// A cell outside the grid reads as empty text, not as an error.
std::string Read_Grid_Cell(TForm1& F, int32_t N, int64_t Row, int64_t Column)
{
    if (!In_Line(F, N, TGrid_Line::Row, Row) || !In_Line(F, N, TGrid_Line::Column, Column))
        return std::string();
    return F.Objects_Platform->Get_Cell(N, From_0(Row), From_0(Column));
}

// A cell outside the grid is left unwritten, without an error.
void Write_Grid_Cell(TForm1& F, int32_t N, int64_t Row, int64_t Column, const std::string& Text)
{
    if (!In_Line(F, N, TGrid_Line::Row, Row) || !In_Line(F, N, TGrid_Line::Column, Column))
        return;
    F.Objects_Platform->Set_Cell(N, From_0(Row), From_0(Column), Text);
}

int32_t Grid_Line_Size(TForm1& F, int32_t N, TGrid_Line Line, int64_t Index)
{
    if (!In_Line(F, N, Line, Index)) return 0;
    return F.Objects_Platform->Get_Line_Size(N, Line, From_0(Index));
}

void Set_Grid_Line_Size(TForm1& F, int32_t N, TGrid_Line Line, int64_t Index, int32_t Pixels)
{
    if (!In_Line(F, N, Line, Index)) return;
    F.Objects_Platform->Set_Line_Size(N, Line, From_0(Index), Pixels);
}

void Insert_Grid_Line(TForm1& F, int32_t N, TGrid_Line Line, int64_t Index)
{
    // One index past the end is allowed and appends: with 3 rows, index 4 inserts at widget index
    // 3.
    if (Index < 1 || Index > static_cast<int64_t>(Grid_Count(F, N, Line)) + 1) return;
    F.Objects_Platform->Insert_Line(N, Line, From_0(Index));
}

void Delete_Grid_Line(TForm1& F, int32_t N, TGrid_Line Line, int64_t Index)
{
    if (!In_Line(F, N, Line, Index)) return;
    F.Objects_Platform->Delete_Line(N, Line, From_0(Index));
}

// The widget's 0-based line is shifted into the language's numbering by adding 1.
int32_t Grid_Line_At(TForm1& F, int32_t N, TGrid_Line Line, int32_t Pixel)
{
    return F.Objects_Platform->Line_At(N, Line, Pixel) + 1;
}

int32_t Grid_Current(TForm1& F, int32_t N, TGrid_Line Line)
{
    const TGrid_Property P =
        Line == TGrid_Line::Row ? TGrid_Property::Current_Row : TGrid_Property::Current_Column;
    // The current row or column comes back numbered from 1, as every other index here.
    return F.Objects_Platform->Get_Grid(N, P) + 1;
}

// The grid statements: sizes and counts of rows and columns, fixed headers and their colour,
// cell texts, inserting and deleting rows and columns, and whether the person may resize
// them. Every one first checks that P1 is a GRID.
#include "objects/objects.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "objects/objects_platform.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// A number parameter rounded (halves to even); beyond the 32-bit range it keeps the
// nearest end, so a huge value stays huge and a negative one negative. False after 29.
bool Whole_Parameter(TForm1& F, const std::string& Text, int64_t& V)
{
    double X;
    if (!Value_Parameter(F, Text, X)) return false;  // 29
    if (X >= 2147483647.0) V = INT32_MAX;
    else if (X <= -2147483648.0) V = INT32_MIN;
    else V = Round_To_Int32(X);
    return true;
}

// Tested on the rounded value: 0.4 would otherwise make a grid of no rows.
bool Above_Zero(TForm1& F, int64_t V)
{
    if (V >= 1) return true;
    Report_Error(F, 79);  // Zero or negative value
    return false;
}

bool Within_Limit(TForm1& F, int64_t Rows, int64_t Columns)
{
    if (Rows <= Grid_Line_Limit && Columns <= Grid_Line_Limit &&
        Rows * Columns <= Grid_Cell_Limit)
        return true;
    Report_Error(F, 206);  // Size of object overflow
    return false;
}

TGrid_Line Other(TGrid_Line Line)
{
    return Line == TGrid_Line::Row ? TGrid_Line::Column : TGrid_Line::Row;
}

TGrid_Property Fixed_Of(TGrid_Line Line)
{
    return Line == TGrid_Line::Row ? TGrid_Property::Fixed_Rows : TGrid_Property::Fixed_Columns;
}

// A grid keeps one line that is not fixed: fewer lines take fixed ones with them.
void Set_Count(TForm1& F, int32_t N, TGrid_Line Line, int64_t Count)
{
    const TGrid_Property Fixed = Fixed_Of(Line);
    if (F.Objects_Platform->Get_Grid(N, Fixed) >= Count)
        F.Objects_Platform->Set_Grid(N, Fixed, static_cast<int32_t>(Count - 1));
    F.Objects_Platform->Set_Grid(
        N, Line == TGrid_Line::Row ? TGrid_Property::Rows : TGrid_Property::Columns,
        static_cast<int32_t>(Count));
}

// GRID_ROW, GRID_COLUMN n, count.
void Count_Statement(TForm1& F, TGrid_Line Line)
{
    int32_t N;
    int64_t Count = 0;
    if (!Check_Grid(F, N) || !Whole_Parameter(F, F.P[2], Count) || !Above_Zero(F, Count))
        return;
    const int64_t Others = Grid_Count(F, N, Other(Line));
    if (!Within_Limit(F, Count, Others)) return;
    Set_Count(F, N, Line, Count);
}

// GRID_ROW_FIXED, GRID_COLUMN_FIXED n, k.
void Fixed_Statement(TForm1& F, TGrid_Line Line)
{
    int32_t N;
    int64_t K = 0;
    if (!Check_Grid(F, N) || !Whole_Parameter(F, F.P[2], K)) return;
    if (K < 0) { Report_Error(F, 176); return; }  // Negative value
    if (K >= Grid_Count(F, N, Line)) { Report_Error(F, 159); return; }  // only fixed cells
    F.Objects_Platform->Set_Grid(N, Fixed_Of(Line), static_cast<int32_t>(K));
}

// GRID_ROW_HEIGHT, GRID_COLUMN_WIDTH n, pixels: the default size of every row (column).
void Default_Size_Statement(TForm1& F, TGrid_Property Property)
{
    int32_t N;
    int64_t Pixels = 0;
    if (!Check_Grid(F, N) || !Whole_Parameter(F, F.P[2], Pixels) || !Above_Zero(F, Pixels))
        return;
    F.Objects_Platform->Set_Grid(N, Property, static_cast<int32_t>(Pixels));
}

// GRID_ONE_ROW_HEIGHT, GRID_ONE_COLUMN_WIDTH n, index, pixels; an index beyond the grid
// sizes nothing.
void One_Size_Statement(TForm1& F, TGrid_Line Line)
{
    int32_t N;
    int64_t Index = 0, Pixels = 0;
    if (!Check_Grid(F, N) || !Whole_Parameter(F, F.P[2], Index) ||
        !Whole_Parameter(F, F.P[3], Pixels) || !Above_Zero(F, Index) || !Above_Zero(F, Pixels))
        return;
    Set_Grid_Line_Size(F, N, Line, Index, static_cast<int32_t>(Pixels));
}

// GRID_ROW_DELETE, GRID_COLUMN_DELETE n, index. The last line of a grid is emptied rather
// than removed: a grid always has a row and a column.
void Delete_Statement(TForm1& F, TGrid_Line Line)
{
    int32_t N;
    int64_t Index = 0;
    if (!Check_Grid(F, N) || !Whole_Parameter(F, F.P[2], Index) || !Above_Zero(F, Index))
        return;
    const int32_t Count = Grid_Count(F, N, Line);
    if (Index > Count) { Report_Error(F, 158); return; }  // Value greater than object size
    if (Count > 1) {
        // the fixed lines leave one line that is not fixed
        if (F.Objects_Platform->Get_Grid(N, Fixed_Of(Line)) >= Count - 1)
            F.Objects_Platform->Set_Grid(N, Fixed_Of(Line), Count - 2);
        Delete_Grid_Line(F, N, Line, Index);
        return;
    }
    const int32_t Others = Grid_Count(F, N, Other(Line));
    for (int32_t I = 1; I <= Others; ++I)
        if (Line == TGrid_Line::Row) Write_Grid_Cell(F, N, 1, I, std::string());
        else Write_Grid_Cell(F, N, I, 1, std::string());
}

// GRID_ROW_INSERT, GRID_COLUMN_INSERT n, index: index = count + 1 appends.
void Insert_Statement(TForm1& F, TGrid_Line Line)
{
    int32_t N;
    int64_t Index = 0;
    if (!Check_Grid(F, N) || !Whole_Parameter(F, F.P[2], Index) || !Above_Zero(F, Index))
        return;
    const int64_t Count = Grid_Count(F, N, Line);
    if (Index > Count + 1) { Report_Error(F, 160); return; }  // Not possible to insert
    if (!Within_Limit(F, Count + 1, Grid_Count(F, N, Other(Line)))) return;
    Insert_Grid_Line(F, N, Line, Index);
}

void Sizing_Statement(TForm1& F, TGrid_Property Property, int32_t On)
{
    int32_t N;
    if (!Check_Grid(F, N)) return;
    F.Objects_Platform->Set_Grid(N, Property, On);
}

} // namespace

bool Check_Grid(TForm1& F, int32_t& N)
{
    return Check_Served(F, F.P[1], Kinds({Kind_Grid}), N);  // 46, 47, 51, 50
}

void Execute_Grid_Row(TForm1& F) { Count_Statement(F, TGrid_Line::Row); }
void Execute_Grid_Column(TForm1& F) { Count_Statement(F, TGrid_Line::Column); }
void Execute_Grid_Row_Fixed(TForm1& F) { Fixed_Statement(F, TGrid_Line::Row); }
void Execute_Grid_Column_Fixed(TForm1& F) { Fixed_Statement(F, TGrid_Line::Column); }
void Execute_Grid_Row_Height(TForm1& F) { Default_Size_Statement(F, TGrid_Property::Row_Height); }
void Execute_Grid_Column_Width(TForm1& F)
{
    Default_Size_Statement(F, TGrid_Property::Column_Width);
}
void Execute_Grid_One_Row_Height(TForm1& F) { One_Size_Statement(F, TGrid_Line::Row); }
void Execute_Grid_One_Column_Width(TForm1& F) { One_Size_Statement(F, TGrid_Line::Column); }
void Execute_Grid_Row_Delete(TForm1& F) { Delete_Statement(F, TGrid_Line::Row); }
void Execute_Grid_Column_Delete(TForm1& F) { Delete_Statement(F, TGrid_Line::Column); }
void Execute_Grid_Row_Insert(TForm1& F) { Insert_Statement(F, TGrid_Line::Row); }
void Execute_Grid_Column_Insert(TForm1& F) { Insert_Statement(F, TGrid_Line::Column); }
void Execute_Grid_Row_Sizing_On(TForm1& F) { Sizing_Statement(F, TGrid_Property::Row_Sizing, 1); }
void Execute_Grid_Row_Sizing_Off(TForm1& F)
{
    Sizing_Statement(F, TGrid_Property::Row_Sizing, 0);
}
void Execute_Grid_Column_Sizing_On(TForm1& F)
{
    Sizing_Statement(F, TGrid_Property::Column_Sizing, 1);
}
void Execute_Grid_Column_Sizing_Off(TForm1& F)
{
    Sizing_Statement(F, TGrid_Property::Column_Sizing, 0);
}

// GRID_WRITE n, row, column, text: a cell beyond the grid is not written.
void Execute_Grid_Write(TForm1& F)
{
    int32_t N;
    int64_t Row = 0, Column = 0;
    if (!Check_Grid(F, N) || !Whole_Parameter(F, F.P[2], Row) ||
        !Whole_Parameter(F, F.P[3], Column) || !Above_Zero(F, Row) || !Above_Zero(F, Column))
        return;
    std::string Text = Evaluate_String(F, F.P[4]);
    if (F.Expression_Error) { Report_Error(F, 52); return; }  // string expression
    Write_Grid_Cell(F, N, Row, Column, Text);
}

// GRID_CLEAR n, rows, columns: empties the cells of that area that lie in the grid.
void Execute_Grid_Clear(TForm1& F)
{
    int32_t N;
    int64_t Rows = 0, Columns = 0;
    if (!Check_Grid(F, N) || !Whole_Parameter(F, F.P[2], Rows) ||
        !Whole_Parameter(F, F.P[3], Columns) || !Above_Zero(F, Rows) || !Above_Zero(F, Columns))
        return;
    const int64_t Last_Row = std::min<int64_t>(Rows, Grid_Count(F, N, TGrid_Line::Row));
    const int64_t Last_Column = std::min<int64_t>(Columns, Grid_Count(F, N, TGrid_Line::Column));
    for (int64_t R = 1; R <= Last_Row; ++R)
        for (int64_t C = 1; C <= Last_Column; ++C) Write_Grid_Cell(F, N, R, C, std::string());
}

// GRID_FIXED_COLOR n, red, green, blue: all three read before any range test; below 0 is
// refused before rounding, and nothing that rounds to 256 passes.
void Execute_Grid_Fixed_Color(TForm1& F)
{
    int32_t N;
    if (!Check_Grid(F, N)) return;
    double C[3];
    for (int I = 0; I < 3; ++I)
        if (!Value_Parameter(F, F.P[2 + I], C[I])) return;  // 29
    for (double Component : C)
        if (!(Component >= 0 && Component < 256) || Round_To_Int32(Component) > 255) {
            Report_Error(F, 75);  // Value must be between 0 and 255
            return;
        }
    F.Objects_Platform->Set_Grid(N, TGrid_Property::Fixed_Color,
                                 Round_To_Int32(C[0]) + 256 * Round_To_Int32(C[1]) +
                                     65536 * Round_To_Int32(C[2]));
}

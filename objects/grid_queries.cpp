// The grid queries: the cell texts, the counts of fixed rows and columns, the selected cell,
// the sizes of rows and columns and the row or column under a pixel.
#include "objects/objects.h"

#include "expressions/function_support.h"
#include "objects/objects_platform.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

constexpr TKind_Set Grids = Kinds({Kind_Grid});

// An index or a coordinate: negative fails; huge ones stay beyond every grid.
bool Index_Argument(TForm1& F, const std::string& Arg, int64_t& V)
{
    // A NaN argument fails the test below along with negatives, since NaN compares false with 0.
    double X = Number_Arg(F, Arg);
    if (!(X >= 0)) return Fail_Negative(F);
    // Clamping before rounding keeps Round_To_Int32 in its range: 3e9 gives INT32_MAX, an index or
    // pixel past any real grid.
    V = X >= 2147483647.0 ? INT32_MAX : Round_To_Int32(X);
    return true;
}

// One instantiation per property, so each table entry shares the object check and only the
// platform query differs.
template <TGrid_Property Property>
bool Grid_Property(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Grids, N)) return false;
    Put_Integer(R, F.Objects_Platform->Get_Grid(N, Property));
    return true;
}

template <TGrid_Line Line>
bool Current(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Grids, N)) return false;
    Put_Integer(R, Grid_Current(F, N, Line));
    return true;
}

template <TGrid_Line Line>
bool One_Size(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    int64_t Index = 0;
    // The checks run left to right and stop at the first failure, so an index error is reported
    // only for an existing grid.
    if (!Check_Served_Object(F, A[0], Grids, N) || !Index_Argument(F, A[1], Index)) return false;
    Put_Integer(R, Grid_Line_Size(F, N, Line, Index));
    return true;
}

template <TGrid_Line Line>
bool Line_At(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    int64_t Pixel = 0;
    if (!Check_Served_Object(F, A[0], Grids, N) || !Index_Argument(F, A[1], Pixel)) return false;
    // The cast loses nothing, because Index_Argument caps the value at INT32_MAX.
    Put_Integer(R, Grid_Line_At(F, N, Line, static_cast<int32_t>(Pixel)));
    return true;
}

bool Grid_Read(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    int64_t Row = 0, Column = 0;
    // Row and column reach Read_Grid_Cell as checked but unbounded numbers; what lies outside the
    // grid is left to that function.
    if (!Check_Served_Object(F, A[0], Grids, N) || !Index_Argument(F, A[1], Row) ||
        !Index_Argument(F, A[2], Column))
        return false;
    R = Read_Grid_Cell(F, N, Row, Column);
    return true;
}

} // namespace

const std::vector<TFunction_Entry>& Grid_Functions()
{
    // Built once on the first call, then shared by every caller. The third field has one N per
    // argument the handler reads from A. The fourth is N where the handler writes an integer and T
    // where GRID_READ$ returns the cell text.
    static const std::vector<TFunction_Entry> Rows = {
        {'F', "GRID_ROW", "N", 'N', Current<TGrid_Line::Row>},
        {'F', "GRID_COLUMN", "N", 'N', Current<TGrid_Line::Column>},
        {'F', "GRID_ROW_FIXED", "N", 'N', Grid_Property<TGrid_Property::Fixed_Rows>},
        {'F', "GRID_COLUMN_FIXED", "N", 'N', Grid_Property<TGrid_Property::Fixed_Columns>},
        {'F', "GRID_ROW_HEIGHT", "N", 'N', Grid_Property<TGrid_Property::Row_Height>},
        {'F', "GRID_COLUMN_WIDTH", "N", 'N', Grid_Property<TGrid_Property::Column_Width>},
        {'F', "GRID_ONE_ROW_HEIGHT", "NN", 'N', One_Size<TGrid_Line::Row>},
        {'F', "GRID_ONE_COLUMN_WIDTH", "NN", 'N', One_Size<TGrid_Line::Column>},
        {'F', "GRID_Y_TO_ROW", "NN", 'N', Line_At<TGrid_Line::Row>},
        {'F', "GRID_X_TO_COLUMN", "NN", 'N', Line_At<TGrid_Line::Column>},
        {'W', "GRID_READ$", "NNN", 'T', Grid_Read},
    };
    return Rows;
}

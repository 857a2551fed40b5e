// The grid queries on fake widgets: what the grid statements leave, read back by row and
// column from 1, and the failures of each query in the order it checks them.
#include <gtest/gtest.h>

#include "support/function_case.h"
#include "support/test_form.h"

namespace {

TEST(Grid_Queries, Read_Back_And_Failures)
{
    TTest_Form T;
    T.Run("GRID 3\nGRID_ROW 3,4\nGRID_COLUMN 3,2\nGRID_WRITE 3,4,2,\"corner\"\n"
          "GRID_ROW_INSERT 3,1\nGRID_COLUMN_FIXED 3,0\nGRID_ROW_HEIGHT 3,10\n"
          "GRID_ONE_COLUMN_WIDTH 3,2,30\nBUTTON 4\n");
    ASSERT_TRUE(T.Platform.Errors.empty()) << T.Platform.Errors.back();
    const char* const Range = "OBJECT number out of range";
    const char* const Missing = "OBJECT does not exist (not created)";
    const char* const Kind = "Not successful function for this kind of OBJECT";
    const char* const Negative = "Function call with negative value";
    const TFunction_Case Cases[] = {
        {"GRID_READ$(3,5,2)", "corner", nullptr},  // moved down by the inserted row
        {"GRID_READ$(3,4,2)", "", nullptr},
        {"GRID_READ$(3,6,1)", "", nullptr},        // beyond the grid
        {"GRID_READ$(3,1E20,1)", "", nullptr},
        {"GRID_ROW_FIXED(3)", "1", nullptr},
        {"GRID_COLUMN_FIXED(3)", "0", nullptr},
        {"GRID_ROW_HEIGHT(3)", "10", nullptr},
        {"GRID_COLUMN_WIDTH(3)", "64", nullptr},
        {"GRID_ONE_ROW_HEIGHT(3,5)", "10", nullptr},
        {"GRID_ONE_COLUMN_WIDTH(3,2)", "30", nullptr},
        {"GRID_ONE_COLUMN_WIDTH(3,3)", "0", nullptr},
        {"GRID_ROW(3)", "2", nullptr},             // the selected cell, from 1
        {"GRID_COLUMN(3)", "2", nullptr},
        {"GRID_X_TO_COLUMN(3,63)", "1", nullptr},
        {"GRID_X_TO_COLUMN(3,64)", "2", nullptr},
        {"GRID_X_TO_COLUMN(3,94)", "0", nullptr},  // past the last column
        {"GRID_Y_TO_ROW(3,49)", "5", nullptr},
        {"GRID_READ$(36,1,1)", nullptr, Range},
        {"GRID_READ$(-1,1,1)", nullptr, Range},
        {"GRID_ROW(9)", nullptr, Missing},
        {"GRID_ROW(4)", nullptr, Kind},
        {"GRID_ROW_FIXED(0)", nullptr, Kind},
        {"GRID_READ$(4,0-1,1)", nullptr, Kind},     // the object before the index
        {"GRID_READ$(3,1,0-1)", nullptr, Negative},
        {"GRID_ONE_ROW_HEIGHT(3,0-2)", nullptr, Negative},
        {"GRID_X_TO_COLUMN(3,0-1)", nullptr, Negative},
    };
    for (const TFunction_Case& C : Cases) Check(T, C);
}

} // namespace

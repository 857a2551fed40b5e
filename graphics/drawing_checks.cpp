// The checks the 2D, image and sprite statements share: the surface drawn on, coordinates
// and the value of a colour adjustment.
#include "graphics/graphics.h"

#include <algorithm>
#include <cmath>

#include "errors/errors.h"
#include "objects/objects.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// Coordinates are kept within this distance of the surface, so that sizes and differences
// stay well inside 32 bits; figures that large cover every pixel they can anyway.
constexpr double Coordinate_Limit = 16000000.0;

}  // namespace

bool Drawing_Target(TForm1& F, int32_t& N)
{
    N = F.Objects.Target_2D;
    if (N != 0 && !In_Set(Drawn_Kinds, Object_Kind(F, N))) return Report_Error(F, 50), false;
    return true;
}

int32_t Coordinate(double X)
{
    if (std::isnan(X)) return 0;
    return Round_To_Int32(std::clamp(X, -Coordinate_Limit, Coordinate_Limit));
}

bool Adjustment_Value(TForm1& F, const std::string& Text, int32_t& V)
{
    double X;
    if (!Value_Parameter(F, Text, X)) return false;  // 29
    if (!(X >= -128 && X <= 127)) return Report_Error(F, 141), false;  // between -128 and 127
    V = Round_To_Int32(X);
    return true;
}

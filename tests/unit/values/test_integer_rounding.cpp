// The rounding of numbers to integer parameters: nearest, halves to even, in 64 bits, and
// the low 32 bits of that for the ordinary parameters.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "values/values.h"

namespace {

TEST(Integer_Rounding, Halves_Go_To_The_Even_Integer)
{
    struct Case {
        double Value;
        int64_t Wide;
        int32_t Narrow;
    };
    const double Infinity = std::numeric_limits<double>::infinity();
    const Case Cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 4},
        {2.5000001, 3, 3},
        {-0.5, 0, 0},
        {-2.5, -2, -2},
        {-3.5, -4, -4},
        {2147483647.5, 2147483648, INT32_MIN},  // the low 32 bits
        {4294967296.5, 4294967296, 0},
        {4294967297.5, 4294967298, 2},
        {1e300, INT64_MIN, 0},                  // beyond 64 bits: the indefinite value
        {-Infinity, INT64_MIN, 0},
        {std::numeric_limits<double>::quiet_NaN(), INT64_MIN, 0},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(Round_To_Int64(C.Value), C.Wide) << C.Value;
        EXPECT_EQ(Round_To_Int32(C.Value), C.Narrow) << C.Value;
    }
}

}  // namespace

/*
 * Checks the two ways a number is brought within the bound on stats, summing ints and converting
 * wider values. Results are written out as literals, so a changed bound shows up here too.
 */
#include "model/stat_bound.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace temset {
namespace {

TEST(StatBound, SumsAreExactInsideAndClampedOutside) {
  struct Case {
    const char* what;
    int got, expected;
  };
  // The bound applies to the finished total, not to each operand: INT_MAX + INT_MIN gives -1,
  // where clamping both first would give 0. The calls run while the table is built, before the
  // loop compares.
  const Case cases[] = {
      {"at the bound", BoundedSum(kStatBound - 1, 1), 10'000'000},
      {"one past it", BoundedSum(kStatBound, 1), 10'000'000},
      {"one below its negative", BoundedSum(-kStatBound, -1), -10'000'000},
      {"ends cancel", BoundedSum(kStatBound, -kStatBound), 0},
      {"beyond int, up", BoundedSum(INT_MAX, INT_MAX, INT_MAX), 10'000'000},
      {"beyond int, down", BoundedSum(INT_MIN, INT_MIN), -10'000'000},
      {"int ends cancel", BoundedSum(INT_MAX, INT_MIN), -1},
      {"one value", BoundedSum(-7), -7},
      {"64-bit value", ClampToStatBound(std::int64_t{1} << 40), 10'000'000},
      {"double inside truncates", ClampToStatBound(9'999'999.9), 9'999'999},
      {"double just below 0", ClampToStatBound(-0.5), 0},
      {"double beyond", ClampToStatBound(1e300), 10'000'000},
      {"minus infinity", ClampToStatBound(-std::numeric_limits<double>::infinity()), -10'000'000},
      {"NaN", ClampToStatBound(std::numeric_limits<double>::quiet_NaN()), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

}  // namespace
}  // namespace temset

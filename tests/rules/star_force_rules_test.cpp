#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "rules/star_force_rules.h"
#include "model/enum_names.h"
#include "model/stat_bound.h"

namespace temset {
namespace {

TEST(StarForceKinds, AccessoriesAndWeapons) {
  for (int t = -1; t <= kItemTypeLast + 1; ++t) {
    const auto type = static_cast<ItemType>(t);
    SCOPED_TRACE(::testing::Message() << "kind " << t << " " << ItemTypeName(type));
    const bool accessory = type == ItemType::Ring || type == ItemType::Pendant || type == ItemType::Belt ||
                           type == ItemType::Face || type == ItemType::Eye || type == ItemType::Earring;
    const bool weapon = type == ItemType::Weapon || type == ItemType::Blade || type == ItemType::Lapis;
    EXPECT_EQ(CheckAccessory(type), accessory);
    EXPECT_EQ(IsStarForceWeaponKind(type), weapon);
  }
}

struct GrowthCase {
  int basic, spell, steps, expected;
};

void PrintTo(const GrowthCase& c, std::ostream* os) {
  *os << "basic " << c.basic << " + scroll " << c.spell << " after " << c.steps << " steps";
}

class WeaponGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(WeaponGrowth, AddsAFiftiethOfTheRunningTotalPlusOne) {
  const auto& c = GetParam();
  EXPECT_EQ(WeaponAttackGrowth(c.basic, c.spell, c.steps), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WeaponGrowth,
    ::testing::Values(GrowthCase{150, 0, 0, 0}, GrowthCase{150, 0, 1, 4}, GrowthCase{150, 0, 5, 20},
                      GrowthCase{150, 0, 14, 57}, GrowthCase{150, 0, 15, 62}, GrowthCase{100, 50, 15, 62},
                      GrowthCase{150, 0, 16, 62}, GrowthCase{150, 0, INT_MAX, 62}, GrowthCase{150, 0, -1, 0},
                      GrowthCase{150, 0, INT_MIN, 0}, GrowthCase{0, 0, 15, 15}, GrowthCase{49, 0, 1, 1},
                      GrowthCase{50, 0, 1, 2},
                      // Division truncates toward zero for a negative value from a file.
                      GrowthCase{-100, 0, 1, -1}, GrowthCase{-100, 0, 15, -15},
                      // Both layers at the bound: 2 × 10^7 grows by about 1.02^15 − 1 = 34.6 %; step by
                      // step with the truncated fiftieths, 6,917,376 (and -6,917,342 below 0), inside it.
                      GrowthCase{kStatBound, kStatBound, 15, 6'917'376},
                      GrowthCase{-kStatBound, -kStatBound, 15, -6'917'342},
                      GrowthCase{kStatBound, kStatBound, 1, 400'001},  // 2 × 10^7 / 50 + 1
                      // Only code can hold more: the sum of two int fields overflows int, the growth
                      // (1,485,493,209 exactly) is clamped into the bound.
                      GrowthCase{INT_MAX, INT_MAX, 15, kStatBound}, GrowthCase{INT_MIN, INT_MIN, 15, -kStatBound}));

}  // namespace
}  // namespace temset

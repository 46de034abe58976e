/*
 * Checks which tables a required level selects and what a star count reads from them. Level cases
 * compare table addresses, lookup cases use star counts at or beyond a table's ends, and the plain
 * tests rebuild cumulative entries from their single steps.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "rules/star_force_tables.h"

namespace temset {
namespace {

struct BandCase {
  int reqLev;
  int band;
  const int* stat;
  const int* attack;
  const int* weapon;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << "reqLev " << c.reqLev << " -> band " << c.band; }

class StarForceBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(StarForceBand, FollowsRequiredLevel) {
  const auto& c = GetParam();
  const auto& band = StarForceBandOf(c.reqLev);
  EXPECT_EQ(band.band, c.band);
  // Addresses are compared, not contents: the stat tables of the bands agree up to 15 stars, so
  // equal leading values would not tell which table was chosen.
  EXPECT_EQ(band.stat.data(), c.stat);
  EXPECT_EQ(band.attack.data(), c.attack);
  EXPECT_EQ(band.weapon.data(), c.weapon);
}

// A band number without its own case gets the 130 tables but keeps its number, so a new band needs
// a line here.
constexpr BandCase Band(int reqLev, int band) {
  switch (band) {
    case 250: return {reqLev, band, SF250S.data(), SF250.data(), SF250W.data()};
    case 200: return {reqLev, band, SF200S.data(), SF200.data(), SF200W.data()};
    case 160: return {reqLev, band, SF160S.data(), SF160.data(), SF160W.data()};
    case 150: return {reqLev, band, SF150S.data(), SF150.data(), SF150W.data()};
    case 140: return {reqLev, band, SF140S.data(), SF140.data(), SF140W.data()};
    default: return {reqLev, band, SF130S.data(), SF130.data(), SF130W.data()};
  }
}

// Bands above 130 start two levels below their number: 248 already gives 250 while 247 still gives
// 200, and 138 gives 140 while 137 gives 130. The 130 band has no lower end, so 0 and negative
// levels fall into it.
INSTANTIATE_TEST_SUITE_P(Boundaries, StarForceBand,
                         ::testing::Values(Band(INT_MAX, 250), Band(250, 250), Band(248, 250), Band(247, 200),
                                           Band(245, 200), Band(198, 200), Band(197, 160), Band(158, 160),
                                           Band(157, 150), Band(148, 150), Band(147, 140), Band(138, 140),
                                           Band(137, 130), Band(100, 130), Band(0, 130), Band(-5, 130),
                                           Band(INT_MIN, 130)));

struct LookupCase {
  const char* table;
  std::span<const int> entries;
  int stars;
  int expected;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.table << " at " << c.stars << " stars"; }

class StarForceLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(StarForceLookup, ClampsToTheTable) {
  const auto& c = GetParam();
  EXPECT_EQ(StarForceEntry(c.entries, c.stars), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    OutOfTable, StarForceLookup,
    ::testing::Values(LookupCase{"SF150S", SF150S, -1, 0}, LookupCase{"SF150S", SF150S, INT_MIN, 0},
                      LookupCase{"SF150S", SF150S, 25, 117}, LookupCase{"SF150S", SF150S, 26, 117},
                      LookupCase{"SF150", SF150, INT_MAX, 145}, LookupCase{"SF130", SF130, 20, 45},
                      LookupCase{"SF130", SF130, 21, 45}, LookupCase{"SF130S", SF130S, 25, 75},
                      LookupCase{"SF130W", SF130W, 100, 37}, LookupCase{"SFHPMPBonus", SFHPMPBonus, -3, 0},
                      LookupCase{"SFGloveBonus", SFGloveBonus, 30, 7}, LookupCase{"Superior150", Superior150, 16, 150},
                      LookupCase{"Superior150S", Superior150S, 25, 115}, LookupCase{"empty", {}, 3, 0}));

// The clamp returns an index, so its upper limit is the table size minus one: 30 stars become 25
// in SF200S, but 25 become 20 in the shorter SF130S.
TEST(StarForceLookup, ClampedStarCountIsTheEntryRead) {
  EXPECT_EQ(ClampStarsToTable(SF200S, 30), 25);
  EXPECT_EQ(ClampStarsToTable(SF130S, 25), 20);
  EXPECT_EQ(ClampStarsToTable(Superior150S, 16), 15);
  EXPECT_EQ(ClampStarsToTable(SF200S, -7), 0);
  EXPECT_EQ(ClampStarsToTable(SF200S, 12), 12);
}

// The star panel shows the next star as a difference of neighbouring entries; these are the
// steps it is known to show, so a slip in a cumulative table shows up here.
TEST(StarForceTables, SuperiorStepsMatchThePanelSteps) {
  // The steps add up to 115 for stats and 150 for attack, the top entries the lookup cases expect,
  // so both tables must start at 0.
  const int statSteps[15] = {19, 20, 22, 25, 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const int attackSteps[15] = {0, 0, 0, 0, 0, 9, 10, 11, 12, 13, 15, 17, 19, 21, 23};
  for (int s = 0; s < 15; ++s) {
    SCOPED_TRACE(::testing::Message() << "step from " << s << " stars");
    EXPECT_EQ(Superior150S[s + 1] - Superior150S[s], statSteps[s]);
    EXPECT_EQ(Superior150[s + 1] - Superior150[s], attackSteps[s]);
  }
}

TEST(StarForceTables, HPStepsMatchThePanelSteps) {
  for (int s = 0; s < 25; ++s) {
    SCOPED_TRACE(::testing::Message() << "step from " << s << " stars");
    // The first match wins. Entry 15 is thus 3 x 5 + 2 x 10 + 2 x 15 + 2 x 20 + 6 x 25 = 255 above
    // entry 0, and the table stays flat from there to 25.
    const int step = s > 14 ? 0 : s <= 2 ? 5 : s <= 4 ? 10 : s <= 6 ? 15 : s <= 8 ? 20 : 25;
    EXPECT_EQ(SFHPMPBonus[s + 1] - SFHPMPBonus[s], step);
  }
}

TEST(StarForceTables, StatTablesAgreeUpTo15Stars) {
  for (const auto& band : kStarForceBands) {
    SCOPED_TRACE(::testing::Message() << "band " << band.band);
    for (int s = 0; s <= 15; ++s) {
      // 5 stars give 10, 6 give 13, and 15 give 10 + 3 x 10 = 40.
      const int expected = s <= 5 ? 2 * s : 10 + 3 * (s - 5);
      EXPECT_EQ(band.stat[s], expected) << "at " << s << " stars";
      EXPECT_EQ(band.attack[s], 0) << "at " << s << " stars";
      EXPECT_EQ(band.weapon[s], 0) << "at " << s << " stars";
    }
  }
}

}  // namespace
}  // namespace temset

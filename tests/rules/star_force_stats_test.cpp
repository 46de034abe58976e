/*
 * Checks what UpdateStarForceStats writes into an item's stored star-force fields for a given
 * kind, level, class group, star count and set of own stats. Most tests build an item with
 * MakeItem, run the update, read the eight raw fields back with StoredGains and compare them
 * through ExpectGains. The fields start out at kKept, so an expected 0 means a zero was written,
 * while an expected kKept means the update left the field alone. Table-driven suites cover single
 * items and class groups; the plain tests at the end cover bounds, HP and MP by kind, neighbouring
 * fields and a changing star count.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "rules/star_force_stats.h"
#include "model/enum_names.h"
#include "model/stat_bound.h"

namespace temset {
namespace {

// Preset in every stored star-force field: a field that still holds it was not written.
constexpr int kKept = 7777;

// Expected or stored values in one fixed order. The tables and StoredGains fill it by position, so
// reordering the members would silently compare the wrong stats.
struct Gains {
  int str, dex, int_, luk, atk, mag, hp, mp;
};

// One row of the tables, filled by position. The name becomes part of the test's name, so within a
// suite it must be unique and made of letters, digits or underscores; rows built directly inside a
// plain test are never registered and may leave it empty.
struct StarForceCase {
  const char* name;
  ItemType type;
  int reqLev;
  CharacterClassGroup group;
  int stars;
  // Being a plain function pointer, this accepts only lambdas that capture nothing.
  void (*setUp)(Item&);  // more of the item, or nullptr
  Gains expected;
};

// Found by GoogleTest through argument-dependent lookup, so a failing row prints as readable text
// instead of raw bytes.
void PrintTo(const StarForceCase& c, std::ostream* os) {
  *os << c.name << ": " << ItemTypeName(c.type) << " of level " << c.reqLev << ", class group "
      << static_cast<int>(c.group) << ", " << c.stars << " stars";
}

// Builds the item a row describes without computing any gains; the caller runs the update. The
// expected values of the row are not looked at here, which lets other tests pass an empty Gains.
Item MakeItem(const StarForceCase& c) {
  Item item(c.type, "x");
  item.reqLev = c.reqLev;
  item.reqClassGroup = c.group;
  item.starforce = c.stars;
  // The marker has to be in place before the update runs. With the fields left at zero, a skipped
  // field and a field written as 0 would look the same.
  item._starforceSTR = item._starforceDEX = item._starforceINT = item._starforceLUK = kKept;
  item._starforceATK = item._starforceMAG = item._starforceMaxHP = item.starforceMaxMP = kKept;
  // Runs last, so a row can override anything set above it.
  if (c.setUp) c.setUp(item);
  return item;
}

// Reads the stored fields themselves rather than accessors such as starforceSTR(), which add the
// amazing part on top and would hide what the update wrote.
Gains StoredGains(const Item& item) {
  return {item._starforceSTR, item._starforceDEX, item._starforceINT,   item._starforceLUK,
          item._starforceATK, item._starforceMAG, item._starforceMaxHP, item.starforceMaxMP};
}

// Uses EXPECT rather than ASSERT, so one run reports all the stats that differ, each with its
// label.
void ExpectGains(const Gains& actual, const Gains& expected) {
  EXPECT_EQ(actual.str, expected.str) << "STR";
  EXPECT_EQ(actual.dex, expected.dex) << "DEX";
  EXPECT_EQ(actual.int_, expected.int_) << "INT";
  EXPECT_EQ(actual.luk, expected.luk) << "LUK";
  EXPECT_EQ(actual.atk, expected.atk) << "attack";
  EXPECT_EQ(actual.mag, expected.mag) << "magic attack";
  EXPECT_EQ(actual.hp, expected.hp) << "max HP";
  EXPECT_EQ(actual.mp, expected.mp) << "max MP";
}

class StarForceStats : public ::testing::TestWithParam<StarForceCase> {};

// The second update starts from fields that already hold gains. If weapon growth counted the
// stored attack, a weapon with 150 attack at 15 stars would no longer give 62 the second time.
// Fields expected to stay at kKept are checked after both passes too.
TEST_P(StarForceStats, DerivedFromTheTables) {
  Item item = MakeItem(GetParam());
  UpdateStarForceStats(item);
  ExpectGains(StoredGains(item), GetParam().expected);
  // Recomputed, never accumulated.
  UpdateStarForceStats(item);
  ExpectGains(StoredGains(item), GetParam().expected);
}

// Replaces GoogleTest's default numeric suffix, so that a failure or a filter names the row
// directly.
std::string CaseName(const ::testing::TestParamInfo<StarForceCase>& info) { return info.param.name; }

using G = CharacterClassGroup;
using T = ItemType;

// At level 150, 17 stars give 62 to a favoured stat. A stat the group does not favour gets only
// the part above 15 stars, 62 − 40 = 22, and only if the item has some of that stat itself; at 15
// stars that part is 0. Attack of the unfavoured sort is dropped unless the item is an accessory
// or already has some. Gloves get 7 more by 15 stars: 32 against 25 for shoes in the 200 band at
// 17. Level bands switch at a last digit of 8, as 137 and 138 show.
INSTANTIATE_TEST_SUITE_P(
    Armour, StarForceStats,
    ::testing::Values(
        StarForceCase{"WarriorHelmet150At17", T::Helmet, 150, G::Warrior, 17, nullptr, {62, 62, 0, 0, 19, 0, 255, kKept}},
        StarForceCase{"WarriorHelmetWithOwnINT",
                      T::Helmet,
                      150,
                      G::Warrior,
                      17,
                      [](Item& i) { i.basicINT = 5; },
                      {62, 62, 22, 0, 19, 0, 255, kKept}},
        StarForceCase{"OwnStatFromScrollAt16",
                      T::Helmet,
                      150,
                      G::Warrior,
                      16,
                      [](Item& i) { i.spellLUK = 3; },
                      {51, 51, 0, 11, 9, 0, 255, kKept}},
        StarForceCase{"OwnStatGetsNoShareAt15",
                      T::Helmet,
                      150,
                      G::Warrior,
                      15,
                      [](Item& i) { i.basicINT = 5; },
                      {40, 40, 0, 0, 0, 0, 255, kKept}},
        // The tables hold 33 at 18 stars in the 160 band; the accessory keeps attack it does not have.
        StarForceCase{"MagicianRing160At18", T::Ring, 160, G::Magician, 18, nullptr, {0, 0, 79, 79, 33, 33, 255, kKept}},
        StarForceCase{"MagicianShoesWithoutAttack", T::Shoes, 160, G::Magician, 18, nullptr,
                      {0, 0, 79, 79, 0, 33, kKept, kKept}},
        StarForceCase{"MagicianShoesWithScrollAttack",
                      T::Shoes,
                      160,
                      G::Magician,
                      18,
                      [](Item& i) { i.spellATK = 1; },
                      {0, 0, 79, 79, 33, 33, kKept, kKept}},
        StarForceCase{"WarriorEarringKeepsMagic", T::Earring, 160, G::Warrior, 18, nullptr,
                      {79, 79, 0, 0, 33, 33, kKept, kKept}},
        StarForceCase{"Gloves200At15", T::Gloves, 200, G::NULL_, 15, nullptr, {40, 40, 40, 40, 7, 7, kKept, kKept}},
        StarForceCase{"Gloves200At17", T::Gloves, 200, G::NULL_, 17, nullptr, {70, 70, 70, 70, 32, 32, kKept, kKept}},
        StarForceCase{"Gloves200At4", T::Gloves, 200, G::NULL_, 4, nullptr, {8, 8, 8, 8, 0, 0, kKept, kKept}},
        StarForceCase{"Level247IsThe200Band", T::Shoes, 247, G::NULL_, 17, nullptr, {70, 70, 70, 70, 25, 25, kKept, kKept}},
        StarForceCase{"Level248IsThe250Band", T::Shoes, 248, G::NULL_, 17, nullptr, {74, 74, 74, 74, 29, 29, kKept, kKept}},
        StarForceCase{"Level137IsThe130Band", T::Shoes, 137, G::NULL_, 17, nullptr, {54, 54, 54, 54, 15, 15, kKept, kKept}},
        StarForceCase{"Level138IsThe140Band", T::Shoes, 138, G::NULL_, 17, nullptr, {58, 58, 58, 58, 17, 17, kKept, kKept}},
        StarForceCase{"Level250At25", T::Cape, 250, G::NULL_, 25, nullptr, {159, 159, 159, 159, 195, 195, 255, kKept}}),
    CaseName);

// Weapon attack is the growth over the first 15 stars plus a table value above 15. With 150
// attack, growth gives 62 and 17 stars add 17, making 79. Magic attack follows the same path from
// its own base: starting at 0 it grows by 1 a star, so 15 + 17 = 32. Weapons, blades and lapis
// have both max HP and max MP written.
INSTANTIATE_TEST_SUITE_P(
    Weapons, StarForceStats,
    ::testing::Values(
        StarForceCase{"Weapon150At5",
                      T::Weapon,
                      150,
                      G::NULL_,
                      5,
                      [](Item& i) { i.basicATK = 150; },
                      {10, 10, 10, 10, 20, 5, 35, 35}},
        StarForceCase{"Weapon150At15",
                      T::Weapon,
                      150,
                      G::NULL_,
                      15,
                      [](Item& i) { i.basicATK = 150; },
                      {40, 40, 40, 40, 62, 15, 255, 255}},
        StarForceCase{"Weapon150At17",
                      T::Weapon,
                      150,
                      G::NULL_,
                      17,
                      [](Item& i) { i.basicATK = 150; },
                      {62, 62, 62, 62, 79, 32, 255, 255}},
        StarForceCase{"ScrollAttackGrowsBonusAttackDoesNot",
                      T::Weapon,
                      150,
                      G::NULL_,
                      15,
                      [](Item& i) {
                        // Growth starts from basic plus scroll attack, 100 + 50 = 150, and ends at
                        // the same 62 as a weapon with 150 basic attack. Counting the additional
                        // 500 would give a far larger result.
                        i.basicATK = 100;
                        i.spellATK = 50;
                        i.additionalATK = 500;
                      },
                      {40, 40, 40, 40, 62, 15, 255, 255}},
        StarForceCase{"WarriorWeaponDropsItsMagicGrowth",
                      T::Weapon,
                      150,
                      G::Warrior,
                      15,
                      [](Item& i) { i.basicATK = 150; },
                      {40, 40, 0, 0, 62, 0, 255, 255}},
        StarForceCase{"Blade200At17", T::Blade, 200, G::NULL_, 17, nullptr, {70, 70, 70, 70, 41, 41, 255, 255}},
        StarForceCase{"Lapis160At22", T::Lapis, 160, G::NULL_, 22, nullptr, {131, 131, 131, 131, 93, 93, 255, 255}},
        // The 250 band's weapon row is a marker; no real weapon reaches it.
        StarForceCase{"Weapon250At16", T::Weapon, 250, G::NULL_, 16, nullptr, {57, 57, 57, 57, 1014, 1014, 255, 255}}),
    CaseName);

// Items without gains still get zeros written, so values from an earlier computation cannot
// survive. HP and MP are zeroed only on kinds that have them: the amazing helmet's HP becomes 0,
// while the shoes keep the marker. The last row is the contrast: clearing isStarForce does not
// stop the gains, and ten stars still give 25 to each stat.
INSTANTIATE_TEST_SUITE_P(
    NoGain, StarForceStats,
    ::testing::Values(
        StarForceCase{"AmazingHelmetAt20",
                      T::Helmet,
                      150,
                      G::Warrior,
                      20,
                      [](Item& i) {
                        i.isAmazing = true;
                        // At 20 stars an ordinary warrior helmet with INT of its own would get the
                        // share above 15 stars. The expected 0 shows that this share is suppressed
                        // as well.
                        i.basicINT = 5;
                      },
                      {0, 0, 0, 0, 0, 0, 0, kKept}},
        StarForceCase{"AmazingWeapon",
                      T::Weapon,
                      150,
                      G::NULL_,
                      15,
                      [](Item& i) {
                        i.isAmazing = true;
                        // Both flags are set to pin their precedence: the superior table would
                        // give 115 to each stat at 15 stars, but the amazing flag wins and
                        // everything is 0.
                        i.isSuperior = true;
                        i.basicATK = 150;
                      },
                      {0, 0, 0, 0, 0, 0, 0, 0}},
        StarForceCase{"AmazingShoesKeepHP",
                      T::Shoes,
                      150,
                      G::NULL_,
                      10,
                      [](Item& i) { i.isAmazing = true; },
                      {0, 0, 0, 0, 0, 0, kKept, kKept}},
        StarForceCase{"MedalAt15", T::Medal, 150, G::NULL_, 15, nullptr, {0, 0, 0, 0, 0, 0, kKept, kKept}},
        StarForceCase{"MedalAt20WithOwnINT",
                      T::Medal,
                      150,
                      G::Warrior,
                      20,
                      [](Item& i) { i.basicINT = 5; },
                      {0, 0, 0, 0, 0, 0, kKept, kKept}},
        StarForceCase{"NotStarForceableStillGains",
                      T::Pocket,
                      150,
                      G::NULL_,
                      10,
                      [](Item& i) { i.isStarForce = false; },
                      {25, 25, 25, 25, 0, 0, kKept, kKept}}),
    CaseName);

// Superior items use a table of their own that ignores the level: the stat gain is 115 at 5, 10
// and 15 stars, while attack goes from 0 to 55 to 150. Class group filtering still applies, so the
// warrior belt gets no INT or LUK. Max HP, and max MP on weapons, is written as 0 instead of being
// left alone.
INSTANTIATE_TEST_SUITE_P(
    Superior, StarForceStats,
    ::testing::Values(
        StarForceCase{"SuperiorBeltAt5",
                      T::Belt,
                      150,
                      G::Warrior,
                      5,
                      [](Item& i) { i.isSuperior = true; },
                      {115, 115, 0, 0, 0, 0, 0, kKept}},
        StarForceCase{"SuperiorShoesAt10AnyLevel",
                      T::Shoes,
                      0,
                      G::Warrior,
                      10,
                      [](Item& i) { i.isSuperior = true; },
                      {115, 115, 0, 0, 55, 0, kKept, kKept}},
        StarForceCase{"SuperiorWeaponHasNoGrowth",
                      T::Weapon,
                      250,
                      G::NULL_,
                      15,
                      [](Item& i) {
                        // With growth, 150 basic attack would add 62 at 15 stars on top of the
                        // table's 150. Exactly 150 for both attack and magic attack shows that the
                        // weapon's own attack plays no part.
                        i.isSuperior = true;
                        i.basicATK = 150;
                      },
                      {115, 115, 115, 115, 150, 150, 0, 0}},
        StarForceCase{"SuperiorGlovesHaveNoGloveBonus",
                      T::Gloves,
                      150,
                      G::NULL_,
                      15,
                      [](Item& i) { i.isSuperior = true; },
                      {115, 115, 115, 115, 150, 150, kKept, kKept}}),
    CaseName);

// A hand-edited file may hold any star count: it reads as the nearest end of the table.
INSTANTIATE_TEST_SUITE_P(
    OutOfTable, StarForceStats,
    ::testing::Values(
        StarForceCase{"NegativeStars", T::Helmet, 150, G::NULL_, -1, nullptr, {0, 0, 0, 0, 0, 0, 0, kKept}},
        StarForceCase{"MostNegativeStars", T::Helmet, 150, G::NULL_, INT_MIN, nullptr, {0, 0, 0, 0, 0, 0, 0, kKept}},
        StarForceCase{"NegativeStarsWeapon",
                      T::Weapon,
                      150,
                      G::NULL_,
                      -5,
                      [](Item& i) { i.basicATK = 150; },
                      {0, 0, 0, 0, 0, 0, 0, 0}},
        StarForceCase{"Stars26ReadAs25", T::Helmet, 150, G::NULL_, 26, nullptr, {117, 117, 117, 117, 145, 145, 255, kKept}},
        StarForceCase{"MostStarsReadAs25",
                      T::Helmet,
                      150,
                      G::Warrior,
                      INT_MAX,
                      [](Item& i) { i.basicLUK = 1; },
                      {117, 117, 0, 77, 145, 0, 255, kKept}},
        StarForceCase{"Band130At21ReadsAs20", T::Helmet, 120, G::NULL_, 21, nullptr, {75, 75, 75, 75, 45, 45, 255, kKept}},
        StarForceCase{"Band130WeaponAt25ReadsAs20", T::Weapon, 100, G::NULL_, 25, nullptr,
                      {75, 75, 75, 75, 52, 52, 255, 255}},
        StarForceCase{"WeaponMostStars",
                      T::Weapon,
                      150,
                      G::NULL_,
                      INT_MAX,
                      [](Item& i) { i.basicATK = 150; },
                      {117, 117, 117, 117, 230, 183, 255, 255}},
        // Read as 15 stars, so no over-15 share appears for a stat the group does not favour.
        StarForceCase{"SuperiorAt20ReadsAs15",
                      T::Shoes,
                      150,
                      G::Warrior,
                      20,
                      [](Item& i) {
                        i.isSuperior = true;
                        i.basicINT = 5;
                      },
                      {115, 115, 0, 0, 150, 0, kKept, kKept}},
        StarForceCase{"SuperiorNegativeStars",
                      T::Belt,
                      150,
                      G::NULL_,
                      -2,
                      [](Item& i) { i.isSuperior = true; },
                      {0, 0, 0, 0, 0, 0, 0, kKept}}),
    CaseName);

// Attack at the ends of what a file may hold: the growth of 2 × 10^7 is 6,917,376 (and -6,917,342 below
// 0, as in the growth table's test), the weapon table adds nothing at 15 stars and 207 at 25 in the
// 200 band. Values only code can set, beyond the bound, store within it.
INSTANTIATE_TEST_SUITE_P(
    ExtremeAttack, StarForceStats,
    ::testing::Values(StarForceCase{"AttackAtTheBound",
                                    T::Weapon,
                                    150,
                                    G::NULL_,
                                    15,
                                    [](Item& i) {
                                      // Attack and magic attack sit at opposite ends to show that
                                      // each grows from its own sum and keeps its sign.
                                      i.basicATK = i.spellATK = kStatBound;
                                      i.basicMAG = i.spellMAG = -kStatBound;
                                    },
                                    {40, 40, 40, 40, 6'917'376, -6'917'342, 255, 255}},
                      StarForceCase{"AttackAtTheBoundAt25",
                                    T::Weapon,
                                    200,
                                    G::NULL_,
                                    25,
                                    [](Item& i) { i.basicATK = i.spellATK = kStatBound; },
                                    {145, 145, 145, 145, 6'917'583, 222, 255, 255}},
                      StarForceCase{"AttackBeyondTheBoundStoresAtIt",
                                    T::Weapon,
                                    200,
                                    G::NULL_,
                                    25,
                                    [](Item& i) {
                                      // Adding the two fields overflows int, so the sum needs a
                                      // wider type. Attack is clamped twice, once as growth and
                                      // again after 207 is added; magic attack lands at
                                      // −kStatBound + 207, already inside the range, so the second
                                      // clamp leaves it unchanged.
                                      i.basicATK = i.spellATK = INT_MAX;
                                      i.basicMAG = i.spellMAG = INT_MIN;
                                    },
                                    // the growth stops at ±10^7, then the table's 207 is added
                                    {145, 145, 145, 145, kStatBound, -kStatBound + 207, 255, 255}}),
    CaseName);

TEST(StarForceStats, WhatIsWrittenLiesWithinTheBound) {
  // A warrior's weapon with INT and magic attack of its own, so that every field but LUK is written.
  Item item = MakeItem({"", T::Weapon, 200, G::Warrior, 17, [](Item& i) { i.basicINT = i.basicMAG = 1; }, {}});
  // Calls the writing step directly, because the tables cannot supply gains this large. The
  // arguments after the star count are the stat gain, attack, magic attack, and one value used for
  // both HP and MP. Magic attack is written for this warrior only because basicMAG is 1; at 0 it
  // would be dropped.
  SetStarForceStats(item, 17, INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  // STR and DEX get the whole gain, INT the share above 15 stars (INT_MAX − 40: still beyond the bound).
  ExpectGains(StoredGains(item), {kStatBound, kStatBound, kStatBound, 0, kStatBound, -kStatBound, -kStatBound,
                                  -kStatBound});
}

// Pairs the two outcomes for one class group, since whether an unfavoured stat gets anything
// depends on the item having that stat.
struct GroupCase {
  const char* name;
  CharacterClassGroup group;
  Gains withOwnStats;  // the item has every main stat of its own, no attack or magic attack
  Gains withoutOwnStats;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

// A separate fixture is needed because a TestWithParam class is tied to one parameter type.
class StarForceClassGroup : public ::testing::TestWithParam<GroupCase> {};

// Non-accessory shoes of level 150 at 17 stars: full-value stats get 62, the others 22 or nothing.
TEST_P(StarForceClassGroup, DecidesWhichStatsGetTheWholeGain) {
  const auto& c = GetParam();
  // Serves only as a recipe for MakeItem; its empty expected gains are never compared.
  const StarForceCase base{c.name, T::Shoes, 150, c.group, 17, nullptr, {}};
  Item plain = MakeItem(base);
  UpdateStarForceStats(plain);
  {
    SCOPED_TRACE("without stats of its own");
    ExpectGains(StoredGains(plain), c.withoutOwnStats);
  }
  // Built afresh rather than reusing the updated item, so the marker is back in place and nothing
  // carries over from the first half.
  Item own = MakeItem(base);
  // Two stats come from the basic layer and two from the scroll layer, so the test fails if only
  // one of them counts as the item's own.
  own.basicSTR = own.basicDEX = 1;
  own.spellINT = own.spellLUK = 1;
  UpdateStarForceStats(own);
  {
    SCOPED_TRACE("with all four stats of its own");
    ExpectGains(StoredGains(own), c.withOwnStats);
  }
}

// With 62 in full and 40 of it earned by 15 stars, unfavoured stats show 22 or 0. The common group
// favours all four stats and both attacks. Only the magician loses plain attack, and only the
// common group and the magician keep magic attack. A group value without an enumerator behaves
// like Fail: no favoured stat, but attack is still given.
INSTANTIATE_TEST_SUITE_P(
    Groups, StarForceClassGroup,
    ::testing::Values(
        GroupCase{"Common", G::NULL_, {62, 62, 62, 62, 19, 19, kKept, kKept}, {62, 62, 62, 62, 19, 19, kKept, kKept}},
        GroupCase{"Warrior", G::Warrior, {62, 62, 22, 22, 19, 0, kKept, kKept}, {62, 62, 0, 0, 19, 0, kKept, kKept}},
        GroupCase{"Magician", G::Magician, {22, 22, 62, 62, 0, 19, kKept, kKept}, {0, 0, 62, 62, 0, 19, kKept, kKept}},
        GroupCase{"Bowman", G::Bowman, {62, 62, 22, 22, 19, 0, kKept, kKept}, {62, 62, 0, 0, 19, 0, kKept, kKept}},
        GroupCase{"Thief", G::Thief, {22, 62, 22, 62, 19, 0, kKept, kKept}, {0, 62, 0, 62, 19, 0, kKept, kKept}},
        GroupCase{"Pirate", G::Pirate, {62, 62, 22, 22, 19, 0, kKept, kKept}, {62, 62, 0, 0, 19, 0, kKept, kKept}},
        GroupCase{"Hybrid", G::Hybrid, {62, 62, 22, 62, 19, 0, kKept, kKept}, {62, 62, 0, 62, 19, 0, kKept, kKept}},
        GroupCase{"Fail", G::Fail, {22, 22, 22, 22, 19, 0, kKept, kKept}, {0, 0, 0, 0, 19, 0, kKept, kKept}},
        // A group value no enumerator names, as a hand-edited file may hold.
        GroupCase{"Unknown", static_cast<G>(200), {22, 22, 22, 22, 19, 0, kKept, kKept},
                  {0, 0, 0, 0, 19, 0, kKept, kKept}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

// Walks the item kinds at 10 stars, where the HP and MP gain is 130. Kinds outside the lists must
// leave the field at the marker, not at 0, so a newly added kind with HP has to be added here too.
TEST(StarForceStats, MaxHPAndMPByKind) {
  for (int t = -1; t <= kItemTypeLast; ++t) {
    const auto type = static_cast<ItemType>(t);
    SCOPED_TRACE(ItemTypeName(type));
    const bool weapon = type == T::Weapon || type == T::Blade || type == T::Lapis;
    const bool hp = weapon || type == T::Ring || type == T::Pendant || type == T::Belt || type == T::Helmet ||
                    type == T::Shirt || type == T::Pants || type == T::Shoulder || type == T::SubWeapon ||
                    type == T::Cape;
    Item item = MakeItem({"", type, 150, G::NULL_, 10, nullptr, {}});
    UpdateStarForceStats(item);
    EXPECT_EQ(item._starforceMaxHP, hp ? 130 : kKept);
    EXPECT_EQ(item.starforceMaxMP, weapon ? 130 : kKept);
  }
}

// The stored gain and the amazing part are separate fields that the accessors add together: 79 + 5
// = 84 STR, 255 + 20 = 275 HP and 33 + 3 = 36 attack. The update may replace only the first of
// each pair.
TEST(StarForceStats, LeaveAmazingPartsAndOtherStarForceFieldsAlone) {
  Item item = MakeItem({"", T::Helmet, 160, G::NULL_, 18, nullptr, {}});
  item.amazingSTR = 5;
  item.amazingMaxHP = 20;
  item.amazingATK = 3;
  item.starforceBossATK = 1;
  item.starforceIgnoreDF = 2;
  // Not folded into the single stats either: starforceSTR() gives 84, not 87.
  item.starforceAllStats = 3;
  item.starforceDamage = 4;
  UpdateStarForceStats(item);
  EXPECT_EQ(item._starforceSTR, 79);
  EXPECT_EQ(item.starforceSTR(), 84);
  EXPECT_EQ(item.starforceMaxHP(), 275);
  EXPECT_EQ(item.starforceATK(), 36);
  EXPECT_EQ(item.amazingSTR, 5);
  EXPECT_EQ(item.starforceBossATK, 1);
  EXPECT_EQ(item.starforceIgnoreDF, 2);
  EXPECT_EQ(item.starforceAllStats, 3);
  EXPECT_EQ(item.starforceDamage, 4);
}

// Lowering the stars must overwrite the old gains, and raising them again must give the same
// attack as before. This holds because growth starts from the item's basic and scroll attack,
// which the update leaves unchanged.
TEST(StarForceStats, FollowTheStarCountDownAsWellAsUp) {
  Item item = MakeItem({"", T::Weapon, 200, G::Warrior, 22, [](Item& i) { i.basicATK = 200; }, {}});
  UpdateStarForceStats(item);
  const int at22 = item._starforceATK;
  item.starforce = 0;
  UpdateStarForceStats(item);
  // Zero stars write real zeros on a weapon, including max HP and max MP, so neither the gains of
  // 22 stars nor the marker remains.
  ExpectGains(StoredGains(item), {0, 0, 0, 0, 0, 0, 0, 0});
  item.starforce = 22;
  UpdateStarForceStats(item);
  EXPECT_EQ(item._starforceATK, at22);
}

}  // namespace
}  // namespace temset

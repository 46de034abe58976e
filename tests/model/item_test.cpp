/*
 * Checks how an Item starts out, how its constructors set the flags, how upgrades are counted and
 * reset, and how copies and stat sums behave. A stat is held in layers (basic, bonus, scroll, star
 * force and mostly an amazing part), and the sums differ in which layers they take. Each test
 * builds its own items, so none depends on another. The last test repeats the sums for all stats
 * with the layers at the bound.
 */
#include <gtest/gtest.h>

#include <array>

#include "model/item.h"
#include "model/stat_bound.h"

namespace temset {
namespace {

// An empty slot still permits bonus stats, star force and both potentials. These flags are
// narrowed by the catalogue constructor, not by the default state.
TEST(Item, DefaultStateIsAnEmptySlot) {
  const Item item;
  EXPECT_EQ(item.type, ItemType::NULL_);
  for (const auto& line : item.upPotential) EXPECT_FALSE(line.has_value());
  for (const auto& line : item.downPotential) EXPECT_FALSE(line.has_value());
  EXPECT_FALSE(item.soulOption.has_value());
  EXPECT_EQ(item.soul, "");
  EXPECT_TRUE(item.isAdditionalOption);
  EXPECT_TRUE(item.isStarForce);
  EXPECT_TRUE(item.upPotentialPossible);
  EXPECT_TRUE(item.downPotentialPossible);
  EXPECT_FALSE(item.isLucky);
  EXPECT_EQ(item.setName, SetName::NULL_);
  EXPECT_EQ(item.weaponType, WeaponType::None);
  EXPECT_TRUE(item.exceptionalOption.empty());
}

// One potentials flag is enough, because the upper and lower potentials are expected to be allowed
// or barred together.
struct KindFlagsCase {
  ItemType type;
  bool additional, starForce, potentials;
};

class KindFlags : public ::testing::TestWithParam<KindFlagsCase> {};

// Each run passes the same numbers and changes only the type, so a difference in the flags can
// come from the type alone.
TEST_P(KindFlags, CatalogueConstructorAppliesThem) {
  const auto& c = GetParam();
  // The last three arguments are the ones read back below: 11 as basicDamage, 7 as
  // remainingUpgrade, 10 as remainingScissors.
  const Item item(c.type, "x", 100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 7, 10);
  EXPECT_EQ(item.isAdditionalOption, c.additional);
  EXPECT_EQ(item.isStarForce, c.starForce);
  EXPECT_EQ(item.upPotentialPossible, c.potentials);
  EXPECT_EQ(item.downPotentialPossible, c.potentials);
  EXPECT_EQ(item.remainingUpgrade, 7);
  EXPECT_EQ(item.remainingScissors, 10);
  EXPECT_EQ(item.basicDamage, 11);
}

// The flags stand in the order bonus stats, star force, potentials. SubWeapon and SubWeapon2 share
// a display name but not their rules: the first allows potentials only, the second allows
// everything. Pocket is the one case here with bonus stats but no star force.
INSTANTIATE_TEST_SUITE_P(Kinds, KindFlags,
                         ::testing::Values(KindFlagsCase{ItemType::Ring, false, true, true},
                                           KindFlagsCase{ItemType::Shield, false, true, true},
                                           KindFlagsCase{ItemType::Pocket, true, false, false},
                                           KindFlagsCase{ItemType::Android, false, false, false},
                                           KindFlagsCase{ItemType::Medal, false, false, false},
                                           KindFlagsCase{ItemType::Emblem, false, false, true},
                                           KindFlagsCase{ItemType::SubWeapon, false, false, true},
                                           KindFlagsCase{ItemType::SubWeapon2, true, true, true},
                                           KindFlagsCase{ItemType::ShirtAndPants, true, true, true},
                                           KindFlagsCase{ItemType::Weapon, true, true, true}));

// Android is chosen because the catalogue constructor clears both flags for it. That they stay
// true here shows that this constructor applies no rules by type.
TEST(Item, NameConstructorKeepsTheDefaultFlags) {
  const Item item(ItemType::Android, "무공로이드");
  EXPECT_TRUE(item.isAdditionalOption);
  EXPECT_TRUE(item.isStarForce);
}

// The setter replaces only the raw field, while the getter adds the amazing part: after setting 12
// it reads 12 + 5 = 17. Writing a value just read back into the setter would therefore count the
// amazing part twice, giving 22.
TEST(Item, StarForcePropertiesAddTheAmazingPart) {
  Item item;
  item._starforceSTR = 10;
  item.amazingSTR = 5;
  EXPECT_EQ(item.starforceSTR(), 15);
  item.starforceSTR(12);
  EXPECT_EQ(item._starforceSTR, 12);
  EXPECT_EQ(item.amazingSTR, 5);
  EXPECT_EQ(item.starforceSTR(), 17);
  item._starforceMaxHP = 100;
  item.amazingMaxHP = 20;
  EXPECT_EQ(item.starforceMaxHP(), 120);
}

// Without slots the count is whatever was set. With slots it is total minus remaining, here 7 - 2
// = 5, and the 3 that was set has no effect.
TEST(Item, CompletedUpgrades) {
  Item noSlots;
  noSlots.SetCompletedUpgrade(8);
  EXPECT_EQ(noSlots.GetCompletedUpgrade(), 8);

  Item slots;
  slots.totalUpgrade = 7;
  slots.remainingUpgrade = 2;
  slots.SetCompletedUpgrade(3);
  EXPECT_EQ(slots.GetCompletedUpgrade(), 5);

  // Counters at opposite ends of the bound: 10^7 − (−10^7), exact.
  slots.totalUpgrade = kStatBound;
  slots.remainingUpgrade = -kStatBound;
  EXPECT_EQ(slots.GetCompletedUpgrade(), 20'000'000);
}

// The scroll layer falls back to the growth share instead of zero: spellSTR goes from 40 to
// growthSTR, 3. Attack has no growth share set here and drops to 0. The reset also clears
// isYggdrasil and gives back the used slots, so remainingUpgrade rises from 1 to 8.
TEST(Item, ResettingScrollsKeepsTheGrowthShare) {
  Item item;
  item.totalUpgrade = 8;
  item.remainingUpgrade = 1;
  item.growthSTR = 3;
  item.spellSTR = 40;
  item.spellATK = 50;
  item.spellDamage = 2;
  item.isYggdrasil = true;
  item.SetCompletedUpgrade(4);  // ignored: the item has slots
  item.SetSpellToZero();
  EXPECT_EQ(item.spellSTR, 3);
  EXPECT_EQ(item.spellATK, 0);
  EXPECT_EQ(item.spellDamage, 0);
  EXPECT_FALSE(item.isYggdrasil);
  EXPECT_EQ(item.remainingUpgrade, item.totalUpgrade);
}

TEST(Item, BonusStatsResetToZero) {
  Item item;
  item.additionalSTR = item.additionalMaxMP = item.additionalBossATK = item.additionalDamage = 9;
  item.SetAdditionalToZero();
  // One field left out of the reset would keep its 9 and show in the sum.
  EXPECT_EQ(item.additionalSTR + item.additionalMaxMP + item.additionalBossATK + item.additionalDamage, 0);
}

// The copy is changed in each kind of storage: a value inside an optional line, a list element,
// the list's length and a plain array. None of it may reach the source.
TEST(Item, DeepCopyOwnsItsLines) {
  Item source(ItemType::Weapon, "제네시스 투핸드소드");
  source.upPotential[0] = Potential(PotentialOption::ATK, 9, PP::Percent);
  source.exceptionalOption.push_back(Potential(PotentialOption::STR, 10, PP::Plus));
  source.SetCompletedUpgrade(8);

  Item copy = source.DeepCopy();
  EXPECT_EQ(copy.GetCompletedUpgrade(), 8);
  // Dereferencing is allowed only because the source's first line was filled above; an empty
  // optional must not be accessed this way.
  copy.upPotential[0]->potentialValue = 12;
  copy.exceptionalOption[0].potentialValue = 1;
  copy.exceptionalOption.emplace_back();
  copy.upPotentialN[1] = 4;

  EXPECT_EQ(source.upPotential[0]->potentialValue, 9);
  EXPECT_EQ(source.exceptionalOption.size(), 1u);
  EXPECT_EQ(source.exceptionalOption[0].potentialValue, 10);
  EXPECT_EQ(source.upPotentialN[1], 0);
}

// Each layer has its own magnitude, so a wrong sum shows which one slipped in or was lost: 100 +
// 20 + 3 = 123 with the bonus, 103 without it, and star force would add 1000.
TEST(Item, LayerSums) {
  Item item;
  item.basicATK = 100;
  item.additionalATK = 20;
  item.spellATK = 3;
  item._starforceATK = 1000;
  EXPECT_EQ(item.Get3ATK(), 123);
  EXPECT_EQ(item.Get2ATK(), 103);
}

// Every layer of every stat at the bound, both signs: the sums are exact, none wraps or stops short.
TEST(Item, LayerSumsAtTheBoundAreExact) {
  using Sum = int (Item::*)() const;
  struct Stat {
    const char* name;
    std::array<int Item::*, 5> layers;  // basic, bonus, scroll, star force, amazing (null where none)
    // The pointer type takes no argument and is const, which also picks the getter where
    // starforceSTR and its like are overloaded with a setter.
    Sum get3, get2, starforce;          // starforce null where the layer is a plain field
  };
  // Get3 comes before Get2 in each row. Both have the same type, so swapping them compiles and
  // only fails when the sums are compared.
  const Stat stats[] = {
      {"STR", {&Item::basicSTR, &Item::additionalSTR, &Item::spellSTR, &Item::_starforceSTR, &Item::amazingSTR},
       &Item::Get3STR, &Item::Get2STR, &Item::starforceSTR},
      {"DEX", {&Item::basicDEX, &Item::additionalDEX, &Item::spellDEX, &Item::_starforceDEX, &Item::amazingDEX},
       &Item::Get3DEX, &Item::Get2DEX, &Item::starforceDEX},
      {"INT", {&Item::basicINT, &Item::additionalINT, &Item::spellINT, &Item::_starforceINT, &Item::amazingINT},
       &Item::Get3INT, &Item::Get2INT, &Item::starforceINT},
      {"LUK", {&Item::basicLUK, &Item::additionalLUK, &Item::spellLUK, &Item::_starforceLUK, &Item::amazingLUK},
       &Item::Get3LUK, &Item::Get2LUK, &Item::starforceLUK},
      {"MaxHP",
       {&Item::basicMaxHP, &Item::additionalMaxHP, &Item::spellMaxHP, &Item::_starforceMaxHP, &Item::amazingMaxHP},
       &Item::Get3MaxHP, &Item::Get2MaxHP, &Item::starforceMaxHP},
      {"MaxMP", {&Item::basicMaxMP, &Item::additionalMaxMP, &Item::spellMaxMP, &Item::starforceMaxMP, nullptr},
       &Item::Get3MaxMP, &Item::Get2MaxMP, nullptr},
      {"ATK", {&Item::basicATK, &Item::additionalATK, &Item::spellATK, &Item::_starforceATK, &Item::amazingATK},
       &Item::Get3ATK, &Item::Get2ATK, &Item::starforceATK},
      {"MAG", {&Item::basicMAG, &Item::additionalMAG, &Item::spellMAG, &Item::_starforceMAG, &Item::amazingMAG},
       &Item::Get3MAG, &Item::Get2MAG, &Item::starforceMAG},
  };
  // The largest sum is 3 * 10,000,000, well within an int, so exact results are possible for both
  // signs.
  for (const int sign : {1, -1}) {
    const int v = sign * kStatBound;
    Item item;
    // A null member pointer must not be applied to an object, hence the check here for the missing
    // layer and below for the missing accessor.
    for (const Stat& s : stats)
      for (int Item::*layer : s.layers)
        if (layer != nullptr) item.*layer = v;
    for (const Stat& s : stats) {
      SCOPED_TRACE(::testing::Message() << s.name << " at " << v);
      EXPECT_EQ((item.*s.get3)(), sign * 30'000'000);  // basic + bonus + scroll
      EXPECT_EQ((item.*s.get2)(), sign * 20'000'000);  // basic + scroll
      if (s.starforce != nullptr) {
        EXPECT_EQ((item.*s.starforce)(), sign * 20'000'000);  // star force + amazing
      }
    }
  }
}

}  // namespace
}  // namespace temset

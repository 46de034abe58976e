#include <gtest/gtest.h>

#include "model/item.h"

namespace temset {
namespace {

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

struct KindFlagsCase {
  ItemType type;
  bool additional, starForce, potentials;
};

class KindFlags : public ::testing::TestWithParam<KindFlagsCase> {};

TEST_P(KindFlags, CatalogueConstructorAppliesThem) {
  const auto& c = GetParam();
  const Item item(c.type, "x", 100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 7, 10);
  EXPECT_EQ(item.isAdditionalOption, c.additional);
  EXPECT_EQ(item.isStarForce, c.starForce);
  EXPECT_EQ(item.upPotentialPossible, c.potentials);
  EXPECT_EQ(item.downPotentialPossible, c.potentials);
  EXPECT_EQ(item.remainingUpgrade, 7);
  EXPECT_EQ(item.remainingScissors, 10);
  EXPECT_EQ(item.basicDamage, 11);
}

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

TEST(Item, NameConstructorKeepsTheDefaultFlags) {
  const Item item(ItemType::Android, "무공로이드");
  EXPECT_TRUE(item.isAdditionalOption);
  EXPECT_TRUE(item.isStarForce);
}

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

TEST(Item, CompletedUpgrades) {
  Item noSlots;
  noSlots.SetCompletedUpgrade(8);
  EXPECT_EQ(noSlots.GetCompletedUpgrade(), 8);

  Item slots;
  slots.totalUpgrade = 7;
  slots.remainingUpgrade = 2;
  slots.SetCompletedUpgrade(3);
  EXPECT_EQ(slots.GetCompletedUpgrade(), 5);
}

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
  EXPECT_EQ(item.additionalSTR + item.additionalMaxMP + item.additionalBossATK + item.additionalDamage, 0);
}

TEST(Item, DeepCopyOwnsItsLines) {
  Item source(ItemType::Weapon, "제네시스 투핸드소드");
  source.upPotential[0] = Potential(PotentialOption::ATK, 9, PP::Percent);
  source.exceptionalOption.push_back(Potential(PotentialOption::STR, 10, PP::Plus));
  source.SetCompletedUpgrade(8);

  Item copy = source.DeepCopy();
  EXPECT_EQ(copy.GetCompletedUpgrade(), 8);
  copy.upPotential[0]->potentialValue = 12;
  copy.exceptionalOption[0].potentialValue = 1;
  copy.exceptionalOption.emplace_back();
  copy.upPotentialN[1] = 4;

  EXPECT_EQ(source.upPotential[0]->potentialValue, 9);
  EXPECT_EQ(source.exceptionalOption.size(), 1u);
  EXPECT_EQ(source.exceptionalOption[0].potentialValue, 10);
  EXPECT_EQ(source.upPotentialN[1], 0);
}

TEST(Item, LayerSums) {
  Item item;
  item.basicATK = 100;
  item.additionalATK = 20;
  item.spellATK = 3;
  item._starforceATK = 1000;
  EXPECT_EQ(item.Get3ATK(), 123);
  EXPECT_EQ(item.Get2ATK(), 103);
  item.basicSTR = 2147483647;
  item.spellSTR = 1;
  EXPECT_EQ(item.Get2STR(), -2147483647 - 1);  // wraps like the stored int, never undefined
}

}  // namespace
}  // namespace temset

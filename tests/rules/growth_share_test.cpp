#include "rules/growth_share.h"

#include <gtest/gtest.h>

namespace temset {
namespace {

Item GrowthPiece(GrowthValues growth, GrowthValues scroll) {
  Item item(ItemType::Pendant, "피어리스 펜던트");
  item.isBasicGrowth = true;
  item.totalUpgrade = 7;
  item.remainingUpgrade = 2;
  item.growthSTR = growth[0], item.growthDEX = growth[1], item.growthINT = growth[2], item.growthLUK = growth[3];
  item.spellSTR = scroll[0], item.spellDEX = scroll[1], item.spellINT = scroll[2], item.spellLUK = scroll[3];
  return item;
}

GrowthValues ScrollOf(const Item& item) { return {item.spellSTR, item.spellDEX, item.spellINT, item.spellLUK}; }

TEST(GrowthShare, ReplacingTheGrowthKeepsTheScrollGains) {
  // Scroll gains 5−1, 6−2, 7−3, 8−4 = 4 each; with growth 10..13 the scroll fields are 14..17.
  Item item = GrowthPiece({1, 2, 3, 4}, {5, 6, 7, 8});
  ReplaceGrowthShare(item, {10, 11, 12, 13});
  EXPECT_EQ(GrowthOf(item), (GrowthValues{10, 11, 12, 13}));
  EXPECT_EQ(ScrollOf(item), (GrowthValues{14, 15, 16, 17}));
  // Back to no growth: the scroll layer holds its gains alone.
  ReplaceGrowthShare(item, {0, 0, 0, 0});
  EXPECT_EQ(ScrollOf(item), (GrowthValues{4, 4, 4, 4}));
}

TEST(GrowthShare, TheScrollResetKeepsTheGrowthShare) {
  Item item = GrowthPiece({0, 0, 0, 0}, {3, 0, 0, 0});
  item.spellATK = 9;
  item.isYggdrasil = true;
  ReplaceGrowthShare(item, {10, 0, 0, 0});
  EXPECT_EQ(item.spellSTR, 13);
  ResetScrollLayer(item);
  EXPECT_EQ(ScrollOf(item), (GrowthValues{10, 0, 0, 0}));
  EXPECT_EQ(item.spellATK, 0);
  EXPECT_FALSE(item.isYggdrasil);
  EXPECT_EQ(item.remainingUpgrade, 7);
  // Growth applied after the reset still replaces only its own share.
  ReplaceGrowthShare(item, {20, 0, 0, 0});
  EXPECT_EQ(item.spellSTR, 20);
}

TEST(GrowthShare, SumsStayWithinTheStatBound) {
  // A file may hold a scroll field at the bound and a negative growth value: the gains, kStatBound + 5,
  // and their sum with the new share are both clamped to the bound.
  Item item = GrowthPiece({-5, 0, 0, 0}, {kStatBound, 0, 0, 0});
  ReplaceGrowthShare(item, {20, 0, 0, 0});
  EXPECT_EQ(item.spellSTR, kStatBound);
  EXPECT_EQ(item.growthSTR, 20);
}

}  // namespace
}  // namespace temset

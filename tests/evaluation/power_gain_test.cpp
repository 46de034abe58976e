#include "evaluation/power_gain.h"

#include <gtest/gtest.h>

#include "evaluation/open_dagger_hero.h"

#include "enhancement/item_info_fixture.h"
#include "platform/files.h"
#include "rules/star_force_stats.h"
#include "support/catalogue_item.h"

namespace temset {
namespace {

constexpr std::size_t kWeaponSlot = testing::kDaggerHeroWeaponSlot;
constexpr int kBeltSlot = 8;

const auto Take = &testing::CatalogueItem;

using PowerGain = testing::OpenDaggerHero;

struct Action {
  const char* name;
  std::function<bool(ItemSettingData&, const ItemSettingLogic&)> edit;
  const char* expected;  // worked out by hand; empty where only the agreement is checked
};

const std::vector<Action>& Actions() {
  static const std::vector<Action> actions{
      // STR 1068, DEX 54, ATK 125: S = (4272 + 54) / 100 = 43.26; trunc(1.35 x 43.26 x 125) = trunc(7300.1) = 7300.
      {"an item put into a slot",
       [](ItemSettingData& d, const ItemSettingLogic& l) {
         d.items[kBeltSlot] = Take(l.itemDictionary.beltList, "타일런트 히아데스 벨트");
         return true;
       },
       "7300"},
      {"one star-force step",
       [](ItemSettingData& d, const ItemSettingLogic&) {
         Item& w = d.items[kWeaponSlot];
         ++w.starforce;
         UpdateStarForceStats(w);
         return true;
       },
       ""},
      // A = trunc(100 x 109 / 100) = 109; trunc(1.35 x 40.76 x 109) = trunc(5997.8) = 5997.
      {"a potential line",
       [](ItemSettingData& d, const ItemSettingLogic&) {
         d.items[kWeaponSlot].upPotential[0] = Potential("공격력 : +9%");
         return true;
       },
       "5997"},
      // STR 1050: S = (4200 + 4) / 100 = 42.04; trunc(1.35 x 4204) = trunc(5675.4) = 5675.
      {"a bonus-stat choice",
       [](ItemSettingData& d, const ItemSettingLogic&) {
         d.items[kWeaponSlot].additionalSTR = 32;
         return true;
       },
       "5675"},
      // A = 150: trunc(1.35 x 40.76 x 150) = trunc(8253.9) = 8253.
      {"a scroll's attack",
       [](ItemSettingData& d, const ItemSettingLogic&) {
         d.items[kWeaponSlot].spellATK = 50;
         return true;
       },
       "8253"},
  };
  return actions;
}

TEST_F(PowerGain, WhatIfEqualsTheFigureAfterApplyingForEachAction) {
  for (const Action& action : Actions()) {
    SCOPED_TRACE(action.name);
    logic.SetItems(opened, logic.GetCurPath());  // each action starts from the setting as opened
    const std::string fileBefore = testing::ReadFile(logic.GetCurPath());
    const SettingChanges::Edit edit = [&](ItemSettingData& d) { return action.edit(d, logic); };
    const auto preview = FigureAfter(logic, edit);
    ASSERT_TRUE(preview);
    EXPECT_EQ(testing::ReadFile(logic.GetCurPath()), fileBefore) << "a what-if saves nothing";
    EXPECT_EQ(PowerAfter(logic, edit), preview->text);
    ASSERT_TRUE(changes.Apply(edit));
    EXPECT_EQ(logic.GetCombatPower(), preview->text);
    EXPECT_NE(preview->text, "5502");
    if (*action.expected) {
      EXPECT_EQ(preview->text, action.expected);
    }
  }
}

TEST_F(PowerGain, ARefusedEditHasNoFigure) {
  EXPECT_FALSE(FigureAfter(logic, [](ItemSettingData& d) {
    d.items[kWeaponSlot].spellATK = 50;
    return false;
  }));
}

TEST_F(PowerGain, SignedChangesInKoreanUnits) {
  EXPECT_EQ(SignedPower(0), "0");
  EXPECT_EQ(SignedPower(1798), "+1798");
  EXPECT_EQ(SignedPower(-123456789), "-1억2345만6789");
}

TEST_F(PowerGain, BeltsForAWarriorBestFirst) {
  // Over STR 1018, DEX 4, ATK 100 (5502), each belt alone (no set reaches a tier with one piece):
  //  타일런트 히아데스 (STR, DEX 50; ATK 25): 7300, +1798 (above)
  //  몽환 (50; 6): S 43.26, trunc(1.35 x 43.26 x 106) = trunc(6190.5) = 6190, +688
  //  분노한 자쿰 (18; 1): S = (4144 + 22) / 100 = 41.66, trunc(1.35 x 41.66 x 101) = trunc(5680.3) = 5680, +178
  //  골든 클로버 (15; 1): S = (4132 + 19) / 100 = 41.51, trunc(1.35 x 41.51 x 101) = trunc(5659.9) = 5659, +157
  // The tyrant belts of the other four class groups do not fit a warrior.
  const std::vector<RankedItem> ranked = RankSlot(logic, kBeltSlot, ItemType::Belt);
  std::vector<std::pair<std::string, std::int64_t>> got;
  for (const RankedItem& r : ranked) {
    ASSERT_TRUE(r.change);
    got.emplace_back(r.item->name, *r.change);
  }
  const std::vector<std::pair<std::string, std::int64_t>> expected{
      {"타일런트 히아데스 벨트", 1798}, {"몽환의 벨트", 688}, {"분노한 자쿰의 벨트", 178}, {"골든 클로버 벨트", 157}};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(ranked[0].textAfter, "7300");
}

TEST_F(PowerGain, NoRankingForAKindTheSlotDoesNotTake) {
  EXPECT_TRUE(RankSlot(logic, kBeltSlot, ItemType::Ring).empty());
  EXPECT_TRUE(RankSlot(logic, 25, ItemType::Belt).empty());
  EXPECT_TRUE(RankSlot(logic, -1, ItemType::Belt).empty());
  EXPECT_TRUE(RankSlot(logic, kBeltSlot, ItemType::NULL_).empty());
}

TEST_F(PowerGain, BreakdownOfBossAccessoriesAndAnArcaneSword) {
  const ItemDictionary& c = logic.itemDictionary;
  ItemSettingData d("보스셋", CharacterClassGroup::Warrior, CharacterClass::Hero);
  d.plusStat.Level = 250;
  d.items[0] = Take(c.ringList, "실버블라썸 링");              // STR, DEX 5; ATK 2
  d.items[5] = Take(c.pendantList, "혼테일의 목걸이");         // STR, DEX 5; ATK 1
  d.items[6] = Take(c.pendantList, "매커네이터 펜던트");       // STR, DEX 10; ATK 1
  Item sword = Take(c.weaponList, "아케인셰이드 투핸드소드");  // STR, DEX 100; ATK 295; boss 30
  sword.additionalATK = 108;
  sword.upPotential = {Potential("공격력 : +9%"), Potential("STR : +9%"), Potential("데미지 : +6%")};
  d.items[7] = sword;
  CompleteForSave(d);
  logic.SetItems(std::move(d), "");
  // With the 3-piece boss set (STR, DEX +10, ATK +5): STR 1398 at 109 % → trunc(1523.82) = 1523, DEX 134,
  // S = (4 x 1523 + 134) / 100 = 62.26; ATK 386 at 109 % → 420; DMG 136; trunc(1.35 x 62.26 x 420 x 1.36) = 48009.
  const PowerBreakdown b = BreakDown(logic);
  EXPECT_EQ(b.figure.text, "4만8009");
  const CombatPower::Factors& f = b.figure.factors;
  EXPECT_EQ(f.mainStat, 1523);
  EXPECT_EQ(f.secondaryStat, 134);
  EXPECT_DOUBLE_EQ(f.stat, 62.26);
  EXPECT_EQ(f.attack, 420);
  EXPECT_FALSE(f.magic);
  EXPECT_DOUBLE_EQ(f.damage, 1.36);
  EXPECT_DOUBLE_EQ(f.critical, 1.35);
  EXPECT_DOUBLE_EQ(f.final, 1);
  EXPECT_EQ(f.power, 48009);
  // Without a piece the set gives nothing:
  //  pendant 6: STR 1378, DEX 114, ATK 380 → S 61.22, A 414: trunc(46533.6) = 46533, −1476
  //  ring 0: STR 1383 → trunc(1507.47), DEX 119, S 61.47; ATK 379 → 413: trunc(46610.7) = 46610, −1399
  //  pendant 5: S 61.47; ATK 380 → 414: trunc(46723.6) = 46723, −1286
  //  the sword: no figure at all, so it comes first.
  ASSERT_EQ(b.shares.size(), 4u);
  EXPECT_EQ(b.shares[0].slot, 7);
  EXPECT_FALSE(b.shares[0].change);
  EXPECT_EQ(b.shares[0].textWithout, "무기를 장착하시오.");
  const std::vector<std::pair<int, std::int64_t>> expected{{6, -1476}, {0, -1399}, {5, -1286}};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(b.shares[k + 1].slot, expected[k].first);
    EXPECT_EQ(b.shares[k + 1].change, expected[k].second);
  }
}

TEST_F(PowerGain, NoFactorsWithoutAFigure) {
  logic.GetItemSettingData().items[kWeaponSlot] = Item();
  const PowerBreakdown b = BreakDown(logic);
  EXPECT_EQ(b.figure.text, "무기를 장착하시오.");
  EXPECT_FALSE(b.figure.factors.power);
  EXPECT_TRUE(b.shares.empty());
}

}  // namespace
}  // namespace temset

#include <gtest/gtest.h>

#include "catalogue/item_dictionary.h"
#include "evaluation/item_setting_logic.h"
#include "evaluation/set_counts.h"
#include "platform/resources.h"

namespace temset {
namespace {

// Whole settings of catalogue items through the same objects the screen uses; the figures are worked
// out by hand in the comments.
struct WholeSetting : ::testing::Test {
  ItemDictionary catalogue;
  FolderResources resources{TEMSET_SOURCE_DIR "/resources"};
  ItemSettingLogic logic{resources};

  const Item& Find(const std::vector<Item>& list, const std::string& name) {
    for (const Item& item : list)
      if (item.name == name) return item;
    throw std::runtime_error("not in the catalogue: " + name);
  }

  ItemSettingData HeroWithBossAccessories() {
    ItemSettingData d("보스셋", CharacterClassGroup::Warrior, CharacterClass::Hero);
    d.plusStat.Level = 250;
    d.items[0] = Find(catalogue.ringList, "실버블라썸 링").DeepCopy();           // STR, DEX 5; ATK 2
    d.items[5] = Find(catalogue.pendantList, "혼테일의 목걸이").DeepCopy();      // STR, DEX 5; ATK 1
    d.items[6] = Find(catalogue.pendantList, "매커네이터 펜던트").DeepCopy();    // STR, DEX 10; ATK 1
    Item sword = Find(catalogue.weaponList, "아케인셰이드 투핸드소드").DeepCopy();  // STR, DEX 100; ATK 295; boss 30
    sword.additionalATK = 108;  // grade 5 of this sword
    sword.upPotential = {Potential("공격력 : +9%"), Potential("STR : +9%"), Potential("데미지 : +6%")};
    d.items[7] = sword;
    CompleteForSave(d);
    return d;
  }

  std::string Power(ItemSettingData d) {
    logic.SetItems(std::move(d), "");
    return logic.GetCombatPower();
  }
};

TEST_F(WholeSetting, BossAccessoriesAndAnArcaneSword) {
  // Three boss-accessory pieces reach the 3-piece tier: STR, DEX +10, ATK +5.
  // STR 4 + 5 + 5 + 10 + 100 + 10 + 1264 = 1398 at 109 %; DEX 4 + 120 + 10 = 134.
  // S = (4 x trunc(1523.82) + 134) / 100 = 62.26.
  // ATK 4 (accessories) + 276 + 101 (the level-200 dagger and its grade 5) + 5 = 386 at 109 %: A = 420.
  // DMG 100 + 30 + 6 = 136. Power trunc(1.35 x (62.26 x 420 x 1.36)) = 48009.
  EXPECT_EQ(Power(HeroWithBossAccessories()), "4만8009");
  const auto sets = CountSets(HeroWithBossAccessories(), logic.setOptionPrefabs);
  ASSERT_EQ(sets.size(), 2u);  // boss accessories, then the arcane set of the sword
  EXPECT_EQ(sets[0].Count(), 3);
  EXPECT_EQ(sets[1].Count(), 1);
}

TEST_F(WholeSetting, TheSameOnAReboot) {
  // FNL 1.65 at level 250 and ATK 391: A = trunc(391 x 109 / 100) = 426.
  // trunc(1.65 x 1.35 x (62.26 x 426 x 1.36)) = 80348.
  ItemSettingData d = HeroWithBossAccessories();
  d.plusStat.isReboot = true;
  EXPECT_EQ(Power(d), "8만348");
}

TEST_F(WholeSetting, TwoPiecesOfASetReachNoTierOfThree) {
  // Without the third accessory the set gives nothing: STR 1378, DEX 114, ATK 380.
  // S = (4 x trunc(1502.02) + 114) / 100 = 61.22; A = trunc(380 x 109 / 100) = 414.
  // trunc(1.35 x (61.22 x 414 x 1.36)) = trunc(46533.57) = 46533.
  ItemSettingData d = HeroWithBossAccessories();
  d.items[6] = Item();
  CompleteForSave(d);
  EXPECT_EQ(Power(d), "4만6533");
}

}  // namespace
}  // namespace temset

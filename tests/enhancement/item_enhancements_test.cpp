#include "enhancement/item_enhancements.h"

#include <gtest/gtest.h>

#include <functional>

#include "catalogue/item_dictionary.h"
#include "storage/item_setting_data.h"

namespace temset {
namespace {

using E = Enhancement;

struct Case {
  const char* name;
  std::function<void(Item&)> enhance;
  std::vector<Enhancement> kinds;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class WhatADiscardLoses : public ::testing::TestWithParam<Case> {};

// A level-200 sword with 8 upgrade slots, as the catalogue makes it.
Item Sword() { return Item(ItemType::Weapon, "검", 200, 100, 100, 0, 0, 0, 283, 0, 30, 20, 0, 0, 8, 10); }

TEST_P(WhatADiscardLoses, EachKindOfEnhancementIsNamed) {
  Item item = Sword();
  ASSERT_EQ(EnhancementsOf(item, Sword()), std::vector<Enhancement>{});
  GetParam().enhance(item);
  EXPECT_EQ(EnhancementsOf(item, Sword()), GetParam().kinds);
}

const Potential kAttackLine(PotentialOption::ATK, 12, PP::Percent);

INSTANTIATE_TEST_SUITE_P(
    Kinds, WhatADiscardLoses,
    ::testing::Values(
        Case{"Stars", [](Item& i) { i.starforce = 1; }, {E::StarForce}},
        Case{"AmazingStars", [](Item& i) { i.starforce = 5, i.isAmazing = true; }, {E::Amazing}},
        Case{"AmazingBonusOnly", [](Item& i) { i.isAmazing = true, i.amazingATK = 3; }, {E::Amazing}},
        // The flag alone, stars taken back to 0, carries nothing.
        Case{"AmazingFlagWithoutStars", [](Item& i) { i.isAmazing = true; }, {}},
        Case{"OneScrollUsed", [](Item& i) { i.remainingUpgrade = 7; }, {E::Scroll}},
        Case{"ScrollAttackOnly", [](Item& i) { i.spellATK = 9; }, {E::Scroll}},
        Case{"NegativeBonus", [](Item& i) { i.additionalDamage = -1; }, {E::Bonus}},
        Case{"BonusAllStats", [](Item& i) { i.additionalAllStats = 6; }, {E::Bonus}},
        Case{"PotentialGrade", [](Item& i) { i.downPotentialGrade = OptionGrade::Rare; }, {E::Potential}},
        Case{"PotentialLine", [](Item& i) { i.upPotential[2] = kAttackLine; }, {E::Potential}},
        Case{"Soul", [](Item& i) { i.soul = "위대한 카링의 소울"; }, {E::Soul}},
        Case{"ExceptionalLine", [](Item& i) { i.exceptionalOption.push_back(kAttackLine); }, {E::Exceptional}},
        Case{"Growth", [](Item& i) { i.growthLUK = 2; }, {E::Growth}},
        Case{"Everything",
             [](Item& i) {
               i.starforce = 22, i.remainingUpgrade = 0, i.additionalATK = 100;
               i.upPotentialGrade = OptionGrade::Legendary, i.soulOption = kAttackLine;
               i.exceptionalOption.push_back(kAttackLine);
             },
             {E::StarForce, E::Scroll, E::Bonus, E::Potential, E::Soul, E::Exceptional}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing the catalogue gives asks before it goes, as it is added and as a save completes it (default lines
// where it had none), though some items come with scroll stats and potentials of their own; what is spent
// on such an item still counts.
TEST(WhatADiscardLosesOfTheCatalogue, OnlyWhatWasSpentBeyondTheCatalogueItem) {
  const ItemDictionary catalogue;
  for (const std::vector<Item>* list : catalogue.itemListList)
    for (const Item& item : *list) {
      ItemSettingData saved;
      saved.Inventory.push_back(item.DeepCopy());
      CompleteForSave(saved);
      EXPECT_EQ(EnhancementsOf(catalogue, item.DeepCopy()), std::vector<Enhancement>{}) << item.name;
      EXPECT_EQ(EnhancementsOf(catalogue, saved.Inventory[0]), std::vector<Enhancement>{}) << item.name;
    }
  Item onyx;
  for (const Item& ring : catalogue.ringList)
    if (ring.name == "오닉스 링(STR)") onyx = ring.DeepCopy();
  ASSERT_NE(onyx.upPotentialGrade, OptionGrade::None);  // it comes with a potential
  onyx.upPotential[0] = kAttackLine;
  EXPECT_EQ(EnhancementsOf(catalogue, onyx), std::vector<Enhancement>{E::Potential});
  // An item no catalogue holds (a file may bring one) counts what it carries.
  Item unknown(ItemType::Ring, "없는 반지");
  unknown.starforce = 3;
  EXPECT_EQ(EnhancementsOf(catalogue, unknown), std::vector<Enhancement>{E::StarForce});
}

TEST(DiscardQuestionText, NamesWhatIsLostAsTheSelectorDoes) {
  EXPECT_EQ(DiscardQuestionText({E::StarForce, E::Bonus, E::Potential}),
            "이 아이템에 적용된 강화: 스타포스, 추가 옵션, 잠재능력");
  EXPECT_EQ(DiscardQuestionText({E::Amazing}), "이 아이템에 적용된 강화: 놀라운 장비 강화");
}

}  // namespace
}  // namespace temset

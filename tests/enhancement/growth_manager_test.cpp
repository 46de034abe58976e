/*
 * Checks the growth panel, which edits the part of an item's scroll values that came from growth.
 * The growth fields record that share and the spell fields hold the total, so applying gives total
 * - old share + new share for a stat the item can grow. Four dropdowns stand for STR, DEX, INT and
 * LUK in that order; a stat the item cannot grow has no options. Open loads an item and refreshes
 * the panel, Set picks values, and ApplyGrowth writes them to the slot and file.
 */
#include "enhancement/growth_manager.h"

#include <gtest/gtest.h>

#include "enhancement/slot_panel_fixture.h"
#include "enhancement/spell_manager.h"
#include "rules/growth_share.h"

namespace temset {
namespace {

constexpr std::size_t kSlot = 5;
const std::vector<std::string> kGrowthApplied{"아이템 성장이 적용되었습니다."};

std::vector<std::string> Steps(int maximum) {
  std::vector<std::string> steps;
  // The bound is included, so Steps(5) has six entries, +0 to +5, and an option's position equals
  // the growth it stands for. Set relies on this by passing growth values as positions.
  for (int k = 0; k <= maximum; ++k) steps.push_back("+" + std::to_string(k));
  return steps;
}

GrowthValues ScrollOf(const Item& item) { return {item.spellSTR, item.spellDEX, item.spellINT, item.spellLUK}; }

struct GrowthPanel : testing::SlotPanel {
  GrowthPanel() : SlotPanel(kSlot) {}
  GrowthWidgets w;
  GrowthManager manager{info, w};

  Item Catalogue(const std::string& name) {
    for (const auto* items : logic.itemDictionary.itemListList)
      for (const Item& item : *items)
        if (item.name == name) return item.DeepCopy();
    ADD_FAILURE() << "no catalogue item " << name;
    return {};
  }
  // A catalogue growth item whose scroll layer holds `scroll`, of which `growth` is the growth share.
  Item Grown(const std::string& name, GrowthValues growth, GrowthValues scroll) {
    Item item = Catalogue(name);
    item.growthSTR = growth[0], item.growthDEX = growth[1], item.growthINT = growth[2], item.growthLUK = growth[3];
    // These totals include the growth: a scroll value of 5 over a growth of 1 means that 4 came
    // from scrolls.
    item.spellSTR = scroll[0], item.spellDEX = scroll[1], item.spellINT = scroll[2], item.spellLUK = scroll[3];
    return item;
  }
  void Open(Item item) {
    Put(std::move(item));
    manager.UIReset();
  }
  void Set(GrowthValues values) {
    for (std::size_t k = 0; k < values.size(); ++k) w.option_Dropdowns[k].SetValue(values[k]);
  }
  std::vector<std::size_t> Offered() const {
    std::vector<std::size_t> offered;
    for (std::size_t k = 0; k < w.option_Dropdowns.size(); ++k)
      if (!w.option_Dropdowns[k].options().empty()) offered.push_back(k);
    return offered;
  }
};

TEST_F(GrowthPanel, EachNamedItemOffersItsStatsInItsRange) {
  const struct {
    const char* name;
    std::vector<std::size_t> stats;  // 0 STR, 1 DEX, 2 INT, 3 LUK
    int maximum;
  } rows[] = {
      {"피어리스 펜던트", {0, 1, 2, 3}, 20}, {"타임리스 프렐류드", {2, 3}, 5}, {"피어리스 프렐류드", {2, 3}, 20},
      {"타임리스 리스트", {1, 3}, 5},        {"피어리스 리스트", {1, 3}, 20},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Open(Catalogue(row.name));
    EXPECT_TRUE(w.growthPanel.shown());
    EXPECT_FALSE(w.explanation1.shown());
    EXPECT_FALSE(w.explanation2.shown());
    EXPECT_EQ(Offered(), row.stats);
    for (const std::size_t k : row.stats) EXPECT_EQ(w.option_Dropdowns[k].options(), Steps(row.maximum)) << k;
  }
}

TEST_F(GrowthPanel, TheFearlessPendantReplacesItsGrowthShareInTheScrollLayer) {
  Open(Grown("피어리스 펜던트", {1, 2, 3, 4}, {5, 6, 7, 8}));
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(w.option_Dropdowns[k].value(), static_cast<int>(k) + 1);
  Set({10, 11, 12, 13});
  manager.ApplyGrowth();
  // The scroll gains 5−1, 6−2, 7−3, 8−4 = 4 stay under the new share.
  EXPECT_EQ(GrowthOf(Stored()), (GrowthValues{10, 11, 12, 13}));
  EXPECT_EQ(ScrollOf(Stored()), (GrowthValues{14, 15, 16, 17}));
  EXPECT_EQ(ScrollOf(Cur()), (GrowthValues{14, 15, 16, 17}));
  EXPECT_EQ(popUps.messages, kGrowthApplied);
  EXPECT_EQ(info.redraws, 1);
  // The dropdowns are set to 0 first, so 10 to 13 can only come from the item when the panel
  // refreshes.
  Set({0, 0, 0, 0});
  manager.UIReset();
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(w.option_Dropdowns[k].value(), static_cast<int>(k) + 10) << "reopened";
}

TEST_F(GrowthPanel, APreludeChangesOnlyItsINTAndLUK) {
  Open(Grown("타임리스 프렐류드", {2, 0, 1, 1}, {2, 0, 1, 1}));  // a file's STR growth the prelude has no row for
  EXPECT_EQ(w.option_Dropdowns[2].value(), 1);
  // The 0 for STR is not applied, because the prelude offers no STR: it stays 2, while INT becomes
  // 1 - 1 + 4 = 4 and LUK 1 - 1 + 5 = 5.
  Set({0, 0, 4, 5});
  manager.ApplyGrowth();
  EXPECT_EQ(GrowthOf(Stored()), (GrowthValues{2, 0, 4, 5}));
  EXPECT_EQ(ScrollOf(Stored()), (GrowthValues{2, 0, 4, 5}));
}

TEST_F(GrowthPanel, AThiefWristChangesOnlyItsDEXAndLUK) {
  Open(Grown("타임리스 리스트", {0, 0, 0, 0}, {0, 0, 0, 0}));
  Set({0, 3, 0, 5});
  manager.ApplyGrowth();
  EXPECT_EQ(GrowthOf(Stored()), (GrowthValues{0, 3, 0, 5}));
  EXPECT_EQ(ScrollOf(Stored()), (GrowthValues{0, 3, 0, 5}));
  EXPECT_EQ(popUps.messages, kGrowthApplied);
}

TEST_F(GrowthPanel, AnotherGrowthItemShowsTheSecondNotice) {
  Open(Catalogue("타임리스 가디언 실드"));
  EXPECT_FALSE(w.growthPanel.shown());
  EXPECT_FALSE(w.explanation1.shown());
  // The item does grow but is not one this panel can edit, so it gets a different notice from an
  // item without growth.
  EXPECT_TRUE(w.explanation2.shown());
}

TEST_F(GrowthPanel, AnItemThatDoesNotGrowShowsTheFirstNotice) {
  Open(Catalogue("골든 클로버 벨트"));
  EXPECT_FALSE(w.growthPanel.shown());
  EXPECT_TRUE(w.explanation1.shown());
  EXPECT_FALSE(w.explanation2.shown());
}

TEST_F(GrowthPanel, TheScrollPanelsResetKeepsTheGrowth) {
  Item pendant = Grown("피어리스 펜던트", {0, 0, 0, 0}, {3, 0, 0, 0});  // one scroll gave STR 3
  pendant.totalUpgrade = 1;
  Open(pendant);
  Set({10, 0, 0, 0});
  // 3 - 0 + 10 = 13: the scroll's 3 stays under the new growth.
  manager.ApplyGrowth();
  EXPECT_EQ(Stored().spellSTR, 13);
  SpellWidgets spell;
  SpellManager scrolls{info, popUps, spell};
  // The reset takes away the 3 from the scroll and leaves the growth share of 10, which both
  // fields then hold.
  spell.spellDropdown1.SetValue(static_cast<int>(ScrollFamily::Reset));
  scrolls.SpellApply();
  EXPECT_EQ(Stored().spellSTR, 10);
  EXPECT_EQ(Stored().growthSTR, 10);
  // Growth applied again replaces its share only.
  Set({12, 0, 0, 0});
  // 10 - 10 + 12 = 12; adding without subtracting the old share would give 22.
  manager.ApplyGrowth();
  EXPECT_EQ(Stored().spellSTR, 12);
}

}  // namespace
}  // namespace temset

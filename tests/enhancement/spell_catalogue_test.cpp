#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/item_dictionary.h"
#include "enhancement/spell_manager.h"
#include "model/enum_names.h"
#include "support/temp_folder.h"

// Every catalogue item taken through its upgrade slots as a player would, one scroll after another, then
// reset. The scrolls change the item in memory here: the apply path itself is tested with real files
// beside this.
namespace temset {
namespace {

struct MemoryItemInfo : ItemInfoBase {
  Item item;
  int applied = 0;
  Item* GetCurItem() override { return &item; }
  void RedrawSameItem() override {}
  bool ApplyToCurItem(const std::function<void(Item&)>& edit, std::string_view) override {
    edit(item);
    ++applied;
    return true;
  }
  // Outside any setting there is no figure to weigh.
  std::optional<PowerWhatIf> WhatIfCurItem(const std::function<void(Item&)>&) override { return std::nullopt; }
};

TEST(ScrollCatalogue, EveryItemTakesAScrollInEachOfItsSlotsAndNoMore) {
  const ItemDictionary dictionary;
  MemoryItemInfo info;
  testing::PopUpRecorder popUps;
  SpellWidgets w;
  SpellManager manager(info, popUps, w);
  int scrolled = 0;
  for (const std::vector<Item>* list : dictionary.itemListList) {
    for (const Item& entry : *list) {
      info.item = entry.DeepCopy();
      const Item& item = info.item;
      const std::string name = std::string(ItemTypeName(item.type)) + " " + item.name;
      w.spellDropdown1.SetValue(0);
      // The 30 % scroll takes every class of item.
      w.spellDropdown1.SetValue(2);
      manager.UpdateUpgradeCountText();
      if (item.totalUpgrade < 1) {
        EXPECT_EQ(w.spellDropdown1.value(), 0) << name;
        EXPECT_EQ(w.upgradeCountText.text(), "주문서 작이 불가능한 장비입니다.") << name;
        continue;
      }
      ASSERT_EQ(w.spellDropdown1.value(), 2) << name;
      ASSERT_FALSE(w.spellDropdown2.options().empty()) << name;
      for (int n = 1; n <= entry.totalUpgrade; ++n) {
        manager.SpellApply();
        EXPECT_EQ(item.remainingUpgrade, entry.totalUpgrade - n) << name;
        EXPECT_EQ(item.GetCompletedUpgrade(), n) << name;
      }
      EXPECT_EQ(w.upgradeCountText.text(), "남은 업그레이드 가능 횟수 : 0") << name;
      const int applied = info.applied;
      const Item full = item;
      manager.SpellApply();
      EXPECT_EQ(info.applied, applied) << name << ": no slot left";
      EXPECT_EQ(item.spellSTR + item.spellMaxHP + item.spellATK + item.spellMAG,
                full.spellSTR + full.spellMaxHP + full.spellATK + full.spellMAG)
          << name;
      w.spellDropdown1.SetValue(11);
      manager.SpellApply();
      EXPECT_EQ(item.remainingUpgrade, entry.totalUpgrade) << name;
      EXPECT_EQ(item.spellMaxHP, 0) << name;
      EXPECT_EQ(item.spellSTR, entry.growthSTR) << name;
      ++scrolled;
    }
  }
  EXPECT_GT(scrolled, 300);
  EXPECT_TRUE(std::all_of(popUps.messages.begin(), popUps.messages.end(),
                          [](const std::string& m) { return m == "주문서가 적용되었습니다."; }))
      << "no family was refused";
}

}  // namespace
}  // namespace temset

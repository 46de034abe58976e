#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enhancement/item_info_fixture.h"
#include "enhancement/spell_manager.h"
#include "platform/files.h"
#include "support/slot_item_info.h"

// The scroll panel over one slot of a real setting file, driven through its choosers as a user does.
namespace temset::testing {

using Lines = std::vector<std::string>;

inline Item Piece(ItemType type, int level, int slots, CharacterClassGroup group = CharacterClassGroup::NULL_) {
  Item item(type, "시험 장비", level, 10, 10, 0, 0, 0, 5, 0, 0, 0, 0, 0, slots, 0);
  item.reqClassGroup = group;
  return item;
}

// `used` of the item's slots already used.
inline Item Used(Item item, int used) {
  item.remainingUpgrade = item.totalUpgrade - used;
  return item;
}

struct SpellPanel : ::testing::Test {
  static constexpr std::size_t kSlot = 9;
  TempFolder temp;
  Container list;
  PopUpRecorder popUps;
  LogCapture log;
  ScreenCalls screen;
  ISFileManager fileManager{temp.path(), list, popUps};
  ItemSettingLogic logic{ShippedResources()};
  SlotItemInfo info{logic, fileManager, screen, popUps, kSlot};
  SpellWidgets w;
  SpellManager manager{info, popUps, w};

  void TearDown() override { ExpectNoErrorsLeft(log); }

  // Makes `item` the item of the slot, saved, and opens the scroll panel on it as the selector does.
  void Put(Item item) {
    ItemSettingData data("주문서", CharacterClassGroup::Warrior, CharacterClass::Hero);
    data.items[kSlot] = std::move(item);
    const std::string path = files::Join(temp.path(), "주문서.json");
    if (files::Exists(path)) files::Delete(path);
    ASSERT_TRUE(fileManager.CreateISToJson(data));
    logic.SetItems(*fileManager.GetItemSettingData(path), path);
    Open();
  }
  void Open() {
    w.spellDropdown1.SetValue(0);
    manager.OnDropdown1Changed(w.spellDropdown1);
    manager.UpdateUpgradeCountText();
  }
  // Family f, then option o and Yggdrasil amount a, as a user picks them.
  void Choose(int f, int o = 0, int a = 0) {
    w.spellDropdown1.SetValue(0);
    w.spellDropdown1.SetValue(f);
    w.spellDropdown2.SetValue(o);
    w.spellDropdown3.SetValue(a);
  }
  Item& Cur() { return info.Slot(); }
  Item Stored() { return fileManager.GetItemSettingData(logic.GetCurPath())->items[kSlot]; }
  std::string File() { return ReadFile(logic.GetCurPath()); }
  Lines Shown() const {
    Lines lines;
    for (const Label& text : w.spellInfoTexts)
      if (!text.text().empty()) lines.push_back(text.text());
    return lines;
  }
  // Every line slot, the empty ones too: a preview never leaves a gap.
  bool NoGaps() const {
    bool ended = false;
    for (const Label& text : w.spellInfoTexts) {
      if (text.text().empty()) ended = true;
      else if (ended) return false;
    }
    return true;
  }
};

}  // namespace temset::testing

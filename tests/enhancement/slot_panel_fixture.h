#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "enhancement/item_info_fixture.h"
#include "platform/files.h"
#include "support/slot_item_info.h"

// An enhancement panel's world: one slot of a real setting file, the real apply path, a recorder for the
// pop-ups and the screen, and a log that fails the test on an error line nobody took.
namespace temset::testing {

struct SlotPanel : ::testing::Test {
  explicit SlotPanel(std::size_t slot, CharacterClassGroup group = CharacterClassGroup::Warrior,
                     CharacterClass characterClass = CharacterClass::Hero)
      : info{logic, fileManager, screen, popUps, slot}, group(group), characterClass(characterClass) {}

  TempFolder temp;
  Container list;
  PopUpRecorder popUps;
  LogCapture log;
  ScreenCalls screen;
  ISFileManager fileManager{temp.path(), list, popUps};
  ItemSettingLogic logic{ShippedResources()};
  SlotItemInfo info;
  CharacterClassGroup group;
  CharacterClass characterClass;
  int settings = 0;

  void TearDown() override { ExpectNoErrorsLeft(log); }

  // Makes a new setting whose slot holds `item` the open one, its file written and read back as the app
  // reads it.
  void Put(Item item) {
    const std::string name = "패널" + std::to_string(++settings);
    ItemSettingData data(name, group, characterClass);
    data.items.at(info.slot) = std::move(item);
    ASSERT_TRUE(fileManager.CreateISToJson(data));
    const std::string path = files::Join(temp.path(), name + ".json");
    auto read = fileManager.GetItemSettingData(path);
    ASSERT_TRUE(read);
    logic.SetItems(std::move(*read), path);
  }
  Item& Cur() { return info.Slot(); }
  Item Stored() { return fileManager.GetItemSettingData(logic.GetCurPath())->items.at(info.slot); }
  std::string File() { return ReadFile(logic.GetCurPath()); }
};

}  // namespace temset::testing

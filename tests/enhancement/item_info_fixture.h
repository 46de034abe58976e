/*
 * Wires an ItemInfo to the shipped item catalogue and to setting files in a temporary folder, and
 * records what it asks of the screen, the back stack and the pop-ups. A test calls Open first,
 * which writes the file and makes the setting current, then a Show helper, which selects an item
 * through ItemInfo::Init, and then a button method on info. The outcome is read from Setting for
 * memory, Stored for the file and screen.calls for the redraw.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enhancement/item_info.h"
#include "platform/files.h"
#include "support/shipped_resources.h"
#include "support/temp_folder.h"

// A detail panel over the real catalogue and a real setting file, with the screen and the back stack
// replaced by recorders.
namespace temset::testing {

// The screen's answers, in call order; a save shows up as "ShowCombatPower".
struct ScreenCalls : ItemSettingUIBase {
  std::vector<std::string> calls;
  std::optional<ItemSettingData> redrawn;
  std::string redrawnPath;
  void SetSettingName(const std::string&, const std::string&) override { calls.emplace_back("SetSettingName"); }
  void TurnOnItemSetting(ItemSettingData data, const std::string& path) override {
    calls.emplace_back("TurnOnItemSetting");
    redrawn = std::move(data);
    redrawnPath = path;
  }
  void SetPlusStatTexts() override { calls.emplace_back("SetPlusStatTexts"); }
  void ShowCombatPower() override { calls.emplace_back("ShowCombatPower"); }
  void TurnOffItemSelectInfo() override { calls.emplace_back("TurnOffItemSelectInfo"); }
  void TurnOffSelectWindow() override { calls.emplace_back("TurnOffSelectWindow"); }
  void TurnOffTypeSelect() override { calls.emplace_back("TurnOffTypeSelect"); }
  void TurnOnInventoryItemInfo(int) override { calls.emplace_back("TurnOnInventoryItemInfo"); }
  void ShowInventoryEntry(std::size_t index) override { calls.push_back("ShowInventoryEntry " + std::to_string(index)); }
};

// The back stack: shows what is pushed, hides the top on a pop.
struct PanelStackRecorder : PanelStack {
  std::vector<std::shared_ptr<Panel>> open;
  void PushAndSetTrue(const std::shared_ptr<Panel>& panel) override {
    panel->SetActive(true);
    open.push_back(panel);
  }
  void PopAndSetFalse() override {
    if (open.empty()) return;
    open.back()->SetActive(false);
    open.pop_back();
  }
};

// What a successful move leaves in screen.calls: one save, the info panel closed, the setting
// redrawn. Comparing the whole vector also catches a second save or another order.
inline const std::vector<std::string> kSavedAndRedrawn{"ShowCombatPower", "TurnOffItemSelectInfo", "TurnOnItemSetting"};

struct ItemInfoPanel : ::testing::Test {
  TempFolder temp;
  std::string folder = temp.path() + "/ITemSettingFiles";
  Container list;
  PopUpRecorder popUps;
  LogCapture log;
  ScreenCalls screen;
  PanelStackRecorder stack;
  ISFileManager fileManager{folder, list, popUps};
  ItemSettingLogic logic{ShippedResources()};
  ItemInfoWidgets w;
  // Built from the members above it, so it has to stay declared after them.
  ItemInfo info{logic, fileManager, screen, stack, popUps, w};

  void SetUp() override { fileManager.itemSettingUI = &screen; }
  // An error a test provokes must be taken with log.TakeErrors before the test ends, or this check
  // fails it.
  void TearDown() override { ExpectNoErrorsLeft(log); }

  // Makes `data` the open setting, with its file written.
  void Open(ItemSettingData data) {
    // On failure this leaves Open alone, not the test, so the earlier setting would stay current.
    ASSERT_TRUE(fileManager.CreateISToJson(data));
    // Built before data is moved away, since it needs the setting's name.
    const std::string path = files::Join(folder, data.settingName + ".json");
    logic.SetItems(std::move(data), path);
  }
  void Open(CharacterClassGroup group, std::vector<Item> inventory = {}) {
    ItemSettingData data("상세", group, CharacterClass::NULL_);
    data.Inventory = std::move(inventory);
    Open(std::move(data));
  }

  ItemSettingData& Setting() { return logic.GetItemSettingData(); }
  // Reads the file anew at each call. An unreadable file adds a failure and gives a default
  // setting, so callers need no check.
  ItemSettingData Stored() {
    std::optional<ItemSettingData> data = fileManager.GetItemSettingData(logic.GetCurPath());
    EXPECT_TRUE(data);
    return data ? *data : ItemSettingData();
  }

  void ShowInventory(int index) {
    const auto& inventory = Setting().Inventory;
    // An index outside the inventory goes on with the kind NULL_, so the bad index reaches Init
    // instead of reading past the vector here.
    const ItemType type = index >= 0 && static_cast<std::size_t>(index) < inventory.size()
                              ? inventory[static_cast<std::size_t>(index)].type
                              : ItemType::NULL_;
    info.Init(type, index, true, true, -1, true);
  }
  void ShowSlot(int slot) {
    info.Init(Setting().items.at(static_cast<std::size_t>(slot)).type, slot, true, false, -1, true);
  }
  // Opens the catalogue item of `list` named `name`, as its browser entry does.
  void ShowCatalogue(ItemType list, const std::string& name, int cell = -1) {
    info.Init(list, CatalogueIndex(list, name), false, false, cell, true);
  }
  int CatalogueIndex(ItemType list, const std::string& name) {
    const auto& items = *logic.itemDictionary.itemListList.at(static_cast<std::size_t>(list));
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].name == name) return static_cast<int>(i);
    ADD_FAILURE() << "no catalogue item " << name;
    return -1;
  }
  // For an unknown name CatalogueIndex gives -1, which becomes a huge index here, and at() throws.
  const Item& CatalogueItem(ItemType list, const std::string& name) {
    return logic.itemDictionary.itemListList.at(static_cast<std::size_t>(list))
        ->at(static_cast<std::size_t>(CatalogueIndex(list, name)));
  }
};

}  // namespace temset::testing

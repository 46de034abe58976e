#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "storage/item_setting_data.h"

namespace temset {

// What the setting files need of the item-setting screen (its controller implements it).
class ItemSettingUIBase {
 public:
  virtual ~ItemSettingUIBase() = default;
  virtual void SetSettingName(const std::string& _settingName, const std::string& _settingClass) = 0;
  virtual void TurnOnItemSetting(ItemSettingData _itemSettingData, const std::string& _path) = 0;
  virtual void SetPlusStatTexts() = 0;
  virtual void ShowCombatPower() = 0;
  virtual void TurnOffItemSelectInfo() = 0;
  // Close the item browser (scrolled back to its top) and the kind chooser; each only if it is open.
  virtual void TurnOffSelectWindow() = 0;
  virtual void TurnOffTypeSelect() = 0;
  // Opens the detail panel on inventory item `index`; nothing when there is no such item.
  virtual void TurnOnInventoryItemInfo(int index) = 0;
  // Brings inventory item `index` into view, as after it was added; a screen without an inventory ignores it.
  virtual void ShowInventoryEntry(std::size_t /*index*/) {}
};

// Where pop-up messages go (the app-wide pop-up maker).
class PopUpSink {
 public:
  virtual ~PopUpSink() = default;
  virtual void GeneratePopUp(std::string_view _str) = 0;
};

}  // namespace temset

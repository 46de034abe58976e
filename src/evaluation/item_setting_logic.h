#pragma once

#include <string>

#include "storage/item_setting_data.h"

namespace temset {

class SetOptionManager;

// Holds the item setting being edited and the path of its file while it is open.
class ItemSettingLogic {
 public:
  // The set-effect screen's cards, rebuilt by every combat-power computation; may stay null.
  SetOptionManager* setOptionManager = nullptr;

  void SetItems(ItemSettingData _itemSettingData, const std::string& _path) {
    itemSettingData = std::move(_itemSettingData);
    curPath = _path;
  }
  ItemSettingData& GetItemSettingData() { return itemSettingData; }
  const std::string& GetCurPath() const { return curPath; }

  // The combat power of the open setting, computed from scratch, as the text to show.
  std::string GetCombatPower();

 private:
  ItemSettingData itemSettingData;
  std::string curPath;
};

}  // namespace temset

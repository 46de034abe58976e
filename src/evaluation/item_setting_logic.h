#pragma once

#include <string>

#include "storage/item_setting_data.h"

namespace temset {

// Holds the item setting being edited and the path of its file while it is open.
class ItemSettingLogic {
 public:
  void SetItems(ItemSettingData _itemSettingData, const std::string& _path) {
    itemSettingData = std::move(_itemSettingData);
    curPath = _path;
  }
  ItemSettingData& GetItemSettingData() { return itemSettingData; }
  const std::string& GetCurPath() const { return curPath; }

 private:
  ItemSettingData itemSettingData;
  std::string curPath;
};

}  // namespace temset

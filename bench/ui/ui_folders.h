#pragma once

#include <string>

#include "storage/item_setting_data.h"

// The app data folders the screens are timed on, written by the app's own file manager.
namespace temset::bench {

inline constexpr int kInventorySize = 100;
inline constexpr int kListedSettings = 1000;

// A warrior's setting of 25 catalogue items with 100 more catalogue items in the inventory, each of a
// picture of its own where the catalogue has that many.
ItemSettingData OpenedSetting();

// An app data folder holding OpenedSetting() alone; false when it could not be written.
bool MakeOpenFolder(const std::string& appData);
// An app data folder holding `count` full settings.
bool MakeListFolder(const std::string& appData, int count);

}  // namespace temset::bench

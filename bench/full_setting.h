#pragma once

#include <string>

#include "storage/item_setting_data.h"

namespace temset::bench {

// A setting as a player who has finished their equipment saves it: all 25 slots hold an item with every
// stat non-zero, three potential lines on both sides, a soul with its option and exceptional lines.
// `index` varies the values and the name ("풀셋팅 007" for 7), so no two settings are alike.
ItemSettingData FullSetting(int index);
std::string FullSettingName(int index);

}  // namespace temset::bench

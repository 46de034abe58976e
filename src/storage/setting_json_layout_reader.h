#pragma once

#include <string_view>

#include "storage/item_setting_data.h"

namespace temset::setting_json {

// Reads text laid out exactly as our own writer lays it out, in one pass; false for anything else (then
// `data` is left half read and the general reader decides).
bool ReadOurLayout(std::string_view text, ItemSettingData& data);

}  // namespace temset::setting_json

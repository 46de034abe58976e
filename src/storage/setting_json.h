#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/item.h"
#include "storage/item_setting_data.h"

// The item-setting file format: one pretty-printed UTF-8 JSON document per setting, members named and
// ordered as the record's fields, enumerations as integers, nothing written as null.
namespace temset {

std::string WriteSettingJson(const ItemSettingData& data);

// One item object in the file's member form; with `withCompletedUpgrade` a member "completedUpgrade"
// follows "totalUpgrade" (for tools that show catalogue rows; never in a setting file).
std::string WriteItemJson(const Item& item, bool withCompletedUpgrade, int indentLevel = 0);

// A text as a JSON string, quoted and escaped as the setting file writes its texts.
std::string WriteJsonString(std::string_view text);

struct SettingReadResult {
  std::optional<ItemSettingData> data;
  std::string error;  // why the text is not an item setting, when data is empty
};

// Refuses (with a reason) text that is not one JSON object of the setting's shape, a member of the wrong
// type, an array of the wrong length, an integer outside its field's width, or an enumeration value
// that is not one of its members. Missing members keep their default state.
SettingReadResult ReadSettingJson(std::string_view text);

}  // namespace temset

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/item_button_ctr.h"
#include "evaluation/item_setting_logic.h"
#include "platform/widgets.h"

// What the item browser lists and how: the order of the catalogue items, what each would do in the slot the
// browser was opened from, which names a search keeps, and the marks and texts of an entry.
namespace temset {

struct BrowserRow {
  std::size_t index = 0;  // in the browsed kind's catalogue list
  const Item* item = nullptr;
  // The change of putting the item into the slot, from 0 when the setting shows no figure yet; empty when
  // browsing by kind, when the setting's class cannot wear it, or when the figure after is a message.
  std::optional<std::int64_t> change;
};

// The catalogue list of `kind` in `order`: by required level, then name; by power, the items with a change
// best first, ties and the rest by level then name. Changes are weighed only for a slot (`cell` ≥ 0) of that
// kind. Empty for a kind without a list of its own.
std::vector<BrowserRow> BrowserRows(const ItemSettingLogic& itemSettingLogic, ItemType kind, int cell,
                                    BrowserOrder order);

// Whether a search keeps the name: the query's letters appear together in it, spaces and the case of Latin
// letters aside. An empty query keeps every name.
bool NameMatches(std::string_view name, std::string_view query);

// "무기 칸에 넣을 아이템" for a slot (rings and pendants also say which of theirs), "반지 목록" by kind.
std::string BrowserTitle(ItemType kind, int cell);

// "전투력 +1만2", "전투력 -35", "전투력 0"; empty with no change.
std::string PowerChangeText(const std::optional<std::int64_t>& change);

// What an entry's set line says: the set, or that a lucky item counts for every set; empty for neither.
std::string SetLineText(const Item& item);

// The entry's colours, chosen to read at 4.5:1 on every dark panel: the level, red when above the
// character's; the set line; a gain, a loss and no change.
inline constexpr Color kLevelColor{0xF2 / 255.0f, 0xB8 / 255.0f, 0x4B / 255.0f, 1};
inline constexpr Color kLevelAboveColor{0xFF / 255.0f, 0x6B / 255.0f, 0x6B / 255.0f, 1};
inline constexpr Color kDimLineColor{0x9A / 255.0f, 0xA6 / 255.0f, 0xBF / 255.0f, 1};
inline constexpr Color kGainColor{0x4C / 255.0f, 0xD9 / 255.0f, 0x64 / 255.0f, 1};
inline constexpr Color kLossColor = kLevelAboveColor;

}  // namespace temset

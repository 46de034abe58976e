#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/set_card_templates.h"
#include "storage/item_setting_data.h"

// Two item settings side by side: what each is, what its combat power is made of and what each slot holds,
// every difference marked. The screen and temset-cli draw the same rows.
namespace temset {

// The rows of every comparison, in the order drawn. A "heading" row has no sides.
struct CompareRowHead {
  std::string key;
  std::string kind;  // "heading", "setting", "figure", "factor", "slot"
  std::string caption;
  int argument = -1;  // the slot of a "slot" row
};
const std::vector<CompareRowHead>& CompareRowHeads();

struct CompareRow {
  std::string caption;      // the head's, or what the row turned out to be (공격력 or 마력)
  std::string left, right;  // one line per part; a part that differs carries a colour tag
  bool differs = false;
};

struct SettingComparison {
  std::string leftName, rightName;
  std::optional<std::int64_t> change;  // right − left, when both show a figure
  std::string difference;              // the change in the app's units, coloured by its sign; or why none
  std::vector<CompareRow> rows;        // one for each of CompareRowHeads()
};

SettingComparison CompareSettings(const ItemSettingData& left, const ItemSettingData& right,
                                  const SetOptionPrefabs& setCards);

// Which rows are drawn: all of them, or with `onlyDifferences` the combat power, the rows that differ and
// the heading of a section that keeps a row.
std::vector<bool> ShownRows(const SettingComparison& comparison, bool onlyDifferences);

// The colours of a difference: the larger figure, the smaller one, a part that is simply other; and the
// caption of a row that differs or not. Each reads at 4.5:1 on every dark panel.
inline constexpr std::string_view kCompareHigher = "#5FD068";
inline constexpr std::string_view kCompareLower = "#FF8A80";
inline constexpr std::string_view kCompareChanged = "#F2B84B";
inline constexpr std::string_view kCompareSame = "#9AA6BF";

inline constexpr std::string_view kNoDifference = "계산할 수 없음";

}  // namespace temset

#pragma once

#include <array>
#include <string_view>

// The growth items whose grown STR, DEX, INT and LUK the growth panel sets, and how far each grows.
namespace temset {

struct GrowthRow {
  std::string_view name;
  std::array<bool, 4> grows;  // STR, DEX, INT, LUK
  int maximum;                // the dropdowns offer "+0" to "+maximum"
};

inline constexpr std::array<GrowthRow, 5> kGrowthRows{{
    {"피어리스 펜던트", {true, true, true, true}, 20},
    {"타임리스 프렐류드", {false, false, true, true}, 5},
    {"피어리스 프렐류드", {false, false, true, true}, 20},
    {"타임리스 리스트", {false, true, false, true}, 5},
    {"피어리스 리스트", {false, true, false, true}, 20},
}};

// The row of the item named `name`, or nullptr.
constexpr const GrowthRow* FindGrowthRow(std::string_view name) {
  for (const GrowthRow& row : kGrowthRows)
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace temset

#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// Exceptional enhancement: the four items that take it, the enhancement part each needs and the lines it
// grants, once.
namespace temset {

inline constexpr std::array<std::string_view, 8> kExceptionalLines20{
    "STR : +20",    "DEX : +20",  "INT : +20",       "LUK : +20",
    "공격력 : +15", "마력 : +15", "최대 HP : +1000", "최대 MP : +1000",
};
inline constexpr std::array<std::string_view, 8> kExceptionalLines15{
    "STR : +15",    "DEX : +15",  "INT : +15",      "LUK : +15",
    "공격력 : +10", "마력 : +10", "최대 HP : +750", "최대 MP : +750",
};

struct ExceptionalRow {
  std::string_view itemName;
  int part;  // which part picture
  std::string_view partName;
  std::span<const std::string_view> lines;
};

// Looked up by the item's name, in this order.
inline constexpr std::array<ExceptionalRow, 4> kExceptionalRows{{
    {"몽환의 벨트", 0, "악몽의 조각", kExceptionalLines20},
    {"루즈 컨트롤 머신 마크", 1, "그라비티 모듈", kExceptionalLines15},
    {"마력이 깃든 안대", 2, "파멸의 징표", kExceptionalLines15},
    {"커맨더 포스 이어링", 3, "충정의 투구", kExceptionalLines20},
}};

// The row of the item named `name`, or nullptr.
constexpr const ExceptionalRow* FindExceptionalRow(std::string_view name) {
  for (const ExceptionalRow& row : kExceptionalRows)
    if (row.itemName == name) return &row;
  return nullptr;
}

// The granted lines as the panel shows them: joined by line breaks, none after the last.
std::string ExceptionalLinesText(const ExceptionalRow& row);

// Where the picture of part `part` is: "Image/ExceptionalPart/<part name>" (tools/make_item_pictures
// draws them); empty for a part outside the table.
std::string ExceptionalPartSpritePath(int part);

}  // namespace temset

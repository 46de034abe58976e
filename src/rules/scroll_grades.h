#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "model/enums.h"
#include "rules/scroll_gain.h"

// The graded stat scrolls (grades 1 to 4): what each option gives by item class and level band. The same
// rows give the options offered, the preview lines and the gains applied.
namespace temset {

// How the scroll catalogue sorts items by kind.
enum class ScrollClass : std::uint8_t { Weapon, Gloves, Heart, Accessory, Armour };
// Weapon, Blade, Lapis; Gloves; Heart; the accessory kinds; every other kind.
ScrollClass ScrollClassOf(ItemType type);

inline constexpr int kGradeCount = 4;
inline constexpr std::size_t kMaxGradedOptions = 6;
// The last band of a class reaches every level.
inline constexpr int kEveryLevel = INT_MAX;

// One level band of one class: the gain of option 0, 1, … for items up to `upToLevel`.
struct GradedRow {
  ScrollClass scrollClass;
  int upToLevel;
  std::size_t count;  // options offered
  std::array<ScrollGain, kMaxGradedOptions> gains;
};

constexpr GradedRow Band(ScrollClass c, int upToLevel, std::initializer_list<ScrollGain> gains) {
  GradedRow row{c, upToLevel, gains.size(), {}};
  std::size_t k = 0;
  for (const ScrollGain& g : gains) row.gains[k++] = g;
  return row;
}

// The band of grade `grade` (1 to 4) for the class and level; nullptr where the grade takes no such item.
const GradedRow* GradedRowOf(int grade, ScrollClass scrollClass, int level);

// The labels of the options the class is offered, of which a row offers the first `count`.
std::span<const std::string_view> GradedOptionLabels(ScrollClass scrollClass);

}  // namespace temset

#pragma once

#include <string>
#include <string_view>

#include "model/enums.h"

namespace temset {

// One option line of an item: potentials, soul, exceptional lines, fixed catalogue lines, set bonuses.
struct Potential {
  PotentialOption potentialOption = PotentialOption::None;
  int potentialValue = 0;
  PP percentOrPlus = PP::Percent;

  Potential() = default;
  Potential(PotentialOption _potentialOption, int _potentialValue, PP _percentOrPlus)
      : potentialOption(_potentialOption), potentialValue(_potentialValue), percentOrPlus(_percentOrPlus) {}
  // Reads a Korean line text such as "공격력 : +3%".
  explicit Potential(std::string_view str);

  std::string ToString() const;

  friend bool operator==(const Potential&, const Potential&) = default;
};

// The text of a sealed potential, read as an empty line.
inline constexpr std::string_view kSealedPotentialText = "잠재능력이 봉인되어 있습니다.";

}  // namespace temset

/*
 * Writes a combat-power figure in Korean number units, taking four digits at a time from the low
 * end and putting each group in front.
 */
#include "evaluation/convert_power.h"

#include <array>
#include <string_view>

namespace temset {

std::string convertPower(std::int64_t power) {
  if (power < 0) return "전투력 음수 오류!(추가 스탯 확인)";
  if (power == 0) return "0";
  static constexpr std::array<std::string_view, 6> kUnits{"", "만", "억", "조", "경", "해"};
  std::string text;
  for (std::size_t unit = 0; power > 0 && unit < kUnits.size(); ++unit) {
    const std::int64_t group = power % 10000;
    power /= 10000;
    // A zero group is dropped with its unit: 100000002 gives "1억2".
    if (group != 0) text.insert(0, std::to_string(group) + std::string(kUnits[unit]));
  }
  return text;
}

}  // namespace temset

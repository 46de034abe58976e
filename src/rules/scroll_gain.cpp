/*
 * Applies a scroll's gain to an item and prints the same gain as preview lines, both by walking
 * the member pointers of the shared stat rows.
 */
#include "rules/scroll_gain.h"

#include "model/stat_bound.h"

namespace temset {
namespace {

// Must name each stat exactly once: GainLines walks it by the row count, so a repeated stat would
// print twice and push another out.
constexpr std::array<ScrollStat, 8> kAttackFirst{ScrollStat::ATK, ScrollStat::MAG,   ScrollStat::STR,
                                                 ScrollStat::DEX, ScrollStat::INT,   ScrollStat::LUK,
                                                 ScrollStat::MaxHP, ScrollStat::MaxMP};

}  // namespace

void AddScrollGain(Item& item, const ScrollGain& gain) {
  for (const ScrollStatRow& s : kScrollStats) item.*s.spell = BoundedSum(item.*s.spell, gain.*s.gain);
}

std::string GainLine(std::string_view label, int amount) {
  std::string line(label);
  line += " +";
  line += std::to_string(amount);
  return line;
}

std::vector<std::string> GainLines(const ScrollGain& gain, LineOrder order) {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < kScrollStats.size(); ++k) {
    const ScrollStatRow& s = order == LineOrder::StatsFirst ? kScrollStats[k] : RowOf(kAttackFirst[k]);
    // A gain with no fields set yields an empty list.
    if (gain.*s.gain != 0) lines.push_back(GainLine(s.label, gain.*s.gain));
  }
  return lines;
}

}  // namespace temset

/*
 * Picks the level band of an item and reads single entries of its star-force rows. The header's
 * tables are checked at compile time, so a row of the wrong length or a falling value stops the
 * build. The lookups lean on those checks: the band search needs the levels in descending order.
 */
#include "rules/star_force_tables.h"

#include <algorithm>
#include <cstddef>

namespace temset {
namespace {

// A cumulative table never loses gain from one star to the next.
constexpr bool NeverDecreases(std::span<const int> table) {
  return std::is_sorted(table.begin(), table.end());
}

constexpr bool BandsAreWellFormed() {
  for (std::size_t i = 0; i < kStarForceBands.size(); ++i) {
    const auto& b = kStarForceBands[i];
    if (b.stat.empty() || b.stat.size() != b.attack.size() || b.stat.size() != b.weapon.size()) return false;
    if (!NeverDecreases(b.stat) || !NeverDecreases(b.attack) || !NeverDecreases(b.weapon)) return false;
    // The size is tested first, so entry 15 exists and the 16-entry comparison stays inside the
    // row.
    if (b.stat.size() <= 15 || b.stat[15] != kStarForceStatAt15) return false;
    if (!std::equal(b.stat.begin(), b.stat.begin() + 16, SF250S.begin())) return false;
    if (b.attack[15] != 0 || b.weapon[15] != 0) return false;
    if (i > 0 && kStarForceBands[i - 1].minLevel <= b.minLevel) return false;
  }
  return true;
}

static_assert(BandsAreWellFormed());
static_assert(NeverDecreases(SFGloveBonus) && NeverDecreases(SFHPMPBonus));
static_assert(NeverDecreases(Superior150S) && NeverDecreases(Superior150));

}  // namespace

const StarForceBandTables& StarForceBandOf(int reqLev) {
  // The first match wins: level 198 misses 248 and stops at band 200.
  for (const auto& band : kStarForceBands)
    if (reqLev >= band.minLevel) return band;
  return kStarForceBands.back();
}

int ClampStarsToTable(std::span<const int> table, int stars) {
  if (table.empty() || stars < 0) return 0;
  // A row of 21 entries ends at 20, so 25 stars read entry 20.
  const auto last = static_cast<int>(table.size()) - 1;
  return std::min(stars, last);
}

int StarForceEntry(std::span<const int> table, int stars) {
  if (table.empty()) return 0;
  return table[static_cast<std::size_t>(ClampStarsToTable(table, stars))];
}

}  // namespace temset

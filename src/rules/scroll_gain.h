#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "model/item.h"

namespace temset {

// What one scroll adds to an item's scroll layer. The fields are in the order the gain tables name them
// (attack first), so that a row reads as it is written: {.ATK = 5, .STR = 2}.
struct ScrollGain {
  int ATK = 0, MAG = 0, STR = 0, DEX = 0, INT = 0, LUK = 0, MaxHP = 0, MaxMP = 0;
  friend constexpr bool operator==(const ScrollGain&, const ScrollGain&) = default;
};

// "all n": n to each of STR, DEX, INT and LUK (not the all-stats percentage), with an HP gain beside.
constexpr ScrollGain AllStats(int n, int maxHP = 0) {
  return {.STR = n, .DEX = n, .INT = n, .LUK = n, .MaxHP = maxHP};
}

// The eight stats a scroll writes, in the order of the chaos scroll's choosers.
enum class ScrollStat : std::uint8_t { STR, DEX, INT, LUK, MaxHP, MaxMP, ATK, MAG };

struct ScrollStatRow {
  ScrollStat stat;
  std::string_view label;  // of a preview line
  PotentialOption option;  // whose member name the weapon rows of the graded scrolls show
  int ScrollGain::*gain;
  int Item::*spell;
  int Item::*basic;
  int (Item::*three)() const;  // basic + bonus + scroll
  int (Item::*two)() const;    // basic + scroll
};

inline constexpr std::array<ScrollStatRow, 8> kScrollStats{{
    {ScrollStat::STR, "STR", PotentialOption::STR, &ScrollGain::STR, &Item::spellSTR, &Item::basicSTR, &Item::Get3STR,
     &Item::Get2STR},
    {ScrollStat::DEX, "DEX", PotentialOption::DEX, &ScrollGain::DEX, &Item::spellDEX, &Item::basicDEX, &Item::Get3DEX,
     &Item::Get2DEX},
    {ScrollStat::INT, "INT", PotentialOption::INT, &ScrollGain::INT, &Item::spellINT, &Item::basicINT, &Item::Get3INT,
     &Item::Get2INT},
    {ScrollStat::LUK, "LUK", PotentialOption::LUK, &ScrollGain::LUK, &Item::spellLUK, &Item::basicLUK, &Item::Get3LUK,
     &Item::Get2LUK},
    {ScrollStat::MaxHP, "최대 HP", PotentialOption::MaxHP, &ScrollGain::MaxHP, &Item::spellMaxHP, &Item::basicMaxHP,
     &Item::Get3MaxHP, &Item::Get2MaxHP},
    {ScrollStat::MaxMP, "최대 MP", PotentialOption::MaxMP, &ScrollGain::MaxMP, &Item::spellMaxMP, &Item::basicMaxMP,
     &Item::Get3MaxMP, &Item::Get2MaxMP},
    {ScrollStat::ATK, "공격력", PotentialOption::ATK, &ScrollGain::ATK, &Item::spellATK, &Item::basicATK,
     &Item::Get3ATK, &Item::Get2ATK},
    {ScrollStat::MAG, "마력", PotentialOption::MAG, &ScrollGain::MAG, &Item::spellMAG, &Item::basicMAG,
     &Item::Get3MAG, &Item::Get2MAG},
}};

constexpr bool ScrollStatsInOrder() {
  for (std::size_t k = 0; k < kScrollStats.size(); ++k)
    if (static_cast<std::size_t>(kScrollStats[k].stat) != k) return false;
  return true;
}
static_assert(ScrollStatsInOrder());

constexpr const ScrollStatRow& RowOf(ScrollStat stat) { return kScrollStats[static_cast<std::size_t>(stat)]; }

// A gain of one stat alone.
constexpr ScrollGain OneStat(ScrollStat stat, int amount) {
  ScrollGain gain;
  gain.*RowOf(stat).gain = amount;
  return gain;
}

// Adds the gain to the scroll layer, each field kept within the stat bound.
void AddScrollGain(Item& item, const ScrollGain& gain);

// "STR +3", "최대 HP +150", "공격력 +9": a label, a space, a plus sign and the amount.
std::string GainLine(std::string_view label, int amount);

// The order of a gain's preview lines: the stats in chooser order (STR … magic attack), or attack and
// magic attack before the stats.
enum class LineOrder : std::uint8_t { StatsFirst, AttackFirst };
// One line per stat the gain adds to.
std::vector<std::string> GainLines(const ScrollGain& gain, LineOrder order);

}  // namespace temset

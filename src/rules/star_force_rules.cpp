/*
 * Answers the questions star force asks about an item: which kinds count as weapons or
 * accessories, which stats a class group favours, whether attack, magic attack, HP and MP are
 * written, and how much a weapon's attack grows. The answers come from constant tables and the
 * item's own fields, and nothing is modified. SetStarForceStats combines most of them when it
 * writes the gains.
 */
#include "rules/star_force_rules.h"

#include <algorithm>
#include <cstdint>

#include "model/stat_bound.h"

namespace temset {
namespace {

constexpr std::array kWeaponKinds{ItemType::Weapon, ItemType::Blade, ItemType::Lapis};

// ScrollClassOf reads this list too, so adding a kind here can also move it from the armour to the
// accessory rows of the graded scrolls.
constexpr std::array kAccessoryKinds{ItemType::Ring, ItemType::Pendant, ItemType::Belt,
                                     ItemType::Face, ItemType::Eye,     ItemType::Earring};

struct HPMPRow {
  ItemType type;
  StarForceHPMP gets;
};

// Sorted by kind. Shoes, Face, Eye, Earring, Gloves and Heart are absent on purpose: no star-force HP.
constexpr std::array<HPMPRow, 12> kHPMPRows{{
    {ItemType::Ring, StarForceHPMP::HP},
    {ItemType::Pendant, StarForceHPMP::HP},
    {ItemType::Weapon, StarForceHPMP::HPAndMP},
    {ItemType::Belt, StarForceHPMP::HP},
    {ItemType::Helmet, StarForceHPMP::HP},
    {ItemType::Shirt, StarForceHPMP::HP},
    {ItemType::Pants, StarForceHPMP::HP},
    {ItemType::Shoulder, StarForceHPMP::HP},
    {ItemType::SubWeapon, StarForceHPMP::HP},
    {ItemType::Cape, StarForceHPMP::HP},
    {ItemType::Blade, StarForceHPMP::HPAndMP},
    {ItemType::Lapis, StarForceHPMP::HPAndMP},
}};
// The search in StarForceHPMPOf is linear and would work in any order; this only holds the table
// to its stated sorting.
static_assert(std::is_sorted(kHPMPRows.begin(), kHPMPRows.end(),
                             [](const HPMPRow& a, const HPMPRow& b) { return a.type < b.type; }));

struct GroupRow {
  CharacterClassGroup group;
  MainStatFlags full;  // STR, DEX, INT, LUK
};

// Indexed by the group's value.
constexpr std::array<GroupRow, 8> kGroupRows{{
    {CharacterClassGroup::NULL_, {true, true, true, true}},
    {CharacterClassGroup::Warrior, {true, true, false, false}},
    {CharacterClassGroup::Magician, {false, false, true, true}},
    {CharacterClassGroup::Bowman, {true, true, false, false}},
    {CharacterClassGroup::Thief, {false, true, false, true}},
    {CharacterClassGroup::Pirate, {true, true, false, false}},
    {CharacterClassGroup::Hybrid, {true, true, false, true}},  // Xenon lives on STR, DEX and LUK
    {CharacterClassGroup::Fail, {false, false, false, false}},
}};
// FullValueStats picks a row by index and does not look at its group, so a misplaced row would
// silently favour the wrong stats. This stops the build instead.
static_assert([] {
  for (std::size_t i = 0; i < kGroupRows.size(); ++i)
    if (static_cast<std::size_t>(kGroupRows[i].group) != i) return false;
  return true;
}());

template <std::size_t N>
bool Contains(const std::array<ItemType, N>& kinds, ItemType type) {
  return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

}  // namespace

bool IsStarForceWeaponKind(ItemType type) { return Contains(kWeaponKinds, type); }

bool CheckAccessory(ItemType type) { return Contains(kAccessoryKinds, type); }

StarForceHPMP StarForceHPMPOf(ItemType type) {
  const auto row =
      std::find_if(kHPMPRows.begin(), kHPMPRows.end(), [type](const HPMPRow& r) { return r.type == type; });
  // A kind with no row gets None, on which SetStarForceStats leaves the stored HP and MP untouched
  // rather than setting them to 0.
  return row == kHPMPRows.end() ? StarForceHPMP::None : row->gets;
}

MainStatFlags FullValueStats(CharacterClassGroup group) {
  const auto index = static_cast<std::size_t>(group);
  // A negative group value turns into a huge index in the cast, so this one comparison covers both
  // ends. The fallback has all four flags false.
  return index < kGroupRows.size() ? kGroupRows[index].full : MainStatFlags{};
}

// Basic and scroll values are tested separately, not summed: basic 5 with scroll -5 still counts
// as having the stat. Other layers, such as the bonus, are not looked at.
MainStatFlags OwnMainStats(const Item& item) {
  return {item.basicSTR > 0 || item.spellSTR > 0, item.basicDEX > 0 || item.spellDEX > 0,
          item.basicINT > 0 || item.spellINT > 0, item.basicLUK > 0 || item.spellLUK > 0};
}

// Only a Magician item can lose attack, and only if it is no accessory and has no positive basic
// or scroll attack.
bool KeepsStarForceATK(const Item& item, bool accessory) {
  if (item.reqClassGroup != CharacterClassGroup::Magician) return true;
  return accessory || item.basicATK > 0 || item.spellATK > 0;
}

// Stricter than the attack rule: outside the Magician and NULL_ groups, an item needs magic attack
// of its own or must be an accessory.
bool KeepsStarForceMAG(const Item& item, bool accessory) {
  if (item.reqClassGroup == CharacterClassGroup::Magician || item.reqClassGroup == CharacterClassGroup::NULL_)
    return true;
  return accessory || item.basicMAG > 0 || item.spellMAG > 0;
}

// Returns the growth alone, without the base. With basic 100, scroll 0 and 2 steps, the first adds
// 100 / 50 + 1 = 3 and the second 103 / 50 + 1 = 3, giving 6. A base of 0 still grows by 1 a step.
int WeaponAttackGrowth(int basic, int spell, int steps) {
  const int count = std::clamp(steps, 0, 15);
  const std::int64_t base = std::int64_t{basic} + spell;
  // |base| < 2^32 and 15 steps of about 2 % each stay far inside 64 bits.
  std::int64_t growth = 0;
  // The division truncates at each step, so the loop cannot be replaced by one percentage of the
  // base.
  for (int i = 0; i < count; ++i) growth += (base + growth) / 50 + 1;
  return ClampToStatBound(growth);
}

}  // namespace temset

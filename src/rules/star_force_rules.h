#pragma once

#include <array>

#include "model/enums.h"
#include "model/item.h"

namespace temset {

// Weapon, Blade and Lapis: star force adds the weapon table and the attack growth to them.
bool IsStarForceWeaponKind(ItemType type);

// Ring, Pendant, Belt, Face, Eye and Earring. An accessory keeps attack and magic attack from
// star force even when it has none of its own.
bool CheckAccessory(ItemType type);

// Which of max HP and max MP star force writes for an item kind; the others keep their value.
enum class StarForceHPMP { None, HP, HPAndMP };
StarForceHPMP StarForceHPMPOf(ItemType type);

// One flag per main stat, in the order STR, DEX, INT, LUK.
using MainStatFlags = std::array<bool, 4>;

// The stats a class group gets the whole stat gain in; the others get only the share above 15 stars.
// A group value outside the enumeration favours none, as Fail does.
MainStatFlags FullValueStats(CharacterClassGroup group);

// The stats the item has of its own, from its basic or scroll value.
MainStatFlags OwnMainStats(const Item& item);

// Whether star-force attack and magic attack are written or set to 0 for the item.
bool KeepsStarForceATK(const Item& item, bool accessory);
bool KeepsStarForceMAG(const Item& item, bool accessory);

// The weapon attack growth after `steps` stars (at most 15 count) from the item's basic and
// scroll value: each star adds a fiftieth of the running total plus 1. Computed exactly in 64 bits
// for any ints, then clamped into the stat bound like every stored value.
int WeaponAttackGrowth(int basic, int spell, int steps);

}  // namespace temset

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/item.h"

// The value rules of bonus stats (the additional layer): what each kind and grade adds to an item,
// the weapon attack bonus that combat power also uses, and the option texts of the value choosers.
namespace temset {

// Kinds are the option numbers of a kind chooser; 0 is "none".
inline constexpr int kAdditionalKindCount = 18;
inline constexpr int kAdditionalKindATK = 13;
inline constexpr int kAdditionalKindMAG = 14;
inline constexpr int kAdditionalKindBossATK = 16;
inline constexpr int kAdditionalKindDamage = 17;
// Every kind is offered in this many grades.
inline constexpr int kAdditionalGradeCount = 5;

// Weapon and Lapis (the second weapon of Zero): the items whose attack bonus follows their base attack
// and that may carry boss damage and damage.
bool IsAdditionalWeapon(ItemType type);

// Boss damage and damage are for weapons only.
bool IsWeaponOnlyAdditional(int kind);

// The grade that option `option` (0..4) of a value chooser stands for: 3..7, or 1..5 for an item
// with isNormalAdditional.
int AdditionalGrade(const Item& item, int option);

// The attack bonus of an ordinary weapon of required level `reqLev` and base attack `basic` at `grade`,
// with the game's single-precision 1.1. A negative level or base attack counts as 0 (the lowest either
// can truly be); the result is clamped into the stat bound.
int WeaponATKAdditional(int reqLev, int basic, int grade);

// Attack (or magic attack) bonus values by grade, lowest grade first; empty when the item has none
// (a Zero weapon of a level without a table). A non-weapon gets its grades themselves.
std::vector<int> GetATKMAGAdditional_Num(const Item& item);

// The value that option `option` of the value chooser of `kind` stands for on `item`; nothing for kind
// 0, a kind or option outside the tables, or an attack kind on a weapon without values.
std::optional<int> AdditionalValue(const Item& item, int kind, int option);

// Adds `value` to the field or fields of `kind` (both stats for a two-stat kind); the sum is clamped
// into the stat bound.
void AddAdditional(Item& item, int kind, int value);

// The option texts of the value chooser of `kind`, one per grade in rising order; none for kind 0 or
// a kind outside 1..17.
std::vector<std::string> AdditionalOptionTexts(const Item& item, int kind);
std::vector<std::string> GetATKAdditional(const Item& curItem);
std::vector<std::string> GetMAGAdditional(const Item& curItem);

}  // namespace temset

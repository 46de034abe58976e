/*
 * Builds equipment items and works on their stats, which are kept in separate layers (basic,
 * additional, scroll, star force) so that one can be reset without disturbing the others. The
 * catalogue constructor fills the basic layer and the per-kind flags, the reset methods clear one
 * layer each, and the getters add layers up on every call, so no stored total can go stale.
 */
#include "model/item.h"

#include <utility>

namespace temset {
namespace {

struct KindFlags {
  bool additional;
  bool starForce;
  bool potentials;
};

// Only kinds that lack something are listed; a kind added to the enumeration gets all three flags
// unless it is given a case here.
KindFlags FlagsOfKind(ItemType type) {
  switch (type) {
    case ItemType::Ring:
    case ItemType::Shoulder:
    case ItemType::Heart:
    case ItemType::Blade:
    case ItemType::Shield:
      return {false, true, true};
    case ItemType::Pocket:
      return {true, false, false};
    case ItemType::Android:
    case ItemType::Badge:
    case ItemType::Medal:
      return {false, false, false};
    case ItemType::Emblem:
    case ItemType::SubWeapon:
      return {false, false, true};
    default:
      return {true, true, true};
  }
}

}  // namespace

Item::Item() = default;

Item::Item(ItemType _type, std::string _name) : type(_type), name(std::move(_name)) {}

Item::Item(ItemType _type, std::string _name, int _reqLev, int _basicSTR, int _basicDEX, int _basicINT,
           int _basicLUK, int _basicMaxHP, int _basicATK, int _basicMAG, int _basicBossATK, int _basicIgnoreDF,
           int _basicAllStats, int _basicDamage, int _totalUpgrade, int _totalScissors)
    : Item(_type, std::move(_name)) {
  // The two-argument constructor leaves these flags at their default of true whatever the kind;
  // here they follow it, so a Pocket keeps additional options but loses star force and both
  // potentials.
  const KindFlags flags = FlagsOfKind(_type);
  isAdditionalOption = flags.additional;
  isStarForce = flags.starForce;
  upPotentialPossible = flags.potentials;
  downPotentialPossible = flags.potentials;

  reqLev = _reqLev;
  basicSTR = _basicSTR;
  basicDEX = _basicDEX;
  basicINT = _basicINT;
  basicLUK = _basicLUK;
  basicMaxHP = _basicMaxHP;
  basicATK = _basicATK;
  basicMAG = _basicMAG;
  basicBossATK = _basicBossATK;
  basicIgnoreDF = _basicIgnoreDF;
  basicAllStats = _basicAllStats;
  basicDamage = _basicDamage;
  totalUpgrade = _totalUpgrade;
  // Starting with every slot unused makes GetCompletedUpgrade give 0.
  remainingUpgrade = _totalUpgrade;
  totalScissors = _totalScissors;
  remainingScissors = _totalScissors;
}

// The setter writes the stored part alone: with 10 stored and 5 amazing this reads 15, and writing
// that 15 back would make it read 20.
int Item::starforceSTR() const { return _starforceSTR + amazingSTR; }
int Item::starforceDEX() const { return _starforceDEX + amazingDEX; }
int Item::starforceINT() const { return _starforceINT + amazingINT; }
int Item::starforceLUK() const { return _starforceLUK + amazingLUK; }
int Item::starforceMaxHP() const { return _starforceMaxHP + amazingMaxHP; }
int Item::starforceATK() const { return _starforceATK + amazingATK; }
int Item::starforceMAG() const { return _starforceMAG + amazingMAG; }

void Item::SetAdditionalToZero() {
  additionalSTR = additionalDEX = additionalINT = additionalLUK = 0;
  additionalMaxHP = additionalMaxMP = additionalATK = additionalMAG = 0;
  additionalBossATK = additionalIgnoreDF = additionalAllStats = additionalDamage = 0;
}

void Item::SetSpellToZero() {
  spellMaxHP = spellMaxMP = spellATK = spellMAG = 0;
  spellBossATK = spellIgnoreDF = spellAllStats = spellDamage = 0;
  // Growth is held inside the scroll value, so it is put back instead of cleared: spellSTR 12 with
  // growthSTR 5 becomes 5.
  spellSTR = growthSTR;
  spellDEX = growthDEX;
  spellINT = growthINT;
  spellLUK = growthLUK;
  isYggdrasil = false;
  remainingUpgrade = totalUpgrade;
}

int Item::GetCompletedUpgrade() const {
  // With 8 slots and 3 remaining this gives 5; an item without slots has nothing to subtract from
  // and uses its own counter.
  if (totalUpgrade != 0) return totalUpgrade - remainingUpgrade;
  return completedUpgrade;
}

void Item::SetCompletedUpgrade(int _completedUpgrade) {
  // Has no effect on an item with slots, whose count follows from remainingUpgrade, so
  // totalUpgrade must be set first.
  if (totalUpgrade == 0) completedUpgrade = _completedUpgrade;
}

// Star force is left out of these sums, and growth needs no term because spellSTR already holds
// it.
int Item::Get3STR() const { return basicSTR + additionalSTR + spellSTR; }
int Item::Get3DEX() const { return basicDEX + additionalDEX + spellDEX; }
int Item::Get3INT() const { return basicINT + additionalINT + spellINT; }
int Item::Get3LUK() const { return basicLUK + additionalLUK + spellLUK; }
int Item::Get3MaxHP() const { return basicMaxHP + additionalMaxHP + spellMaxHP; }
int Item::Get3MaxMP() const { return basicMaxMP + additionalMaxMP + spellMaxMP; }
int Item::Get3ATK() const { return basicATK + additionalATK + spellATK; }
int Item::Get3MAG() const { return basicMAG + additionalMAG + spellMAG; }
// The same sums without the additional layer: basic 10, additional 4 and scroll 3 give 13 here and
// 17 from Get3STR.
int Item::Get2STR() const { return basicSTR + spellSTR; }
int Item::Get2DEX() const { return basicDEX + spellDEX; }
int Item::Get2INT() const { return basicINT + spellINT; }
int Item::Get2LUK() const { return basicLUK + spellLUK; }
int Item::Get2MaxHP() const { return basicMaxHP + spellMaxHP; }
int Item::Get2MaxMP() const { return basicMaxMP + spellMaxMP; }
int Item::Get2ATK() const { return basicATK + spellATK; }
int Item::Get2MAG() const { return basicMAG + spellMAG; }

}  // namespace temset

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/potential.h"
#include "model/stat_bound.h"

namespace temset {

// One piece of equipment: a catalogue entry, or an item owned by an item setting.
// Fields in the order of the stored file's members. Every int it stores lies within kStatBound.
class Item {
 public:
  Item();
  Item(ItemType _type, std::string _name);
  // The catalogue constructor: per-kind flags, then the given columns.
  Item(ItemType _type, std::string _name, int _reqLev, int _basicSTR, int _basicDEX, int _basicINT, int _basicLUK,
       int _basicMaxHP, int _basicATK, int _basicMAG, int _basicBossATK, int _basicIgnoreDF, int _basicAllStats,
       int _basicDamage, int _totalUpgrade, int _totalScissors);

  ItemType type = ItemType::NULL_;
  std::string name;
  int reqLev = 0;
  CharacterClassGroup reqClassGroup = CharacterClassGroup::NULL_;
  CharacterClass reqClass = CharacterClass::NULL_;

  int basicSTR = 0, additionalSTR = 0, amazingSTR = 0;
  int basicDEX = 0, additionalDEX = 0, amazingDEX = 0;
  int basicINT = 0, additionalINT = 0, amazingINT = 0;
  int basicLUK = 0, additionalLUK = 0, amazingLUK = 0;
  int basicMaxHP = 0, additionalMaxHP = 0, spellMaxHP = 0, amazingMaxHP = 0;
  int basicMaxMP = 0, additionalMaxMP = 0, spellMaxMP = 0, starforceMaxMP = 0;
  int basicMaxHP_Per = 0;
  int basicMaxMP_Per = 0;
  int basicATK = 0, additionalATK = 0, spellATK = 0, amazingATK = 0;
  int basicMAG = 0, additionalMAG = 0, spellMAG = 0, amazingMAG = 0;
  int basicBossATK = 0, additionalBossATK = 0, spellBossATK = 0, starforceBossATK = 0;
  int basicIgnoreDF = 0, additionalIgnoreDF = 0, spellIgnoreDF = 0, starforceIgnoreDF = 0;
  int basicAllStats = 0, additionalAllStats = 0, spellAllStats = 0, starforceAllStats = 0;
  int basicDamage = 0, additionalDamage = 0, spellDamage = 0, starforceDamage = 0;
  int maxDF = 0;
  int arc = 0;
  int basicCriPro = 0;
  int basicCriDamage = 0;
  // The scroll layer of the four main stats also carries the growth values.
  int spellSTR = 0, spellDEX = 0, spellINT = 0, spellLUK = 0;
  int _starforceSTR = 0, _starforceDEX = 0, _starforceINT = 0, _starforceLUK = 0, _starforceMaxHP = 0,
      _starforceATK = 0, _starforceMAG = 0;
  int growthSTR = 0, growthDEX = 0, growthINT = 0, growthLUK = 0;
  int remainingUpgrade = 0;
  int totalUpgrade = 0;

 private:
  int completedUpgrade = 0;  // only for items without upgrade slots; never stored

 public:
  int remainingScissors = 0;
  int totalScissors = 0;
  OptionGrade upPotentialGrade = OptionGrade::None;
  OptionGrade downPotentialGrade = OptionGrade::None;
  bool upPotentialPossible = true;
  bool downPotentialPossible = true;
  // An absent line becomes a default line when the setting is saved.
  std::array<std::optional<Potential>, 3> upPotential{};
  std::array<std::optional<Potential>, 3> downPotential{};
  std::array<int, 3> upPotentialN{};
  std::array<int, 3> downPotentialN{};
  std::string soul;
  std::optional<Potential> soulOption;
  std::vector<Potential> exceptionalOption;
  SetName setName = SetName::NULL_;
  bool isAdditionalOption = true;
  bool isBasicGrowth = false;
  bool isYggdrasil = false;
  bool isStarForce = true;
  bool isAmazing = false;
  bool isNormalAdditional = false;
  bool isSuperior = false;
  bool isLucky = false;
  bool isGenesis = false;
  int starforce = 0;
  WeaponType weaponType = WeaponType::None;

  // Star-force properties: read the stored star-force part plus the amazing part; write the stored part.
  int starforceSTR() const;
  int starforceDEX() const;
  int starforceINT() const;
  int starforceLUK() const;
  int starforceMaxHP() const;
  int starforceATK() const;
  int starforceMAG() const;
  void starforceSTR(int value) { _starforceSTR = value; }
  void starforceDEX(int value) { _starforceDEX = value; }
  void starforceINT(int value) { _starforceINT = value; }
  void starforceLUK(int value) { _starforceLUK = value; }
  void starforceMaxHP(int value) { _starforceMaxHP = value; }
  void starforceATK(int value) { _starforceATK = value; }
  void starforceMAG(int value) { _starforceMAG = value; }

  // Owns all its lines, arrays and lists; enhancing the copy never touches the source.
  Item DeepCopy() const { return *this; }

  void SetAdditionalToZero();
  void SetSpellToZero();
  int GetCompletedUpgrade() const;
  void SetCompletedUpgrade(int _completedUpgrade);

  // Layer sums, exact in int: every stored value lies within kStatBound (model/stat_bound.h).
  int Get3STR() const;
  int Get3DEX() const;
  int Get3INT() const;
  int Get3LUK() const;
  int Get3MaxHP() const;
  int Get3MaxMP() const;
  int Get3ATK() const;
  int Get3MAG() const;
  int Get2STR() const;
  int Get2DEX() const;
  int Get2INT() const;
  int Get2LUK() const;
  int Get2MaxHP() const;
  int Get2MaxMP() const;
  int Get2ATK() const;
  int Get2MAG() const;

  bool IsEmpty() const { return type == ItemType::NULL_; }
  // Every field, the unsaved completed upgrades too: an undo step keeps only the items a change touched.
  bool operator==(const Item&) const = default;
};

}  // namespace temset

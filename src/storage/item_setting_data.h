#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/item.h"

namespace temset {

// The character's level and extra stats. stats: 0 STR, 1 STR after %, 2 DEX, 3 DEX after %, 4 INT,
// 5 INT after %, 6 LUK, 7 LUK after %, 8 max HP, 9 max HP after %, 10 max HP %, 11 ATK, 12 MAG,
// 13 and 14 damage %.
struct PlusStat {
  bool isReboot = false;
  int Level = 260;
  std::array<int, 15> stats{};
  float criDamage = 0;
};

inline constexpr std::size_t kSlotCount = 25;

// One named item setting: 25 equipment slots (an empty slot holds a default Item), inventory, extra stats.
struct ItemSettingData {
  ItemSettingData() = default;
  ItemSettingData(std::string _name, CharacterClassGroup _charaacterClassGroup, CharacterClass _charaacterClass)
      : settingName(std::move(_name)),
        charaacterClassGroup(_charaacterClassGroup),
        charaacterClass(_charaacterClass) {}

  std::string settingName;
  CharacterClassGroup charaacterClassGroup = CharacterClassGroup::NULL_;
  CharacterClass charaacterClass = CharacterClass::NULL_;
  std::array<Item, kSlotCount> items{};
  std::vector<Item> Inventory;
  PlusStat plusStat;
};

// Turns every absent line and soul option into a default line, as a save does before it writes.
void CompleteForSave(ItemSettingData& data);

}  // namespace temset

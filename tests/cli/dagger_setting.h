#pragma once

#include <string>

#include "platform/files.h"
#include "storage/setting_json.h"
#include "support/temp_folder.h"

namespace temset::testing {

inline constexpr int kDaggerSlot = 7;

// A level-200 hero with one level-150 dagger of attack 100 in slot 7 and a level-160 helmet in the inventory,
// saved as the app saves. Its combat power, worked out by hand: STR 4 + 200 x 5 + 14 = 1018, DEX 4,
// S = (4 x 1018 + 4) / 100 = 40.76; a dagger counts its attack as it is, A = 100;
// trunc(1.35 x 40.76 x 100) = trunc(5502.6) = 5502.
inline std::string SaveDaggerHero(const TempFolder& temp) {
  ItemSettingData d("단검", CharacterClassGroup::Warrior, CharacterClass::Hero);
  d.plusStat.Level = 200;
  Item dagger(ItemType::Weapon, "단검", 150, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, -1);
  dagger.weaponType = WeaponType::Dagger;
  dagger.reqClassGroup = CharacterClassGroup::Warrior;
  d.items[kDaggerSlot] = dagger;
  d.Inventory.push_back(Item(ItemType::Helmet, "투구", 160, 30, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 0));
  CompleteForSave(d);
  const std::string path = temp.File("단검.json");
  files::WriteAtomically(path, WriteSettingJson(d));
  return path;
}

}  // namespace temset::testing

#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/item.h"

namespace temset {

// The built-in catalogue: one list per equipment kind, built from the compiled-in data table.
// itemListList[k] is the list of ItemType k (k = Ring .. Heart); the secondary-weapon kinds live in
// subWeaponList. Holds pointers to its own lists, so it is neither copied nor moved.
class ItemDictionary {
 public:
  ItemDictionary();
  ItemDictionary(const ItemDictionary&) = delete;
  ItemDictionary& operator=(const ItemDictionary&) = delete;

  std::vector<Item> ringList, pocketList, pendantList, weaponList, beltList, helmetList, faceList, eyeList,
      shirtList, pantsList, shoesList, earringList, shoulderList, glovesList, androidList, emblemList, badgeList,
      medalList, subWeaponList, capeList, heartList;
  std::vector<std::vector<Item>*> itemListList;

  // Whether item `index` of list `list` is a stand-in: its row fills a count in the game's naming style
  // where no real item of its kind, level and class group is known. False for a position out of range.
  bool IsStandIn(std::size_t list, std::size_t index) const;

 private:
  std::array<std::vector<bool>, static_cast<std::size_t>(ItemType::Heart) + 1> standIns_;  // per list, per item
};

// The catalogue's data table as compiled into the program (one row per item, tab-separated).
std::string_view CatalogueTable();

// The list element a kind is browsed under: its own value, or SubWeapon for the secondary-weapon kinds;
// -1 for kinds without a list.
int ListIndexOfKind(ItemType type);

}  // namespace temset

#pragma once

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
};

// The catalogue's data table as compiled into the program (one row per item, tab-separated).
std::string_view CatalogueTable();

// The list element a kind is browsed under: its own value, or SubWeapon for the secondary-weapon kinds;
// -1 for kinds without a list.
int ListIndexOfKind(ItemType type);

}  // namespace temset

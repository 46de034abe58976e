#include "catalogue/item_dictionary.h"

#include <stdexcept>
#include <string>

#include "catalogue/catalogue_row.h"

namespace temset {

int ListIndexOfKind(ItemType type) {
  switch (type) {
    case ItemType::Blade:
    case ItemType::Lapis:
    case ItemType::Shield:
    case ItemType::SubWeapon2:
      return static_cast<int>(ItemType::SubWeapon);
    default: {
      const int k = static_cast<int>(type);
      // A kind outside 0 to Heart gives -1, which must be tested before any cast to size_t.
      return k >= 0 && k <= static_cast<int>(ItemType::Heart) ? k : -1;
    }
  }
}

// The pointers must follow the numeric order of ItemType, as ListIndexOfKind's result indexes them
// directly.
ItemDictionary::ItemDictionary()
    : itemListList{&ringList,    &pocketList,   &pendantList, &weaponList, &beltList,   &helmetList,
                   &faceList,    &eyeList,      &shirtList,   &pantsList,  &shoesList,  &earringList,
                   &shoulderList, &glovesList,  &androidList, &emblemList, &badgeList,  &medalList,
                   &subWeaponList, &capeList,   &heartList} {
  ForEachCatalogueRow(CatalogueTable(), [this](Item&& item, const CatalogueRowNotes& notes) {
    const int list = ListIndexOfKind(item.type);
    // The table is compiled in and checked by the tests; a row of a kind without a list is a build fault.
    if (list < 0) throw std::logic_error("catalogue row of a kind without a list: " + item.name);
    // The two pushes belong together: IsStandIn relies on equal positions in both lists.
    itemListList[static_cast<std::size_t>(list)]->push_back(std::move(item));
    standIns_[static_cast<std::size_t>(list)].push_back(notes.standIn);
  });
}

bool ItemDictionary::IsStandIn(std::size_t list, std::size_t index) const {
  return list < standIns_.size() && index < standIns_[list].size() && standIns_[list][index];
}

}  // namespace temset

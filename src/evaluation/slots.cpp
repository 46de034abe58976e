/*
 * Maps slot numbers to item kinds through one table, and item kinds back to a slot through a
 * switch plus arithmetic. The two directions are written separately, so a change of slot order
 * must be made in both.
 */
#include "evaluation/slots.h"

#include <array>

namespace temset {
namespace {

constexpr std::array<ItemType, 25> kSlotTypes{{
    ItemType::Ring,    ItemType::Ring,     ItemType::Ring,      ItemType::Ring,    ItemType::Pocket,
    ItemType::Pendant, ItemType::Pendant,  ItemType::Weapon,    ItemType::Belt,    ItemType::Helmet,
    ItemType::Face,    ItemType::Eye,      ItemType::Shirt,     ItemType::Pants,   ItemType::Shoes,
    ItemType::Earring, ItemType::Shoulder, ItemType::Gloves,    ItemType::Android, ItemType::Emblem,
    ItemType::Badge,   ItemType::Medal,    ItemType::SubWeapon, ItemType::Cape,    ItemType::Heart,
}};

}  // namespace

ItemType TypeFromIndex(int slot) {
  if (slot < 0 || slot >= static_cast<int>(kSlotTypes.size())) return ItemType::NULL_;
  return kSlotTypes[static_cast<std::size_t>(slot)];
}

int IndexFromType(ItemType type) {
  switch (type) {
    case ItemType::Ring:
      return 3;
    case ItemType::Pocket:
      return 4;
    case ItemType::Pendant:
      return 6;
    case ItemType::Weapon:
      return 7;
    // These kinds have values past the heart's, so the range test below would give them -1.
    case ItemType::Blade:
    case ItemType::Lapis:
    case ItemType::Shield:
    case ItemType::SubWeapon2:
      return 22;
    default:
      break;
  }
  // From the belt on, each kind up to the heart has exactly one slot, four places after its value.
  const int k = static_cast<int>(type);
  // Belt is 4 and gives slot 8, heart is 20 and gives 24; ShirtAndPants, 24, lies past the range
  // and gets -1.
  if (k >= static_cast<int>(ItemType::Belt) && k <= static_cast<int>(ItemType::Heart)) return k + 4;
  return -1;
}

}  // namespace temset

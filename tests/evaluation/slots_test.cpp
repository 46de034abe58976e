/*
 * Checks the two mappings between equipment slots and item kinds. TypeFromIndex gives the kind a
 * slot takes, and IndexFromType gives one slot for a kind. They are not exact inverses, because
 * several slots can take one kind and several kinds can share one slot.
 */
#include "evaluation/slots.h"

#include <gtest/gtest.h>

#include <climits>

#include "model/enum_names.h"

namespace temset {
namespace {

TEST(Slots, EverySlotTakesItsKindAndOtherNumbersTakeNothing) {
  // The position in the array is the slot number: rings fill 0 to 3 and pendants 5 and 6.
  const ItemType expected[25] = {
      ItemType::Ring,    ItemType::Ring,     ItemType::Ring,      ItemType::Ring,    ItemType::Pocket,
      ItemType::Pendant, ItemType::Pendant,  ItemType::Weapon,    ItemType::Belt,    ItemType::Helmet,
      ItemType::Face,    ItemType::Eye,      ItemType::Shirt,     ItemType::Pants,   ItemType::Shoes,
      ItemType::Earring, ItemType::Shoulder, ItemType::Gloves,    ItemType::Android, ItemType::Emblem,
      ItemType::Badge,   ItemType::Medal,    ItemType::SubWeapon, ItemType::Cape,    ItemType::Heart};
  for (int slot = 0; slot < 25; ++slot) EXPECT_EQ(TypeFromIndex(slot), expected[slot]) << "slot " << slot;
  for (const int slot : {-1, 25, 26, INT_MIN, INT_MAX}) EXPECT_EQ(TypeFromIndex(slot), ItemType::NULL_) << slot;
}

TEST(Slots, EveryKindGoesToASlotThatTakesIt) {
  struct Case {
    ItemType type;
    int slot;
  };
  // A kind with several slots gets its last one, 3 for rings and 6 for pendants. Five off-hand
  // kinds share slot 22, and a one-piece outfit or a value outside the enum gets -1.
  const Case cases[] = {
      {ItemType::Ring, 3},
      {ItemType::Pocket, 4},
      {ItemType::Pendant, 6},
      {ItemType::Weapon, 7},
      {ItemType::Belt, 8},
      {ItemType::Helmet, 9},
      {ItemType::Face, 10},
      {ItemType::Eye, 11},
      {ItemType::Shirt, 12},
      {ItemType::Pants, 13},
      {ItemType::Shoes, 14},
      {ItemType::Earring, 15},
      {ItemType::Shoulder, 16},
      {ItemType::Gloves, 17},
      {ItemType::Android, 18},
      {ItemType::Emblem, 19},
      {ItemType::Badge, 20},
      {ItemType::Medal, 21},
      {ItemType::SubWeapon, 22},
      {ItemType::Cape, 23},
      {ItemType::Heart, 24},
      {ItemType::Blade, 22},
      {ItemType::Lapis, 22},
      {ItemType::Shield, 22},
      {ItemType::SubWeapon2, 22},
      {ItemType::ShirtAndPants, -1},
      {ItemType::NULL_, -1},
      {static_cast<ItemType>(26), -1},
      {static_cast<ItemType>(-100), -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IndexFromType(c.type), c.slot) << ItemTypeName(c.type) << " (" << static_cast<int>(c.type) << ")";
    // The main kinds go back to a slot that takes them.
    if (c.slot >= 0 && static_cast<int>(c.type) <= static_cast<int>(ItemType::Heart)) {
      // Blade, Lapis, Shield and SubWeapon2 are left out here, since slot 22 answers SubWeapon for
      // them.
      EXPECT_EQ(TypeFromIndex(c.slot), c.type) << ItemTypeName(c.type);
    }
  }
}

}  // namespace
}  // namespace temset

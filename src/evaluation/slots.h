#pragma once

#include "model/enums.h"

// The 25 equipment slots of an item setting: which kind each slot takes, and where an item of a kind goes.
namespace temset {

// 0-3 rings, 4 pocket, 5-6 pendants, 7 weapon, 8 belt, ... 24 heart; any other number takes nothing (NULL_).
ItemType TypeFromIndex(int slot);

// The slot an item of `type` is equipped into: the last of their group for rings (3) and pendants (6), the
// sub-weapon slot (22) for every kind of secondary weapon; -1 for kinds that have no slot.
int IndexFromType(ItemType type);

}  // namespace temset

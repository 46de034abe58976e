#pragma once

#include "model/item.h"

namespace temset {

// Derives the star-force layer of an item from its star count, kind, level, class group,
// base and scroll stats and its amazing and superior flags, and writes it into the item's
// stored star-force fields (the amazing parts are left alone). Recomputed, never
// accumulated: running it twice gives the result of running it once.
//
// A star count outside a table (only a hand-edited file holds one) is read as the nearest
// end of that table, for the whole computation: below 0 as 0 stars, above the last entry
// as the last entry's star count.
void UpdateStarForceStats(Item& curItem);

// Writes one set of gains by the class-group rules. `stars` is the star count the gains were
// read at: from 16 stars on a stat that is not the group's own but that the item has gets
// the share above 15 stars. The accessory test is made on `curItem` itself.
void SetStarForceStats(Item& curItem, int stars, int _stats, int _A, int _M, int hpmp);
void SetStarForceStats(Item& curItem, int stars, int stats, int am, int hpmp);

}  // namespace temset

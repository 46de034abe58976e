#pragma once

#include "catalogue/item_dictionary.h"
#include "storage/item_setting_data.h"

namespace temset::bench {

// A warrior's finished equipment from the catalogue: a piece of a set in every slot that has one (boss
// accessories and three armour sets), three potential lines on both sides of every item.
ItemSettingData FourSetWarrior(const ItemDictionary& d);

}  // namespace temset::bench

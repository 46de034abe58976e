#pragma once

#include <cstddef>

#include "model/enums.h"
#include "platform/widgets.h"

namespace temset {

// What a browser entry stands for: the browsed kind, who may wear the item, and the empty slot the
// browser was opened from (-1 when browsing by kind). Fail marks an entry that stands for no item.
class ItemButtonCTR : public EntryBehaviour {
 public:
  ItemType itemType = ItemType::NULL_;
  CharacterClassGroup reqClassGroup = CharacterClassGroup::Fail;
  CharacterClass reqClass = CharacterClass::NULL_;
  int cell = -1;
};

// A browser entry: labels 0 name and 1 level, image 0 the icon.
inline constexpr EntryTemplate kItemButtonPrefab{2, 1};

// The ItemButtonCTR of a browser entry, or null when the entry carries none.
ItemButtonCTR* ItemButtonOf(Entry& entry);

// Adds `count` hidden browser entries that stand for no item; the browser fills and shows them.
void MakeBrowserEntries(Container& tr, std::size_t count);

}  // namespace temset

#pragma once

#include <cstddef>

#include "model/enums.h"
#include "platform/widgets.h"

namespace temset {

// What a browser entry stands for: the browsed kind, who may wear the item, and the empty slot the
// browser was opened from (-1 when browsing by kind). Fail marks an entry that stands for no item.
// The list is drawn in its own order, so each entry names its item's place in the catalogue list.
class ItemButtonCTR : public EntryBehaviour {
 public:
  ItemType itemType = ItemType::NULL_;
  CharacterClassGroup reqClassGroup = CharacterClassGroup::Fail;
  CharacterClass reqClass = CharacterClass::NULL_;
  int cell = -1;
  std::size_t index = 0;  // in the browsed kind's catalogue list
};

// How the browser orders its list: by required level then name, or by what each item would do to the
// combat power in the slot it was opened from (best first).
enum class BrowserOrder { LevelThenName, PowerChange };

// A browser entry: labels 0 name, 1 level, 2 set, 3 the combat-power change; image 0 the icon.
inline constexpr EntryTemplate kItemButtonPrefab{4, 1};

// The ItemButtonCTR of a browser entry, or null when the entry carries none.
ItemButtonCTR* ItemButtonOf(Entry& entry);

// Adds `count` hidden browser entries that stand for no item; the browser fills and shows them.
void MakeBrowserEntries(Container& tr, std::size_t count);

}  // namespace temset

/*
 * Links browser entries to their data: each new entry owns an ItemButtonCTR as its behaviour,
 * which the checked downcast finds again later.
 */
#include "evaluation/item_button_ctr.h"

#include <memory>

namespace temset {

ItemButtonCTR* ItemButtonOf(Entry& entry) { return dynamic_cast<ItemButtonCTR*>(entry.behaviour.get()); }

void MakeBrowserEntries(Container& tr, std::size_t count) {
  Container::Batch batch(tr);
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = tr.Instantiate(kItemButtonPrefab);
    entry.behaviour = std::make_unique<ItemButtonCTR>();
    entry.SetActive(false);
  }
}

}  // namespace temset

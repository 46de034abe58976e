#pragma once

#include "model/item.h"

namespace temset {

// What the enhancement panels need of the item detail panel (ItemInfo implements it).
class ItemInfoBase {
 public:
  virtual ~ItemInfoBase() = default;
  // The item being edited, looked up afresh; nullptr when there is none.
  virtual Item* GetCurItem() = 0;
  // ItemInfo.Init with the panel's current type, index, ownership, inventory flag and cell, without reset.
  virtual void RedrawSameItem() = 0;
};

}  // namespace temset

#pragma once

#include <functional>
#include <string_view>

#include "model/item.h"
#include "storage/item_setting_data.h"

namespace temset {

// What the enhancement panels need of the item detail panel (ItemInfo implements it).
class ItemInfoBase {
 public:
  virtual ~ItemInfoBase() = default;
  // The item being edited, looked up afresh; nullptr when there is none.
  virtual Item* GetCurItem() = 0;
  // ItemInfo.Init with the panel's current type, index, ownership, inventory flag and cell, without reset.
  virtual void RedrawSameItem() = 0;
  // Changes the item being edited through the one apply path (a copy, saved, then taken): on success the
  // panel is redrawn and `confirmation` pops up; false when the item is not the setting's or the save
  // failed, and then nothing changed.
  virtual bool ApplyToCurItem(const std::function<void(Item&)>& edit, std::string_view confirmation) = 0;
};

}  // namespace temset

#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "evaluation/power_gain.h"
#include "model/item.h"
#include "storage/item_setting_data.h"

namespace temset {

// The combat power the open setting shows now and the one it would show after a change.
struct PowerWhatIf {
  PowerFigure before;
  PowerFigure after;
};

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
  // What ApplyToCurItem(edit) would do to the combat power, weighed on a copy changed as it would change the
  // setting: nothing is saved, shown or changed. Empty when it would change nothing.
  virtual std::optional<PowerWhatIf> WhatIfCurItem(const std::function<void(Item&)>& edit) = 0;
};

}  // namespace temset

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "enhancement/item_info_base.h"
#include "enhancement/power_line.h"
#include "evaluation/setting_changes.h"

namespace temset::testing {

// The detail panel on one equipment slot of the open setting, applying through the real apply path, for
// testing an enhancement panel without the whole detail panel.
struct SlotItemInfo : ItemInfoBase {
  SlotItemInfo(ItemSettingLogic& logic, ISFileManager& fileManager, ItemSettingUIBase& ui, PopUpSink& popUps,
               std::size_t slot)
      : logic(logic), changes(logic, fileManager, ui, popUps), slot(slot) {}

  ItemSettingLogic& logic;
  SettingChanges changes;
  std::size_t slot;
  int redraws = 0;

  Item& Slot() { return logic.GetItemSettingData().items[slot]; }
  Item* GetCurItem() override { return Slot().IsEmpty() ? nullptr : &Slot(); }
  void RedrawSameItem() override { ++redraws; }
  bool ApplyToCurItem(const std::function<void(Item&)>& edit, std::string_view confirmation) override {
    if (GetCurItem() == nullptr) return false;
    const auto change = [&](ItemSettingData& data) {
      edit(data.items[slot]);
      return true;
    };
    return changes.Apply(change, [this] { RedrawSameItem(); }, confirmation);
  }
  std::optional<PowerWhatIf> WhatIfCurItem(const std::function<void(Item&)>& edit) override {
    if (GetCurItem() == nullptr) return std::nullopt;
    return WhatIfOnSetting(logic, [&](ItemSettingData& data) {
      edit(data.items[slot]);
      return true;
    });
  }
};

}  // namespace temset::testing

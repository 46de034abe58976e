#pragma once

#include <string>

#include "storage/item_setting_ui_base.h"

namespace temset {

// The item-setting screen where there is none (temset-cli, fuzzing): nothing to show or redraw.
struct NoSettingScreen : ItemSettingUIBase {
  void SetSettingName(const std::string&, const std::string&) override {}
  void TurnOnItemSetting(ItemSettingData, const std::string&) override {}
  void SetPlusStatTexts() override {}
  void ShowCombatPower() override {}
  void TurnOffItemSelectInfo() override {}
  void TurnOffSelectWindow() override {}
  void TurnOffTypeSelect() override {}
  void TurnOnInventoryItemInfo(int) override {}
};

}  // namespace temset

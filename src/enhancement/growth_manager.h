#pragma once

#include <functional>
#include <string_view>

#include "enhancement/growth_widgets.h"
#include "enhancement/item_info_base.h"

namespace temset {

inline constexpr std::string_view kGrowthAppliedMessage = "아이템 성장이 적용되었습니다.";
inline constexpr std::string_view kGrowthNotGrowingText = "성장하는 아이템이 아니라서 성장치를 정할 수 없습니다.";
inline constexpr std::string_view kGrowthNotHereText = "이 성장 아이템의 성장치는 여기서 정할 수 없습니다.";

// The growth panel: the grown STR, DEX, INT and LUK of the named growth items, each from a dropdown of
// whole steps. The growth values are also carried in the scroll layer (rules/growth_share.h). Changes go
// through the detail panel's one apply path.
class GrowthManager {
 public:
  // Binds every dropdown to the combat-power line.
  GrowthManager(ItemInfoBase& itemInfo, GrowthWidgets& widgets);
  ~GrowthManager();
  GrowthManager(const GrowthManager&) = delete;
  GrowthManager& operator=(const GrowthManager&) = delete;

  ItemInfoBase& itemInfo;
  GrowthWidgets& widgets;

  // Opening: the dropdowns of the item's row set to its growth values, or the notice that says why
  // there are none.
  void UIReset();
  // The apply button: the growth values of the item's row from its dropdowns; the other values stay.
  void ApplyGrowth();
  // The growth values the apply button would write with the dropdowns as they stand; empty with no item.
  // The button applies exactly this.
  std::function<void(Item&)> ApplyEdit();

 private:
  void ResetPanel();
  void FillPanel();
  void ShowPower();
};

}  // namespace temset

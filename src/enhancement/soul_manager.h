#pragma once

#include <functional>
#include <string_view>

#include "enhancement/item_info_base.h"
#include "enhancement/soul_widgets.h"

namespace temset {

inline constexpr std::string_view kSoulAppliedMessage = "소울 웨폰이 적용되었습니다.";
inline constexpr std::string_view kSoulImpossibleText = "소울은 무기에만 장착할 수 있습니다.";
inline constexpr std::string_view kSoulNoOptionsText = "이 소울에는 고를 수 있는 옵션이 없어 적용할 수 없습니다.";

// The soul panel: a soul and one of its options, applied to a weapon together (a name and one line). There
// is no removal; applying again replaces both. Changes go through the detail panel's one apply path.
class SoulManager {
 public:
  // Fills the soul chooser with the soul names and the option chooser with the first soul's options, and
  // binds the soul chooser to OnDropdownChanged.
  SoulManager(ItemInfoBase& itemInfo, SoulWidgets& widgets);
  ~SoulManager();
  SoulManager(const SoulManager&) = delete;
  SoulManager& operator=(const SoulManager&) = delete;

  ItemInfoBase& itemInfo;
  SoulWidgets& widgets;

  // Opening: the controls for a weapon, the notice for anything else; the choosers go to the item's soul
  // and option where their labels read exactly as the stored texts, and otherwise keep what they hold.
  void UIReset();
  // The soul chooser changed: its option list.
  void OnDropdownChanged(Dropdown& dropdown);
  // The apply button; nothing happens for an item that takes no soul or a soul without options.
  void ApplySoul();
  // The soul and option the apply button would write with the choosers as they stand; empty when it would do
  // nothing. The button applies exactly this.
  std::function<void(Item&)> ApplyEdit();

 private:
  void ShowPower();
};

}  // namespace temset

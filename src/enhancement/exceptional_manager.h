#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "enhancement/exceptional_widgets.h"
#include "enhancement/item_info_base.h"
#include "platform/resources.h"

namespace temset {

inline constexpr std::string_view kExceptionalAppliedMessage = "익셉셔널 강화가 적용되었습니다.";
inline constexpr std::string_view kExceptionalResetMessage = "익셉셔널 강화가 초기화되었습니다.";
inline constexpr std::string_view kExceptionalDoneText = "이미 익셉셔널 강화를 완료했습니다.";

// The notice for items that cannot take the enhancement; it names the ones that can.
std::string ExceptionalImpossibleText();

// The exceptional panel: the part a named item needs and the lines it grants, applied once and removed
// again. Changes go through the detail panel's one apply path; either button ends silently when there is
// nothing to do.
class ExceptionalManager {
 public:
  // `resources` gives the part pictures and must outlive the manager.
  ExceptionalManager(ItemInfoBase& itemInfo, const Resources& resources, ExceptionalWidgets& widgets);

  ItemInfoBase& itemInfo;
  const Resources& resources;
  ExceptionalWidgets& widgets;

  void UIReset();
  void ApplyExceptional();
  // Any item that holds exceptional lines can have them removed, whatever its name.
  void ResetExceptional();
  // What each button would change; empty when it would end silently. The buttons apply exactly these.
  std::function<void(Item&)> ApplyEdit();
  std::function<void(Item&)> ResetEdit();
};

}  // namespace temset

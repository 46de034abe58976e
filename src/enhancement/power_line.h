#pragma once

#include <functional>
#include <optional>
#include <string>

#include "enhancement/item_info_base.h"
#include "evaluation/setting_changes.h"
#include "platform/widgets.h"

// The line every enhancement preview ends with: what its button would do to the combat power.
namespace temset {

// The open setting's figure now and after `edit`, on a copy as FigureAfter makes it; empty when the edit refuses.
// The what-if of every ItemInfoBase over an open setting.
std::optional<PowerWhatIf> WhatIfOnSetting(const ItemSettingLogic& itemSettingLogic, const SettingChanges::Edit& edit);

// A gain is drawn in the bonus layer's green, a loss in the red of a value below zero, anything else plain.
Color PowerGainColor();
Color PowerLossColor();
inline constexpr Color kPowerPlainColor{0, 0, 0, 1};  // black: the panels' text colour

struct PowerLineLook {
  std::string text;  // empty when there is no step to weigh
  Color color = kPowerPlainColor;
};

// "전투력 +1만2 (28만 -> 29만2)", "전투력 -35 (5502 -> 5467)", "전투력 0 (5502 -> 5502)"; with a message on either
// side no change is known: "전투력 무기를 장착하시오." (both alike) or "전투력 A -> B".
PowerLineLook PowerLineOf(const std::optional<PowerWhatIf>& whatIf);

// Writes on `line` what `edit` on the item being edited would do; an empty `edit` (the button would change
// nothing) blanks the line.
void ShowPowerLine(Label& line, ItemInfoBase& itemInfo, const std::function<void(Item&)>& edit);

}  // namespace temset

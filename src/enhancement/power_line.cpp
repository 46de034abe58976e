/*
 * Weighs an edit against the open setting's combat power and words the result as a coloured line.
 * WhatIfOnSetting pairs the present figure with the one after the edit, PowerLineOf turns that
 * pair into text and colour, and ShowPowerLine puts both on a label. A missing or refused edit
 * yields no pair and ends as a blank line.
 */
#include "enhancement/power_line.h"

#include "enhancement/stat_layer_colors.h"
#include "platform/panel_colors.h"

namespace temset {
namespace {

constexpr std::string_view kPowerCaption = "전투력 ";

// The colour a layer's tag names, as the label colour it is drawn from.
Color TagColor(std::string_view tag) {
  // From "<color=#0085A9>" this cuts the seven characters "#0085A9"; a tag without a readable
  // colour gives the plain one.
  const std::size_t hash = tag.find('#');
  const std::optional<Rgb> rgb = hash == std::string_view::npos ? std::nullopt : ParseHexColor(tag.substr(hash, 7));
  if (!rgb) return kPowerPlainColor;
  return {rgb->r / 255.0f, rgb->g / 255.0f, rgb->b / 255.0f, 1};
}

}  // namespace

std::optional<PowerWhatIf> WhatIfOnSetting(const ItemSettingLogic& itemSettingLogic, const SettingChanges::Edit& edit) {
  // Weighed first, so a refused edit returns before the present figure is worked out.
  std::optional<PowerFigure> after = FigureAfter(itemSettingLogic, edit);
  if (!after) return std::nullopt;
  return PowerWhatIf{FigureOf(itemSettingLogic.GetItemSettingData(), itemSettingLogic.setOptionPrefabs),
                     std::move(*after)};
}

Color PowerGainColor() { return TagColor(kBonusLayer); }
Color PowerLossColor() { return TagColor(kNegativeLayer); }

PowerLineLook PowerLineOf(const std::optional<PowerWhatIf>& whatIf) {
  if (!whatIf) return {};
  const std::string& before = whatIf->before.text;
  const std::string& after = whatIf->after.text;
  const std::optional<std::int64_t> change = PowerChange(whatIf->before, whatIf->after);
  if (!change) {
    return {std::string(kPowerCaption) + (before == after ? after : before + " -> " + after), kPowerPlainColor};
  }
  const Color color = *change > 0 ? PowerGainColor() : *change < 0 ? PowerLossColor() : kPowerPlainColor;
  return {std::string(kPowerCaption) + SignedPower(*change) + " (" + before + " -> " + after + ")", color};
}

void ShowPowerLine(Label& line, ItemInfoBase& itemInfo, const std::function<void(Item&)>& edit) {
  const PowerLineLook look = PowerLineOf(edit ? itemInfo.WhatIfCurItem(edit) : std::nullopt);
  line.SetText(look.text);
  line.SetColor(look.color);
}

}  // namespace temset

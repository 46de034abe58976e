#include "evaluation/setting_changes.h"

#include "evaluation/power_gain.h"

namespace temset {

bool SettingChanges::Apply(const Edit& edit, const std::function<void()>& redraw, std::string_view confirmation) {
  ItemSettingData copy = logic_.GetItemSettingData();
  if (!edit(copy)) return false;
  // A copy of the path: the redraw may store it anew.
  const std::string path = logic_.GetCurPath();
  // Completes the copy as the file holds it, so memory takes exactly what was written.
  if (!fileManager_.SaveIs(copy, path)) return false;
  logic_.SetItems(std::move(copy), path);
  ui_.ShowCombatPower();
  if (redraw) redraw();
  if (!confirmation.empty()) popUps_.GeneratePopUp(confirmation);
  return true;
}

std::string PowerAfter(const ItemSettingLogic& itemSettingLogic, const SettingChanges::Edit& edit) {
  const auto figure = FigureAfter(itemSettingLogic, edit);
  return figure ? figure->text : std::string();
}

}  // namespace temset

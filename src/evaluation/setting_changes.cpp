#include "evaluation/setting_changes.h"

#include "evaluation/power_gain.h"
#include "platform/log.h"

namespace temset {
namespace {

constexpr std::string_view kUndoneMessage = "되돌렸습니다.";
constexpr std::string_view kRedoneMessage = "다시 적용했습니다.";

}  // namespace

bool SettingChanges::Apply(const Edit& edit, const std::function<void()>& redraw, std::string_view confirmation) {
  ItemSettingData copy = logic_.GetItemSettingData();
  if (!edit(copy)) return false;
  // A copy of the path: the redraw may store it anew.
  const std::string path = logic_.GetCurPath();
  // Completes the copy as the file holds it, so memory takes exactly what was written.
  if (!fileManager_.SaveIs(copy, path)) return false;
  if (logic_.history != nullptr) logic_.history->Record(logic_.GetItemSettingData(), copy);
  logic_.SetItems(std::move(copy), path);
  ui_.ShowCombatPower();
  if (redraw) redraw();
  if (!confirmation.empty()) popUps_.GeneratePopUp(confirmation);
  return true;
}

bool SettingChanges::Undo(const std::function<void()>& redraw) { return Step(false, redraw); }
bool SettingChanges::Redo(const std::function<void()>& redraw) { return Step(true, redraw); }

bool SettingChanges::Step(bool forward, const std::function<void()>& redraw) {
  SettingHistory* history = logic_.history;
  if (history == nullptr || !(forward ? history->CanRedo() : history->CanUndo())) return false;
  const ItemSettingData& current = logic_.GetItemSettingData();
  std::optional<ItemSettingData> data = forward ? history->AfterNext(current) : history->BeforeLast(current);
  if (!data) {
    // Only a change that went around the apply path leaves memory where no step starts.
    log::Error("되돌리기 기록이 템셋팅과 맞지 않아 지웁니다: " + logic_.GetCurPath());
    history->Clear();
    return false;
  }
  const std::string path = logic_.GetCurPath();
  if (!fileManager_.SaveIs(*data, path)) return false;
  if (forward)
    history->Redone();
  else
    history->Undone();
  logic_.SetItems(std::move(*data), path);
  ui_.ShowCombatPower();
  if (redraw) redraw();
  popUps_.GeneratePopUp(forward ? kRedoneMessage : kUndoneMessage);
  return true;
}

std::string PowerAfter(const ItemSettingLogic& itemSettingLogic, const SettingChanges::Edit& edit) {
  const auto figure = FigureAfter(itemSettingLogic, edit);
  return figure ? figure->text : std::string();
}

}  // namespace temset

#include "screens/setting_undo.h"

#include "evaluation/setting_changes.h"

namespace temset {

SettingUndo::SettingUndo(ItemSettingUI& ui, ItemSettingWidgets& widgets, ItemInfo& itemInfo, PopUpSink& popUps)
    : ui_(ui), widgets_(widgets), itemInfo_(itemInfo), popUps_(popUps) {
  ui_.itemSettingLogic.history = &history;
  const Resources& resources = ui_.itemSettingLogic.resources();
  if (auto sprite = resources.FindSprite("Image/UI/Undo")) undoIcon.SetSprite(sprite->source);
  if (auto sprite = resources.FindSprite("Image/UI/Redo")) redoIcon.SetSprite(sprite->source);
  history.onChanged = [this] {
    canUndo.SetActive(history.CanUndo());
    canRedo.SetActive(history.CanRedo());
  };
  // Closing the setting ends its history: every other setting is opened from the list under it, and a
  // deleted one is closed first.
  canvasSubscription_ = widgets_.itemSettingCanvas->Subscribe([this] {
    if (!widgets_.itemSettingCanvas->shown()) history.Clear();
  });
}

SettingUndo::~SettingUndo() {
  widgets_.itemSettingCanvas->Unsubscribe(canvasSubscription_);
  ui_.itemSettingLogic.history = nullptr;
}

bool SettingUndo::Step(bool forward) {
  if (!widgets_.itemSettingCanvas->shown()) return false;
  const bool detailShown = widgets_.itemSelectInfoPanel->shown();
  // What the detail panel showed, by value: its place in the setting may hold another item afterwards.
  std::optional<Item> shownBefore;
  if (detailShown)
    if (const Item* item = itemInfo_.GetCurItem()) shownBefore = *item;
  SettingChanges changes(ui_.itemSettingLogic, ui_.fileManager, ui_, popUps_);
  const auto follow = [&] {
    ItemSettingLogic& logic = ui_.itemSettingLogic;
    ui_.TurnOnItemSetting(logic.GetItemSettingData(), logic.GetCurPath());
    ui_.SetPlusStatTexts();
    if (widgets_.setOptionCanvas->shown()) ui_.setOptionManager.UIReset();
    if (detailShown) FollowDetailPanel(shownBefore ? &*shownBefore : nullptr);
  };
  return forward ? changes.Redo(follow) : changes.Undo(follow);
}

void SettingUndo::FollowDetailPanel(const Item* shownBefore) {
  const Item* now = itemInfo_.GetCurItem();
  const bool same = shownBefore != nullptr && now != nullptr && !now->IsEmpty() && now->type == shownBefore->type &&
                    now->name == shownBefore->name;
  if (same) {
    // The item is still there, perhaps enhanced otherwise: the rows and the open panel read it anew.
    itemInfo_.RedrawSameItem();
    itemInfo_.OnItemEnchantValueChanged(itemInfo_.widgets.enforcesDropdown);
    return;
  }
  itemInfo_.TurnOffSelectRing();
  itemInfo_.TurnOffSelectPendant();
  ui_.TurnOffItemSelectInfo();
}

}  // namespace temset

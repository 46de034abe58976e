#include "screens/item_setting_screen.h"

namespace temset {

void ItemSettingScreen::RegisterQuestions() {
  itemInfo.discardQuestion = &discardQuestion;
  registry.Add(discardQuestion.panel->name(), *discardQuestion.panel);
  registry.Add("discardQuestion/text", discardQuestion.text);
  AddCaption("discardQuestion", "강화한 아이템을 버릴까요?");
  registry.AddAction("ConfirmDiscard", [this](int) { itemInfo.ConfirmDiscard(); });
  registry.AddAction("CancelDiscard", [this](int) { itemInfo.CancelDiscard(); });

  // The close button and the back key both ask before typed level or extra stats are lost.
  ItemSettingWidgets& w = widgets;
  w.itemSettingCanvas->onBack = [this] { return ui.AskBeforeLeaving(); };
  registry.Add(w.plusStatsQuestion->name(), *w.plusStatsQuestion);
  AddCaption("plusStatsQuestion", "적용하지 않은 레벨 및 추가 스탯이 있습니다. 적용할까요?");
  AddCaption("plusStatsQuestionHint", "적용하지 않으면 입력한 값은 지워집니다.");
  AddCaption("applyAndLeave", "적용");
  AddCaption("leaveWithoutApplying", "적용 안 함");
  registry.AddAction("ApplyPlusStatsAndLeave", [this](int) { ui.ApplyPlusStatsAndLeave(); });
  registry.AddAction("LeaveWithoutPlusStats", [this](int) { ui.LeaveWithoutPlusStats(); });

  // The grid shows the inventory entry just added.
  registry.Add("inventoryAdded", w.inventoryAdded);
}

}  // namespace temset

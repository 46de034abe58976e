#include "evaluation/power_gain.h"
#include "screens/item_setting_screen.h"

namespace temset {

std::string EntryPowerLine(const ItemSettingData& data, const SetOptionPrefabs& setCards) {
  PowerFigure figure = FigureOf(data, setCards);
  return figure.factors.power ? "전투력 " + figure.text : std::move(figure.text);
}

void ItemSettingScreen::RegisterSettingList() {
  // Each entry's combat power, computed as the open setting's is. The listing's index keeps the lines with
  // the digest of the build (the rules, the catalogue and the set cards among it), so none is ever stale.
  fileManager.figureOf = [this](const ItemSettingData& data) {
    return EntryPowerLine(data, itemSettingLogic.setOptionPrefabs);
  };
  fileManager.figureKind = kEntryPowerKind;

  SettingList& list = fileManager.list();
  registry.Add(list.filterPanel.name(), list.filterPanel);
  registry.Add("settingFilterField", list.filterField);
  registry.Add("settingOrderRecent", list.recentFirst);
  registry.Add("settingListFocus", list.focusRow);
  AddCaption("filterPlaceholder", "이름으로 찾기 (초성도 됩니다)");
  AddCaption("orderByName", "이름 순");
  AddCaption("orderRecent", "최근 변경 순");
  AddCaption("noMatch", "찾는 이름의 템셋팅이 없습니다.");
  AddCaption("manage", "관리");
  AddCaption("confirm", "확인");
  listActions.Register(registry, settingMenu);
}

}  // namespace temset

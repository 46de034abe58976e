#include "screens/item_setting_screen.h"

#include "platform/files.h"

namespace temset {

std::string SettingFolderOf(const std::string& appDataFolder) { return files::Join(appDataFolder, "ITemSettingFiles"); }

ItemSettingScreen::ItemSettingScreen(ScreenHost& host, PopUpSink& popUps, const Resources& resources,
                                     std::string settingFolder)
    : fileManager(std::move(settingFolder), settingList, popUps),
      itemSettingLogic(resources),
      setOptionManager(itemSettingLogic, LoadSetCardTemplates(resources), setOptionContent_Tr),
      ui(host, fileManager, itemSettingLogic, widgets) {
  fileManager.itemSettingUI = &ui;
  itemSettingLogic.setOptionManager = &setOptionManager;
  itemSettingLogic.itemSettingUI = &ui;
  ItemSettingWidgets& w = widgets;

  w.classGroupDropdown.AddOptions(ClassGroupOptions());
  w.itemClassGroupDropdown.AddOptions(ClassGroupOptions());
  ui.OnClassGroupValueChanged(w.classGroupDropdown);
  w.classGroupDropdown.onValueChanged = [this](Dropdown& d) { ui.OnClassGroupValueChanged(d); };
  w.settingNameField.onValueChanged = [this](InputField& f) { ui.OnNameFieldChanged(f); };
  ui.OnNameFieldChanged(w.settingNameField);

  for (auto* panel : {&w.createCanvas, &w.itemSettingCanvas, &w.itemSelectCanvas, &w.typeSelectCanvas,
                      &w.itemSelectInfoPanel, &w.trashCanPanel, &w.setOptionCanvas})
    registry.Add((*panel)->name(), **panel);
  registry.Add("settingList", settingList);
  registry.Add("setOptionContent_Tr", setOptionContent_Tr);
  registry.Add("itemListTr", w.itemListTr);
  registry.Add("inventoryTr", w.inventoryTr);
  registry.Add("settingNameInSettingCanvas", w.settingNameInSettingCanvas);
  registry.Add("classNameInSettingCanvas", w.classNameInSettingCanvas);
  registry.Add("settingNameField", w.settingNameField);
  registry.Add("settingName", w.settingName);
  registry.Add("classGroupDropdown", w.classGroupDropdown);
  registry.Add("classDropdown", w.classDropdown);
  registry.Add("itemClassGroupDropdown", w.itemClassGroupDropdown);
  registry.Add("itemSelectScrollbar", w.itemSelectScrollbar);
  registry.Add("combatPowerText", w.combatPowerText);
  registry.Add("rebootToggle", w.rebootToggle);
  registry.Add("level_text", w.level_text);
  registry.Add("criDamage_text", w.criDamage_text);
  for (std::size_t i = 0; i < w.plusStat_texts.size(); ++i)
    registry.Add("plusStat_texts/" + std::to_string(i), w.plusStat_texts[i]);
  for (std::size_t i = 0; i < w.itemImages.size(); ++i) registry.Add("itemImages/" + std::to_string(i), w.itemImages[i]);

  AddCaption("listTitle", "템셋팅 목록");
  AddCaption("newSetting", "새 템셋팅");
  AddCaption("toMain", "메인으로");
  AddCaption("emptyList", "저장된 템셋팅이 없습니다.\n새 템셋팅을 만들어 보세요.");
  AddCaption("createTitle", "새 템셋팅 만들기");
  AddCaption("classGroup", "직업군");
  AddCaption("class", "직업");
  AddCaption("name", "이름");
  AddCaption("namePlaceholder", "한글, 영문, 숫자만 쓸 수 있습니다");
  AddCaption("create", "만들기");
  AddCaption("cancel", "취소");
  AddCaption("combatPower", "전투력");
  AddCaption("delete", "삭제");
  AddCaption("close", "닫기");
  AddCaption("deleteQuestion", "이 템셋팅을 삭제할까요?");
  AddCaption("deleteWarning", "삭제한 템셋팅은 되돌릴 수 없습니다.");
  registry.AddAction("TurnOnCreateWindow", [this](int) { ui.TurnOnCreateWindow(); });
  registry.AddAction("TurnOffCreateWindow", [this](int) { ui.TurnOffCreateWindow(); });
  registry.AddAction("CreateNewItemSetting", [this](int) { ui.CreateNewItemSetting(); });
  registry.AddAction("TurnOffItemSetting", [this](int) { ui.TurnOffItemSetting(); });
  registry.AddAction("TurnOnTrashCan", [this](int) { ui.TurnOnTrashCan(); });
  registry.AddAction("TurnOffTrashCan", [this](int) { ui.TurnOffTrashCan(); });
  registry.AddAction("DeleteCurSetting", [this](int) { ui.DeleteCurSetting(); });
  registry.AddAction("GoToMainMenu", [this](int) { ui.GoToMainMenu(); });

  fileManager.LoadItemSettingsFromFile();
}

}  // namespace temset

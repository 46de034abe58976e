/*
 * Renames and duplicates saved settings through one shared name form. ChooseRow or the open
 * setting supplies a path, OpenForm records it with the mode and fills the form, and Submit acts
 * on that record. Settings are kept by path and looked up again when needed. When the renamed
 * setting is the open one, the logic and the screen are moved to the new name and file as well.
 */
#include "screens/setting_list_actions.h"

#include "model/my_extension.h"
#include "screens/item_setting_ui.h"

namespace temset {

SettingListActions::SettingListActions(PanelStack& panelStack, PopUpSink& popUps, ISFileManager& fileManager,
                                       ItemSettingLogic& itemSettingLogic, ItemSettingUIBase& ui,
                                       const std::shared_ptr<Panel>& settingPanel)
    : entryMenu("settingList/entryMenu", panelStack),
      panelStack_(panelStack),
      popUps_(popUps),
      fileManager_(fileManager),
      itemSettingLogic_(itemSettingLogic),
      ui_(ui),
      settingPanel_(settingPanel) {
  // The characters a new setting's name may hold, as the create form keeps them.
  nameField.onValueChanged = [](InputField& field) { field.SetText(FilterSettingName(field.text())); };
}

void SettingListActions::ChooseRow(int row) {
  const ListedSetting* setting = fileManager_.list().AtRow(row);
  if (setting == nullptr) return;
  // The path is kept, not the row, since a row number could point to another setting once the list
  // changes.
  chosen_ = setting->path;
  chosenName.SetText(setting->name);
  if (!entryMenu.panel()->shown()) panelStack_.PushAndSetTrue(entryMenu.panel());
}

void SettingListActions::OpenForm(Mode mode, const std::string& path) {
  // The path may no longer be listed, or may still be empty when nothing was chosen; without a
  // match the form does not open and the previous form state is kept.
  const ListedSetting* setting = fileManager_.list().Find(path);
  if (setting == nullptr) return;
  mode_ = mode;
  // Held apart from chosen_, so opening the form for the open setting leaves the list's choice
  // alone.
  formPath_ = path;
  const std::string& name = setting->name;
  formTitle.SetText(mode == Mode::Rename ? "템셋팅 이름 바꾸기" : "템셋팅 복제");
  formAbout.SetText(mode == Mode::Rename ? "'" + name + "'의 새 이름을 입력하세요."
                                         : "'" + name + "'의 사본을 만들 이름을 입력하세요.");
  nameField.SetText(mode == Mode::Rename ? name : fileManager_.FreeNameLike(name));
  if (!namePanel->shown()) panelStack_.PushAndSetTrue(namePanel);
}

void SettingListActions::OpenForOpenSetting(Mode mode) {
  if (settingPanel_->shown()) OpenForm(mode, itemSettingLogic_.GetCurPath());
}

void SettingListActions::Submit() {
  if (!namePanel->shown()) return;
  const std::string name = nameField.text();
  // Worked out before the rename, while the logic's current path can still be compared with the
  // path the form was opened for.
  const bool isOpen = settingPanel_->shown() && formPath_ == itemSettingLogic_.GetCurPath();
  if (mode_ == Mode::Rename) {
    const auto renamed = fileManager_.RenameSetting(formPath_, name);
    if (!renamed) return;
    // The open setting goes on under its new name and file.
    if (isOpen) {
      // Takes the data from the logic and not from the renamed file, so what is currently held in
      // the open setting carries on under the new name.
      ItemSettingData data = itemSettingLogic_.GetItemSettingData();
      data.settingName = name;
      // The class text is taken before data is moved into SetItems on the next line.
      const std::string cls(MyExtension::ToFriendlyString(data.charaacterClass));
      itemSettingLogic_.SetItems(std::move(data), *renamed);
      ui_.SetSettingName(name, cls);
    }
  } else {
    if (!fileManager_.DuplicateSetting(formPath_, name)) return;
    // The copy is in the list under the open setting: say where it went.
    if (isOpen) popUps_.GeneratePopUp("템셋팅을 복제했습니다: " + name);
  }
  // Reached only on success; the early returns above leave the form open with the typed name.
  Cancel();
}

void SettingListActions::Cancel() {
  if (namePanel->shown()) panelStack_.PopAndSetFalse();
}

// An entry's name is also the name of the action registered for it below, so the two strings have
// to be changed together. Only entryMenu is registered here; settingMenu just receives its two
// entries.
void SettingListActions::Register(WidgetRegistry& registry, ScreenMenu& settingMenu) {
  entryMenu.AddEntry("RenameChosenSetting", "이름 바꾸기");
  entryMenu.AddEntry("DuplicateChosenSetting", "복제");
  entryMenu.Register(registry);
  settingMenu.AddEntry("RenameOpenSetting", "이름 바꾸기");
  settingMenu.AddEntry("DuplicateOpenSetting", "복제");
  registry.Add("settingList/chosenName", chosenName);
  registry.Add(namePanel->name(), *namePanel);
  registry.Add("settingNameForm/title", formTitle);
  registry.Add("settingNameForm/about", formAbout);
  registry.Add("settingNameForm/field", nameField);
  // This action uses its argument, the row of the list; the handlers below ignore theirs and work
  // from the stored state.
  registry.AddAction("settingList/manage", [this](int row) { ChooseRow(row); });
  registry.AddAction("RenameChosenSetting", [this](int) { OpenForChosen(Mode::Rename); });
  registry.AddAction("DuplicateChosenSetting", [this](int) { OpenForChosen(Mode::Duplicate); });
  registry.AddAction("RenameOpenSetting", [this](int) { OpenForOpenSetting(Mode::Rename); });
  registry.AddAction("DuplicateOpenSetting", [this](int) { OpenForOpenSetting(Mode::Duplicate); });
  registry.AddAction("SubmitSettingName", [this](int) { Submit(); });
  registry.AddAction("CancelSettingName", [this](int) { Cancel(); });
}

}  // namespace temset

#pragma once

#include <memory>
#include <string>

#include "evaluation/item_setting_logic.h"
#include "evaluation/set_card_templates.h"
#include "platform/panel_stack.h"
#include "platform/widget_registry.h"
#include "platform/widgets.h"
#include "screens/screen_menu.h"
#include "storage/is_file_manager.h"
#include "storage/item_setting_ui_base.h"

namespace temset {

// Renaming and duplicating a setting: from an entry of the list (its menu) or from the open setting (the
// setting's menu), through one name form whose name is checked as a new setting's.
class SettingListActions {
 public:
  enum class Mode { Rename, Duplicate };

  SettingListActions(PanelStack& panelStack, PopUpSink& popUps, ISFileManager& fileManager,
                     ItemSettingLogic& itemSettingLogic, ItemSettingUIBase& ui, const std::shared_ptr<Panel>& settingPanel);

  // An entry's menu: its title names the chosen setting.
  ScreenMenu entryMenu;
  Label chosenName;
  // The name form.
  std::shared_ptr<Panel> namePanel = std::make_shared<Panel>("settingNameCanvas");
  Label formTitle;
  Label formAbout;
  InputField nameField;

  // The setting on `row` of the list is chosen and its menu opens; nothing for a row that is not there.
  void ChooseRow(int row);
  // Opens the name form for the chosen setting or the open one, its name field filled in: the name itself
  // to rename, the first free name like it to duplicate.
  void OpenForm(Mode mode, const std::string& path);
  void OpenForChosen(Mode mode) { OpenForm(mode, chosen_); }
  void OpenForOpenSetting(Mode mode);
  // Renames or duplicates as the form says; the form closes when it is done, else stays with its text.
  void Submit();
  void Cancel();

  // The entries of the menus and the form's widgets and handlers.
  void Register(WidgetRegistry& registry, ScreenMenu& settingMenu);

 private:
  PanelStack& panelStack_;
  PopUpSink& popUps_;
  ISFileManager& fileManager_;
  ItemSettingLogic& itemSettingLogic_;
  ItemSettingUIBase& ui_;
  std::shared_ptr<Panel> settingPanel_;
  std::string chosen_;
  std::string formPath_;
  Mode mode_ = Mode::Rename;
};

// The combat-power line of a listed setting's entry: "전투력 " and the figure, or the message shown
// instead of one; what the setting shows when opened.
std::string EntryPowerLine(const ItemSettingData& data, const SetOptionPrefabs& setCards);
// The name of the rules and data that make the lines, for the listing's index (with the build's digest).
inline constexpr std::string_view kEntryPowerKind = "전투력 1";

}  // namespace temset

#pragma once

#include <string>

#include "enhancement/additional_manager.h"
#include "enhancement/exceptional_manager.h"
#include "enhancement/growth_manager.h"
#include "enhancement/cube_manager.h"
#include "enhancement/item_enhancements.h"
#include "enhancement/item_info.h"
#include "enhancement/soul_manager.h"
#include "enhancement/spell_manager.h"
#include "enhancement/star_force_manager.h"
#include "evaluation/item_setting_logic.h"
#include "evaluation/set_option_manager.h"
#include "platform/resources.h"
#include "screens/breakdown_panel.h"
#include "screens/item_setting_ui.h"
#include "screens/screen.h"
#include "screens/screen_menu.h"
#include "screens/set_option_pager.h"
#include "screens/setting_undo.h"
#include "screens/share_code_form.h"
#include "screens/setting_list_actions.h"
#include "screens/setting_backup_ui.h"
#include "screens/setting_compare_panel.h"
#include "storage/is_file_manager.h"

namespace temset {

// The item-setting screen "ITemSetting": its controls, the setting files and the controller, wired.
class ItemSettingScreen : public Screen {
 public:
  // Lists the saved settings of `settingFolder` as the screen loads.
  ItemSettingScreen(ScreenHost& host, PanelStack& panelStack, PopUpSink& popUps, const Resources& resources,
                    std::string settingFolder);
  std::string_view name() const override { return kItemSettingScreen; }

  ItemSettingWidgets widgets;
  Container settingList;  // the saved settings
  ISFileManager fileManager;
  ItemSettingLogic itemSettingLogic;
  Container setOptionContent_Tr;  // the set cards
  SetOptionManager setOptionManager;
  SetOptionPager setOptionPager;  // the cards as a paged view
  ItemSettingUI ui;
  // The item detail panel and its bonus-stat lines.
  ItemInfoWidgets infoWidgets;
  ItemInfo itemInfo;
  std::array<Dropdown, 4> additionalKinds;
  std::array<Dropdown, 4> additionalValues;
  std::array<Panel, 2> additionalExplanations;
  AdditionalManager additionalManager;
  StarForceWidgets starForceWidgets;
  StarForceManager starForceManager;
  SpellWidgets spellWidgets;
  SpellManager spellManager;
  // The potential panel and the shipped lists it reads, each once per program.
  PotentialLists potentialLists;
  CubeWidgets cubeWidgets;
  CubeManager cubeManager;
  ExceptionalWidgets exceptionalWidgets;
  ExceptionalManager exceptionalManager;
  SoulWidgets soulWidgets;
  SoulManager soulManager;
  GrowthWidgets growthWidgets;
  GrowthManager growthManager;
  // The header menus of the settings list and of the open setting: features add their entries.
  ScreenMenu listMenu;
  ScreenMenu settingMenu;
  // How the combat power is made, opened from the figure.
  BreakdownPanel breakdownPanel;
  // Asked before an enhanced item is discarded.
  DiscardQuestion discardQuestion;
  ShareCodeForm shareCodeForm;
  // Renaming and duplicating settings, from the list and from the open setting.
  SettingListActions listActions;
  // Backup and restore of every setting, from the list's menu.
  BackupWidgets backupWidgets;
  SettingBackupUI backupUI;
  // Two saved settings side by side.
  CompareWidgets compareWidgets;
  SettingComparePanel settingComparePanel;
  // Undo and redo of the open setting's changes.
  SettingUndo settingUndo;

 private:
  // The screen's repeated widgets: the slots, the browser's kinds, the extra-stat fields.
  void RegisterTables();
  void RegisterItemInfo();
  void RegisterStarForce();
  void RegisterSpell();
  void RegisterCube();
  void RegisterExceptional();
  void RegisterSoul();
  void RegisterGrowth();
  void RegisterBreakdown();
  // The questions asked before work is lost: an enhanced item discarded, extra stats left unapplied.
  void RegisterQuestions();
  void RegisterBrowser();
  void RegisterUndo();
  void RegisterShareCode();
  // The list's filter, order, combat power and its rename and duplicate.
  void RegisterSettingList();
  void RegisterBackup();
  void RegisterCompare();
};

// The folder of the setting files inside the app's private data folder.
std::string SettingFolderOf(const std::string& appDataFolder);

}  // namespace temset

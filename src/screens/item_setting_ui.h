#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "evaluation/item_setting_logic.h"
#include "platform/widgets.h"
#include "screens/screen_host.h"
#include "storage/is_file_manager.h"
#include "storage/item_setting_ui_base.h"

namespace temset {

// The controls of the item-setting screen that its controller reads and writes; built by the screen.
struct ItemSettingWidgets {
  std::shared_ptr<Panel> createCanvas = std::make_shared<Panel>("createCanvas");
  std::shared_ptr<Panel> itemSettingCanvas = std::make_shared<Panel>("itemSettingCanvas");
  std::shared_ptr<Panel> itemSelectCanvas = std::make_shared<Panel>("itemSelectCanvas");
  std::shared_ptr<Panel> typeSelectCanvas = std::make_shared<Panel>("typeSelectCanvas");
  std::shared_ptr<Panel> itemSelectInfoPanel = std::make_shared<Panel>("itemSelectInfoPanel");
  std::shared_ptr<Panel> trashCanPanel = std::make_shared<Panel>("trashCanPanel");
  std::shared_ptr<Panel> setOptionCanvas = std::make_shared<Panel>("setOptionCanvas");
  Container itemListTr;
  Label settingNameInSettingCanvas;
  Label classNameInSettingCanvas;
  InputField settingNameField;
  Label settingName;  // what the name field shows
  Dropdown classGroupDropdown;
  Dropdown classDropdown;
  Dropdown itemClassGroupDropdown;
  ScrollBar itemSelectScrollbar;
  std::array<Image, 25> itemImages;
  Container inventoryTr;
  Label combatPowerText;
  Toggle rebootToggle;
  InputField level_text{InputField::ContentType::IntegerNumber};
  std::array<InputField, 15> plusStat_texts{
      InputField{InputField::ContentType::IntegerNumber}, InputField{InputField::ContentType::IntegerNumber},
      InputField{InputField::ContentType::IntegerNumber}, InputField{InputField::ContentType::IntegerNumber},
      InputField{InputField::ContentType::IntegerNumber}, InputField{InputField::ContentType::IntegerNumber},
      InputField{InputField::ContentType::IntegerNumber}, InputField{InputField::ContentType::IntegerNumber},
      InputField{InputField::ContentType::IntegerNumber}, InputField{InputField::ContentType::IntegerNumber},
      InputField{InputField::ContentType::IntegerNumber}, InputField{InputField::ContentType::IntegerNumber},
      InputField{InputField::ContentType::IntegerNumber}, InputField{InputField::ContentType::IntegerNumber},
      InputField{InputField::ContentType::IntegerNumber}};
  InputField criDamage_text{InputField::ContentType::DecimalNumber};
};

// The controller of the item-setting screen: opens and closes its panels through the back stack,
// checks the create form, and moves the level and extra stats between the fields and the setting.
class ItemSettingUI : public ItemSettingUIBase {
 public:
  ItemSettingUI(ScreenHost& host, ISFileManager& fileManager, ItemSettingLogic& itemSettingLogic,
                ItemSettingWidgets& widgets);

  ISFileManager& fileManager;
  ItemSettingLogic& itemSettingLogic;

  void TurnOnCreateWindow();
  void TurnOffCreateWindow();
  void TurnOnItemSetting(ItemSettingData _itemSettingData, const std::string& _path) override;
  void TurnOffItemSetting();
  void TurnOnTypeSelect();
  void TurnOffTypeSelect();
  void TurnOffSelectWindow();
  void TurnOffItemSelectInfo() override;
  void TurnOnInventoryItemInfo(int index) override;
  void TurnOffSetOption();
  void TurnOnTrashCan();
  void TurnOffTrashCan();
  void DeleteCurSetting();
  void GoToMainMenu();

  void OnClassGroupValueChanged(Dropdown& dropdown);
  void OnNameFieldChanged(InputField& inputField);
  void SetSettingName(const std::string& _settingName, const std::string& _settingClass) override;
  void SetPlusStatTexts() override;
  void ShowCombatPower() override;
  void CreateNewItemSetting();

  const std::vector<std::string>& classOptionList() const { return classOptionList_; }

 private:
  void Open(const std::shared_ptr<Panel>& panel);
  void Close(const std::shared_ptr<Panel>& panel);
  void PopUp(std::string_view message);

  ScreenHost& host_;
  ItemSettingWidgets& w_;
  std::vector<std::string> classOptionList_;
};

// The characters a setting name may hold: ASCII letters and digits, Hangul syllables and jamo.
std::string FilterSettingName(std::string_view text);

// The options of the class-group choosers and the class chooser of a group.
std::vector<std::string> ClassGroupOptions();
std::vector<std::string> ClassOptionsOfGroup(int group);

}  // namespace temset

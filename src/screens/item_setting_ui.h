#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "evaluation/equipment_slot.h"
#include "evaluation/item_setting_logic.h"
#include "evaluation/set_option_manager.h"
#include "platform/panel_stack.h"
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
  // The browser's heading, name search, order by combat power (offered when opened from a slot) and, when
  // nothing is listed, what it says and the way to the setting's own class group.
  Label itemSelectTitle;
  InputField itemSearchField;
  Toggle itemPowerOrderToggle;
  Panel itemPowerOrderPanel{"itemPowerOrderPanel"};
  Label itemEmptyText;
  Panel itemOwnGroupPanel{"itemOwnGroupPanel"};
  Label itemOwnGroupCaption;
  std::array<EquipmentSlot, 25> itemImages;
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
  // The inventory entry just added, as its number ("" for none): the grid brings it into view.
  Label inventoryAdded;
  // Asked when the open setting is left with level or extra stats typed but not applied.
  std::shared_ptr<Panel> plusStatsQuestion = std::make_shared<Panel>("plusStatsQuestion");
};

// The captions of the extra-stat fields in the order of PlusStat.stats, and of the critical-damage field;
// a message about a field names it by its caption.
inline constexpr std::array<std::string_view, 15> kPlusStatCaptions{
    "STR",     "STR (% 미적용)", "DEX",        "DEX (% 미적용)", "INT",       "INT (% 미적용)",
    "LUK",     "LUK (% 미적용)", "최대 HP",    "최대 HP (% 미적용)", "최대 HP %", "공격력",
    "마력",    "데미지 %",       "보스 데미지 %"};
inline constexpr std::string_view kCriDamageCaption = "크리티컬 데미지 %";
inline constexpr std::string_view kLevelCaption = "레벨";

// The controller of the item-setting screen: opens and closes its panels through the back stack,
// checks the create form, and moves the level and extra stats between the fields and the setting.
class ItemSettingUI : public ItemSettingUIBase {
 public:
  ItemSettingUI(ScreenHost& host, PanelStack& panelStack, PopUpSink& popUps, ISFileManager& fileManager,
                ItemSettingLogic& itemSettingLogic, SetOptionManager& setOptionManager, ItemSettingWidgets& widgets);

  ISFileManager& fileManager;
  ItemSettingLogic& itemSettingLogic;
  SetOptionManager& setOptionManager;

  void TurnOnCreateWindow();
  void TurnOffCreateWindow();
  void TurnOnItemSetting(ItemSettingData _itemSettingData, const std::string& _path) override;
  void TurnOffItemSetting();
  void TurnOnTypeSelect();
  void TurnOffTypeSelect() override;
  void TurnOnSelectWindowWithType(int _type);
  void TurnOffSelectWindow() override;
  void TurnOffItemSelectInfo() override;
  void TurnOnInventoryItemInfo(int index) override;
  void TurnOnSetOption();
  void TurnOffSetOption();
  void TurnOnTrashCan();
  void TurnOffTrashCan();
  void DeleteCurSetting();
  void GoToMainMenu();

  void ClickEquipmentWindowBtn(int idx);
  // A browser entry tapped: the detail panel on the catalogue item the entry stands for.
  void TurnOnItemSelectInfo(Entry& browserEntry);
  void OnClassGroupValueChanged(Dropdown& dropdown);
  void OnItemClassChanged(Dropdown& dropdown);
  void OnItemSearchChanged(InputField& inputField);
  void OnPowerOrderChanged(Toggle& toggle);
  // The empty list's button: the class-group filter set to the open setting's own group.
  void ShowOwnClassGroup();
  void OnLevelFieldEndEdit(InputField& inputField);
  // False when a field cannot be read (the user is told which) or the save fails.
  bool SetPlusStats();
  // Whether applying the fields would change the open setting's level or extra stats; a field that cannot
  // be read counts as a change.
  bool PlusStatsChanged() const;
  // The answers to the question asked on leaving with changes not applied.
  void ApplyPlusStatsAndLeave();
  void LeaveWithoutPlusStats();
  // Asks before the open setting closes with changes not applied; true when it asked (the setting stays).
  bool AskBeforeLeaving();
  void OnNameFieldChanged(InputField& inputField);
  void SetSettingName(const std::string& _settingName, const std::string& _settingClass) override;
  void SetPlusStatTexts() override;
  void ShowCombatPower() override;
  void ShowInventoryEntry(std::size_t index) override;
  void CreateNewItemSetting();

  // Fills the detail panel for an item: its type, index in its source, mine, in the inventory, the slot to
  // fill. Set by the screen, which owns the panel.
  std::function<void(ItemType, int, bool, bool, int)> openItemInfo;
  // Runs after every figure shown, so that what explains the figure follows it; may stay empty.
  std::function<void()> onCombatPowerShown;

 private:
  void Open(const std::shared_ptr<Panel>& panel);
  void Close(const std::shared_ptr<Panel>& panel);
  void PopUp(std::string_view message);
  // The PlusStat the fields would apply, or the message that says which field cannot be read.
  std::variant<PlusStat, std::string> ReadPlusStats() const;
  // Fills the browser for a kind (cell -1) or an empty slot, filter and search cleared, in level order.
  void OpenBrowser(ItemType kind, int cell);
  // Shows the entries the filter and the search keep, and what an empty list says.
  void ShowBrowsedEntries();

  ScreenHost& host_;
  PanelStack& panelStack_;
  PopUpSink& popUps_;
  ItemSettingWidgets& w_;
  ItemType browsedKind_ = ItemType::NULL_;
  int browsedCell_ = -1;
  bool openingBrowser_ = false;  // the filter, search and order are being reset: no refill for each
};

// A whole decimal number of the int range (an optional sign, digits, nothing else).
std::optional<int> ParseWholeNumber(std::string_view text);

// A typed whole number, or why it is none: digits beyond the int range are a number too large (or too
// small) for its field, anything else is not a number.
struct WholeNumber {
  enum class Problem { None, NotANumber, TooLarge, TooSmall };
  Problem problem = Problem::NotANumber;
  int value = 0;
};
WholeNumber ReadWholeNumber(std::string_view text);

// The characters a setting name may hold: ASCII letters and digits, Hangul syllables and jamo.
std::string FilterSettingName(std::string_view text);

// The options of the class-group choosers and the class chooser of a group.
// Option 0 is the create form's prompt, or in the browser the items every class may wear.
std::vector<std::string> ClassGroupOptions(std::string_view noGroup);
std::vector<std::string> ClassOptionsOfGroup(int group);

}  // namespace temset

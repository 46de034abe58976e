#include "screens/item_setting_ui.h"

#include <charconv>

#include "model/enum_names.h"
#include "model/my_extension.h"
#include "platform/log.h"
#include "screens/back_stack_manager.h"
#include "screens/pop_up_manager.h"

namespace temset {
namespace {

constexpr std::string_view kChooseClassPrompt = "직업을 선택하세요";
constexpr std::string_view kChooseGroupPrompt = "직업군을 선택하세요";
constexpr std::string_view kZeroWidthSpace = "\u200B";

bool AllowedInName(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= U'가' && c <= U'힣') || (c >= U'ㄱ' && c <= U'ㅎ') || (c >= U'ㅏ' && c <= U'ㅣ');
}

std::string FloatText(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : "0";
}

}  // namespace

std::string FilterSettingName(std::string_view text) {
  std::string kept;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    const std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 1;
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1Fu) : len == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
    bool valid = (len == 1 && b0 < 0x80) || i + len <= text.size();
    for (std::size_t k = 1; valid && k < len; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      valid = (b >> 6) == 0x2;
      cp = (cp << 6) | (b & 0x3Fu);
    }
    if (valid && AllowedInName(cp)) kept.append(text.substr(i, len));
    i += valid ? len : 1;
  }
  return kept;
}

std::vector<std::string> ClassGroupOptions() {
  std::vector<std::string> options{std::string(kChooseGroupPrompt)};
  for (int g = 1; g <= static_cast<int>(CharacterClassGroup::Hybrid); ++g)
    options.emplace_back(MyExtension::ToFriendlyString(static_cast<CharacterClassGroup>(g)));
  return options;
}

std::vector<std::string> ClassOptionsOfGroup(int group) {
  std::vector<std::string> options{std::string(kChooseClassPrompt)};
  if (group < 1 || group > static_cast<int>(CharacterClassGroup::Hybrid)) return options;
  for (int k = 1;; ++k) {
    const auto cls = static_cast<CharacterClass>(group * 1000 + k);
    if (!IsCharacterClassMember(cls)) break;
    options.emplace_back(MyExtension::ToFriendlyString(cls));
  }
  return options;
}

ItemSettingUI::ItemSettingUI(ScreenHost& host, ISFileManager& fileManager, ItemSettingLogic& itemSettingLogic,
                             ItemSettingWidgets& widgets)
    : fileManager(fileManager), itemSettingLogic(itemSettingLogic), host_(host), w_(widgets) {}

void ItemSettingUI::Open(const std::shared_ptr<Panel>& panel) {
  if (panel->shown()) return;
  if (auto* stack = BackStackManager::Instance()) stack->PushAndSetTrue(panel);
}

void ItemSettingUI::Close(const std::shared_ptr<Panel>& panel) {
  if (!panel->shown()) return;
  if (auto* stack = BackStackManager::Instance()) stack->PopAndSetFalse();
}

void ItemSettingUI::PopUp(std::string_view message) {
  if (auto* popUps = PopUpManager::Instance()) popUps->GeneratePopUp(message);
}

void ItemSettingUI::TurnOnCreateWindow() { Open(w_.createCanvas); }
void ItemSettingUI::TurnOffCreateWindow() { Close(w_.createCanvas); }

void ItemSettingUI::TurnOnItemSetting(ItemSettingData _itemSettingData, const std::string& _path) {
  Open(w_.itemSettingCanvas);
  itemSettingLogic.SetItems(std::move(_itemSettingData), _path);
}

void ItemSettingUI::TurnOffItemSetting() { Close(w_.itemSettingCanvas); }
void ItemSettingUI::TurnOnTypeSelect() { Open(w_.typeSelectCanvas); }
void ItemSettingUI::TurnOffTypeSelect() { Close(w_.typeSelectCanvas); }

void ItemSettingUI::TurnOffSelectWindow() {
  w_.itemSelectScrollbar.SetValue(1);
  Close(w_.itemSelectCanvas);
}

void ItemSettingUI::TurnOffItemSelectInfo() { Close(w_.itemSelectInfoPanel); }

void ItemSettingUI::TurnOnInventoryItemInfo(int index) {
  const auto& inventory = itemSettingLogic.GetItemSettingData().Inventory;
  if (index < 0 || static_cast<std::size_t>(index) >= inventory.size()) return;
  if (auto* stack = BackStackManager::Instance()) stack->PushAndSetTrue(w_.itemSelectInfoPanel);
}
void ItemSettingUI::TurnOffSetOption() { Close(w_.setOptionCanvas); }
void ItemSettingUI::TurnOnTrashCan() { Open(w_.trashCanPanel); }
void ItemSettingUI::TurnOffTrashCan() { Close(w_.trashCanPanel); }

void ItemSettingUI::DeleteCurSetting() {
  if (!w_.trashCanPanel->shown()) return;
  if (auto* stack = BackStackManager::Instance()) {
    stack->PopAndSetFalse();
    stack->PopAndSetFalse();
  }
  fileManager.DeleteCurFile(itemSettingLogic.GetCurPath());
}

void ItemSettingUI::GoToMainMenu() { host_.LoadScreen(kMainScreen); }

void ItemSettingUI::OnClassGroupValueChanged(Dropdown& dropdown) {
  classOptionList_ = ClassOptionsOfGroup(dropdown.value());
  w_.classDropdown.ClearOptions();
  w_.classDropdown.AddOptions(classOptionList_);
}

void ItemSettingUI::OnNameFieldChanged(InputField& inputField) {
  inputField.SetText(FilterSettingName(inputField.text()));
  // The field's label shows a zero-width space while the field is empty.
  w_.settingName.SetText(inputField.text().empty() ? std::string(kZeroWidthSpace) : inputField.text());
}

void ItemSettingUI::SetSettingName(const std::string& _settingName, const std::string& _settingClass) {
  w_.settingNameInSettingCanvas.SetText(_settingName);
  w_.classNameInSettingCanvas.SetText("직업 : " + _settingClass);
}

void ItemSettingUI::SetPlusStatTexts() {
  const PlusStat& plus = itemSettingLogic.GetItemSettingData().plusStat;
  w_.rebootToggle.SetIsOn(plus.isReboot);
  w_.level_text.SetTextWithoutNotify(std::to_string(plus.Level));
  for (std::size_t i = 0; i < w_.plusStat_texts.size(); ++i)
    w_.plusStat_texts[i].SetTextWithoutNotify(std::to_string(plus.stats[i]));
  w_.criDamage_text.SetTextWithoutNotify(FloatText(plus.criDamage));
}

void ItemSettingUI::ShowCombatPower() {
  log::Debug("전투력 체크!");
  w_.combatPowerText.SetText(itemSettingLogic.GetCombatPower());
}

void ItemSettingUI::CreateNewItemSetting() {
  const int group = w_.classGroupDropdown.value();
  const int classOption = w_.classDropdown.value();
  if (group == 0 || classOption == 0) {
    PopUp("직업을 제대로 고리시오");
    return;
  }
  const std::string& name = w_.settingName.text();
  if (name.empty()) {
    PopUp("이름을 입력하시오");
    return;
  }
  ItemSettingData data(name, static_cast<CharacterClassGroup>(group),
                       static_cast<CharacterClass>(group * 1000 + classOption));
  if (fileManager.CreateISToJson(std::move(data))) TurnOffCreateWindow();
}

}  // namespace temset

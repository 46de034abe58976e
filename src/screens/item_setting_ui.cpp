/*
 * Controls the item-setting screen: it turns taps and edits into panel changes, list refreshes and
 * calls to the setting's logic. Panels open and close through a shared back stack, so the order in
 * which they were opened matters when closing. The item browser works in two stages: SearchItems
 * fills the list for a kind or slot, then ShowBrowsedEntries narrows it by class group and name.
 * The browsed kind and slot are remembered between the two so that the list can be refilled in
 * another order. Option numbers of the class choosers double as enum values, which the create form
 * relies on.
 */
#include "screens/item_setting_ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "evaluation/item_browser.h"
#include "evaluation/setting_changes.h"
#include "model/enum_names.h"
#include "model/my_extension.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace temset {
namespace {

constexpr std::string_view kChooseClassPrompt = "직업을 선택하세요";
constexpr std::string_view kZeroWidthSpace = "\u200B";
constexpr std::string_view kEmptyGroupText = "이 직업군의 아이템이 없습니다.";
constexpr std::string_view kNothingFoundText = "이 직업군에는 찾는 이름의 아이템이 없습니다.";

// Precomposed Hangul syllables and single consonants and vowels pass; spaces, punctuation and
// other scripts do not.
bool AllowedInName(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= U'가' && c <= U'힣') || (c >= U'ㄱ' && c <= U'ㅎ') || (c >= U'ㅏ' && c <= U'ㅣ');
}

// The shortest plain decimal that reads back as the value (0.0001, not 1e-04): the one form the field
// reads. The largest float has 39 digits, the smallest 45 decimals.
std::string FloatText(float value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, end) : "0";
}

}  // namespace

// Drops the reason ReadWholeNumber gives for a failure; callers that must explain the problem use
// that function directly.
std::optional<int> ParseWholeNumber(std::string_view text) {
  const WholeNumber n = ReadWholeNumber(text);
  return n.problem == WholeNumber::Problem::None ? std::optional<int>(n.value) : std::nullopt;
}

// Copies each allowed character with all its bytes, so a multi-byte syllable is kept whole or
// dropped whole. "a b!1" becomes "ab1", and a text with nothing allowed becomes empty.
std::string FilterSettingName(std::string_view text) {
  std::string kept;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    char32_t cp = 0;
    if (!utf8::NextCodePoint(text, i, cp)) {
      ++i;  // a broken byte is dropped like any other character that is not allowed
      continue;
    }
    if (AllowedInName(cp)) kept.append(text.substr(start, i - start));
  }
  return kept;
}

// Option g stands for enum value g, so a chooser's value can be cast to CharacterClassGroup
// directly. Inserting or reordering options would break those casts.
std::vector<std::string> ClassGroupOptions(std::string_view noGroup) {
  std::vector<std::string> options{std::string(noGroup)};
  for (int g = 1; g <= static_cast<int>(CharacterClassGroup::Hybrid); ++g)
    options.emplace_back(MyExtension::ToFriendlyString(static_cast<CharacterClassGroup>(g)));
  return options;
}

// Class values are group * 1000 + k, so for group 2 the candidates are 2001, 2002 and so on. The
// list ends at the first value that is no member, which means a group's classes must be numbered
// from 1 without gaps. A group out of range, 0 included, gives the prompt alone.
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

// Keeps references to everything passed in, so all of it must outlive the controller.
ItemSettingUI::ItemSettingUI(ScreenHost& host, PanelStack& panelStack, PopUpSink& popUps, ISFileManager& fileManager,
                             ItemSettingLogic& itemSettingLogic, SetOptionManager& setOptionManager,
                             ItemSettingWidgets& widgets)
    : fileManager(fileManager),
      itemSettingLogic(itemSettingLogic),
      setOptionManager(setOptionManager),
      host_(host),
      panelStack_(panelStack),
      popUps_(popUps),
      w_(widgets) {}

// A panel already shown is not pushed again, so it cannot be stacked twice through here.
void ItemSettingUI::Open(const std::shared_ptr<Panel>& panel) {
  if (panel->shown()) return;
  panelStack_.PushAndSetTrue(panel);
}

// The pop takes no panel: it removes whatever is on top of the stack. The caller must therefore
// pass the panel that is on top; the check only makes closing a hidden panel do nothing.
void ItemSettingUI::Close(const std::shared_ptr<Panel>& panel) {
  if (!panel->shown()) return;
  panelStack_.PopAndSetFalse();
}

void ItemSettingUI::PopUp(std::string_view message) {
  popUps_.GeneratePopUp(message);
}

void ItemSettingUI::TurnOnCreateWindow() { Open(w_.createCanvas); }
void ItemSettingUI::TurnOffCreateWindow() { Close(w_.createCanvas); }

// If the canvas is already open, only its contents are replaced, as Open then does nothing.
void ItemSettingUI::TurnOnItemSetting(ItemSettingData _itemSettingData, const std::string& _path) {
  Open(w_.itemSettingCanvas);
  itemSettingLogic.SetItems(std::move(_itemSettingData), w_.itemImages, w_.inventoryTr, _path);
}

// When the question is asked, the setting stays open until it is answered.
void ItemSettingUI::TurnOffItemSetting() {
  if (!AskBeforeLeaving()) Close(w_.itemSettingCanvas);
}
void ItemSettingUI::TurnOnTypeSelect() { Open(w_.typeSelectCanvas); }
void ItemSettingUI::TurnOffTypeSelect() { Close(w_.typeSelectCanvas); }

// A cell of 0 or more is the slot to fill; -1 means browsing a kind with no slot, which also hides
// the order by combat power.
void ItemSettingUI::OpenBrowser(ItemType kind, int cell) {
  browsedKind_ = kind;
  browsedCell_ = cell;
  // While this is set the change handlers return at once. Otherwise a reset could filter or refill
  // the list before SearchItems has filled it for the new kind.
  openingBrowser_ = true;
  w_.itemClassGroupDropdown.SetValue(0);
  w_.itemSearchField.SetText("");
  w_.itemPowerOrderToggle.SetIsOn(false);
  openingBrowser_ = false;
  itemSettingLogic.SearchItems(kind, w_.itemListTr, cell);
  w_.itemSelectTitle.SetText(BrowserTitle(kind, cell));
  w_.itemPowerOrderPanel.SetActive(cell >= 0);
  ShowBrowsedEntries();
  panelStack_.PushAndSetTrue(w_.itemSelectCanvas);
}

// Works on the entries already in the list, so SearchItems must have run first. The empty text
// depends on whether a name was typed: without one the group has no items, with one the name was
// not found.
void ItemSettingUI::ShowBrowsedEntries() {
  const int group = w_.itemClassGroupDropdown.value();
  const std::string& query = w_.itemSearchField.text();
  itemSettingLogic.DisplayCertainItem(static_cast<CharacterClassGroup>(group), w_.itemListTr, query);
  bool any = false;
  for (std::size_t i = 0; i < w_.itemListTr.childCount() && !any; ++i) any = w_.itemListTr.GetChild(i).shown();
  w_.itemEmptyText.SetText(any ? std::string() : query.empty() ? std::string(kEmptyGroupText)
                                                               : std::string(kNothingFoundText));
  // Option 0 lists the items every class wears, which no weapon is: the way out is one tap.
  const int own = static_cast<int>(itemSettingLogic.GetItemSettingData().charaacterClassGroup);
  // Offered only if it would change the filter: with own group 1 and filter 0 the button appears,
  // but with filter 1 it does not.
  const bool offer = !any && own >= 1 && own <= static_cast<int>(CharacterClassGroup::Hybrid) && own != group;
  w_.itemOwnGroupCaption.SetText(
      offer ? std::string(MyExtension::ToFriendlyString(static_cast<CharacterClassGroup>(own))) + " 아이템 보기"
            : std::string());
  w_.itemOwnGroupPanel.SetActive(offer);
}

void ItemSettingUI::TurnOnSelectWindowWithType(int _type) {
  if (_type < 0 || _type > static_cast<int>(ItemType::Heart)) return;
  OpenBrowser(static_cast<ItemType>(_type), -1);
}

// An empty slot opens the browser for the slot's kind and remembers the slot; a filled one opens
// the details of the item worn there.
void ItemSettingUI::ClickEquipmentWindowBtn(int idx) {
  if (idx < 0 || static_cast<std::size_t>(idx) >= kSlotCount) return;
  const Item& item = itemSettingLogic.GetItemSettingData().items[static_cast<std::size_t>(idx)];
  if (item.type == ItemType::NULL_) {
    OpenBrowser(ItemSettingLogic::TypeFromIndex(idx), idx);
    return;
  }
  panelStack_.PushAndSetTrue(w_.itemSelectInfoPanel);
  if (openItemInfo) openItemInfo(item.type, idx, true, false, -1);
}

// The entry must be an item button and still be a child of the current list. All checks come
// before the push, so a rejected tap opens no panel. The slot travels with the button as its cell.
void ItemSettingUI::TurnOnItemSelectInfo(Entry& browserEntry) {
  const ItemButtonCTR* button = ItemButtonOf(browserEntry);
  if (button == nullptr || w_.itemListTr.IndexOf(&browserEntry) < 0 ||
      button->reqClassGroup == CharacterClassGroup::Fail)
    return;
  panelStack_.PushAndSetTrue(w_.itemSelectInfoPanel);
  if (openItemInfo) openItemInfo(button->itemType, static_cast<int>(button->index), false, false, button->cell);
}

void ItemSettingUI::TurnOffSelectWindow() {
  w_.itemSelectScrollbar.SetValue(1);
  Close(w_.itemSelectCanvas);
}

void ItemSettingUI::TurnOffItemSelectInfo() { Close(w_.itemSelectInfoPanel); }

// Here the index counts inventory entries, not slots, which the second true tells the detail
// panel.
void ItemSettingUI::TurnOnInventoryItemInfo(int index) {
  const auto& inventory = itemSettingLogic.GetItemSettingData().Inventory;
  if (index < 0 || static_cast<std::size_t>(index) >= inventory.size()) return;
  panelStack_.PushAndSetTrue(w_.itemSelectInfoPanel);
  if (openItemInfo) openItemInfo(inventory[static_cast<std::size_t>(index)].type, index, true, true, -1);
}
// Returns early if already shown, so the reset runs only on a real opening.
void ItemSettingUI::TurnOnSetOption() {
  if (w_.setOptionCanvas->shown()) return;
  Open(w_.setOptionCanvas);
  setOptionManager.UIReset();
}

void ItemSettingUI::TurnOffSetOption() { Close(w_.setOptionCanvas); }
void ItemSettingUI::TurnOnTrashCan() { Open(w_.trashCanPanel); }
void ItemSettingUI::TurnOffTrashCan() { Close(w_.trashCanPanel); }

// The first pop removes the trash panel and the second the panel directly beneath it, so the trash
// panel has to be on top. Popping directly avoids TurnOffItemSetting and its question about
// unapplied stats.
void ItemSettingUI::DeleteCurSetting() {
  if (!w_.trashCanPanel->shown()) return;
  panelStack_.PopAndSetFalse();
  panelStack_.PopAndSetFalse();
  fileManager.DeleteCurFile(itemSettingLogic.GetCurPath());
}

void ItemSettingUI::GoToMainMenu() { host_.LoadScreen(kMainScreen); }

// The old options are cleared first because the class options belong to one group; group 0 leaves
// just the prompt.
void ItemSettingUI::OnClassGroupValueChanged(Dropdown& dropdown) {
  w_.classDropdown.ClearOptions();
  w_.classDropdown.AddOptions(ClassOptionsOfGroup(dropdown.value()));
}

void ItemSettingUI::OnNameFieldChanged(InputField& inputField) {
  // Filtering an already filtered text changes nothing, so writing it back settles after one pass.
  inputField.SetText(FilterSettingName(inputField.text()));
  // The field's label shows a zero-width space while the field is empty.
  w_.settingName.SetText(inputField.text().empty() ? std::string(kZeroWidthSpace) : inputField.text());
}

void ItemSettingUI::OnItemClassChanged(Dropdown&) {
  if (openingBrowser_) return;
  ShowBrowsedEntries();
  w_.itemSelectScrollbar.SetValue(1);
}

void ItemSettingUI::OnItemSearchChanged(InputField&) {
  if (openingBrowser_) return;
  ShowBrowsedEntries();
  w_.itemSelectScrollbar.SetValue(1);
}

// The order is decided when the list is filled, so a change needs a new search, unlike the filter
// and the name. Both of those are read again afterwards and stay in force. Without a slot there is
// nothing to order by.
void ItemSettingUI::OnPowerOrderChanged(Toggle& toggle) {
  if (openingBrowser_ || browsedCell_ < 0) return;
  itemSettingLogic.SearchItems(browsedKind_, w_.itemListTr, browsedCell_,
                               toggle.isOn() ? BrowserOrder::PowerChange : BrowserOrder::LevelThenName);
  ShowBrowsedEntries();
  w_.itemSelectScrollbar.SetValue(1);
}

// Moves the filter only; refreshing the list is the work of OnItemClassChanged.
void ItemSettingUI::ShowOwnClassGroup() {
  const int own = static_cast<int>(itemSettingLogic.GetItemSettingData().charaacterClassGroup);
  if (own < 1 || own > static_cast<int>(CharacterClassGroup::Hybrid)) return;
  w_.itemClassGroupDropdown.SetValue(own);
}

void ItemSettingUI::SetSettingName(const std::string& _settingName, const std::string& _settingClass) {
  w_.settingNameInSettingCanvas.SetText(_settingName);
  w_.classNameInSettingCanvas.SetText("직업 : " + _settingClass);
}

// The text fields are filled without notifying, so showing stored values does not pass for typing.
// Field i shows stats[i], so the two must keep the same order.
void ItemSettingUI::SetPlusStatTexts() {
  const PlusStat& plus = itemSettingLogic.GetItemSettingData().plusStat;
  w_.rebootToggle.SetIsOn(plus.isReboot);
  w_.level_text.SetTextWithoutNotify(std::to_string(plus.Level));
  for (std::size_t i = 0; i < w_.plusStat_texts.size(); ++i)
    w_.plusStat_texts[i].SetTextWithoutNotify(std::to_string(plus.stats[i]));
  w_.criDamage_text.SetTextWithoutNotify(FloatText(plus.criDamage));
}

// The callback comes after the label is set, so that it finds the new figure in place.
void ItemSettingUI::ShowCombatPower() {
  log::Debug("전투력 체크!");
  w_.combatPowerText.SetText(itemSettingLogic.GetCombatPower());
  if (onCombatPowerShown) onCombatPowerShown();
}

void ItemSettingUI::CreateNewItemSetting() {
  const int group = w_.classGroupDropdown.value();
  const int classOption = w_.classDropdown.value();
  if (group == 0 || classOption == 0) {
    PopUp("직업을 제대로 고르시오");
    return;
  }
  const std::string& name = w_.settingName.text();
  if (name.empty()) {
    PopUp("이름을 입력하시오");
    return;
  }
  // Group 2 with class option 3 gives class value 2003, matching how ClassOptionsOfGroup numbers
  // its options.
  ItemSettingData data(name, static_cast<CharacterClassGroup>(group),
                       static_cast<CharacterClass>(group * 1000 + classOption));
  // If the setting could not be created, the form stays open with its entries so the user can try
  // again.
  if (!fileManager.CreateISToJson(std::move(data))) return;
  // The next setting starts from an empty form.
  w_.settingNameField.SetText("");
  w_.classGroupDropdown.SetValue(0);
  TurnOffCreateWindow();
}

}  // namespace temset

/*
 * Lets the user pick two listed settings, reads both from their files and draws them row by row.
 * Opening the picker rebuilds choices_, and the dropdown values index into it, so CompareChosen
 * relies on the list taken then. The last comparison stays in shown_, which lets the differences
 * toggle hide or show rows without reading the files again.
 */
#include "screens/setting_compare_panel.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/panel_colors.h"
#include "storage/is_file_manager.h"
#include "storage/item_setting_object.h"
#include "storage/setting_json.h"
#include "storage/setting_limits.h"

namespace temset {
namespace {

// Text that does not parse as a colour falls back to the dark panel's text colour. Channels are
// scaled from 0-255 to 0-1, so 51 becomes 0.2, and alpha is always 1.
Color ColorOf(std::string_view hex) {
  const Rgb c = ParseHexColor(hex).value_or(kDarkPanelText);
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
}

}  // namespace

CompareWidgets::CompareWidgets()
    : rows(CompareRowHeads().size()),
      captions(CompareRowHeads().size()),
      lefts(CompareRowHeads().size()),
      rights(CompareRowHeads().size()) {
  for (std::size_t k = 0; k < captions.size(); ++k) {
    rows[k].SetActive(true);
    captions[k].SetText(CompareRowHeads()[k].caption);
  }
}

SettingComparePanel::SettingComparePanel(PanelStack& panelStack, PopUpSink& popUps, Container& settingList,
                                         const ItemSettingLogic& itemSettingLogic, CompareWidgets& widgets)
    : panelStack_(panelStack),
      popUps_(popUps),
      settingList_(settingList),
      itemSettingLogic_(itemSettingLogic),
      w_(widgets) {
  w_.onlyDifferences.onValueChanged = [this](Toggle&) { ShowRows(); };
}

void SettingComparePanel::ShowRows() {
  // The toggle can change before anything has been compared; the rows then stay as they are.
  if (!shown_) return;
  const std::vector<bool> shown = ShownRows(*shown_, w_.onlyDifferences.isOn());
  for (std::size_t k = 0; k < shown.size() && k < w_.rows.size(); ++k) w_.rows[k].SetActive(shown[k]);
}

bool SettingComparePanel::ListChoices() {
  choices_.clear();
  for (std::size_t k = 0; k < settingList_.childCount(); ++k) {
    const Entry& entry = settingList_.GetChild(k);
    const auto* object = dynamic_cast<const ItemSettingObject*>(entry.behaviour.get());
    // Entries without a setting object or a label are skipped, so an index into choices_ can be
    // lower than the entry's place in the list.
    if (object == nullptr || entry.labels.empty()) continue;
    choices_.push_back({object->path(), entry.labels[0]->text()});
  }
  if (choices_.size() >= 2) return true;
  popUps_.GeneratePopUp(kCompareTooFewMessage);
  return false;
}

void SettingComparePanel::OpenPick(int first, int second) {
  std::vector<std::string> names;
  for (const Choice& c : choices_) names.push_back(c.name);
  // Both boxes get the options in the order of choices_, so value k in either one means
  // choices_[k].
  for (Dropdown* box : {&w_.first, &w_.second}) {
    box->ClearOptions();
    box->AddOptions(names);
  }
  w_.first.SetValueWithoutNotify(first);
  w_.second.SetValueWithoutNotify(second);
  if (!w_.pickCanvas->shown()) panelStack_.PushAndSetTrue(w_.pickCanvas);
}

void SettingComparePanel::TurnOnComparePick() {
  if (ListChoices()) OpenPick(0, 1);
}

void SettingComparePanel::TurnOnCompareWithOpen() {
  if (!ListChoices()) return;
  int open = 0;
  for (std::size_t k = 0; k < choices_.size(); ++k)
    if (choices_[k].path == itemSettingLogic_.GetCurPath()) open = static_cast<int>(k);
  // The second pick must differ from the first: an open setting at index 3 gives 3 and 0, one at
  // index 0 gives 0 and 1. A path that matches no choice leaves open at 0.
  OpenPick(open, open == 0 ? 1 : 0);
}

void SettingComparePanel::TurnOffComparePick() {
  if (w_.pickCanvas->shown()) panelStack_.PopAndSetFalse();
}

void SettingComparePanel::TurnOffCompare() {
  if (w_.compareCanvas->shown()) panelStack_.PopAndSetFalse();
}

std::optional<ItemSettingData> SettingComparePanel::Read(const Choice& choice) {
  const auto text = files::ReadWhole(choice.path, kMaxSettingFileBytes);
  // A file that could not be read is turned into a failed parse, so both failures share the log
  // line and pop-up below.
  SettingReadResult read = text ? ReadSettingJson(*text) : SettingReadResult{std::nullopt, "cannot be read"};
  if (!read.data) {
    log::Error("템셋팅 파일을 읽을 수 없습니다: " + choice.path + " (" + read.error + ")");
    popUps_.GeneratePopUp(std::string(kCompareUnreadableMessage) + choice.name + " (" + read.error + ")");
    return std::nullopt;
  }
  // Named as the list names it, as opening it would.
  read.data->settingName = choice.name;
  return std::move(read.data);
}

void SettingComparePanel::CompareChosen() {
  // A negative dropdown value becomes a huge number in the cast, so the one upper bound check
  // below refuses it as well.
  const auto first = static_cast<std::size_t>(w_.first.value()), second = static_cast<std::size_t>(w_.second.value());
  if (first >= choices_.size() || second >= choices_.size()) return;
  if (first == second) {
    popUps_.GeneratePopUp(kCompareSameMessage);
    return;
  }
  // Both files are read before any label changes. A failure on either side leaves the picker open
  // and the previous comparison intact.
  const auto left = Read(choices_[first]);
  if (!left) return;
  const auto right = Read(choices_[second]);
  if (!right) return;
  const SettingComparison c = CompareSettings(*left, *right, itemSettingLogic_.setOptionPrefabs);

  w_.leftName.SetText(c.leftName);
  w_.rightName.SetText(c.rightName);
  w_.difference.SetText(c.difference);
  // Gives the direction of the difference, the right setting's name minus the left's.
  w_.differenceNote.SetText(c.rightName + " − " + c.leftName);
  for (std::size_t k = 0; k < c.rows.size() && k < w_.captions.size(); ++k) {
    const CompareRow& row = c.rows[k];
    w_.captions[k].SetText(row.caption);
    w_.captions[k].SetColor(ColorOf(row.differs ? kCompareChanged : kCompareSame));
    w_.lefts[k].SetText(row.left);
    w_.rights[k].SetText(row.right);
  }
  // Stored before ShowRows, which filters from shown_ and not from the local result.
  shown_ = c;
  ShowRows();
  // The picker has to go before the comparison is pushed, because popping removes whatever panel
  // is on top.
  TurnOffComparePick();
  if (!w_.compareCanvas->shown()) panelStack_.PushAndSetTrue(w_.compareCanvas);
}

}  // namespace temset

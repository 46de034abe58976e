/*
 * Runs the panel for an item's two potentials, each with a grade dropdown and three line
 * dropdowns. Both go through the same code, with a Side naming the widgets and Item members to
 * use. Init or a grade change refills the lines through FillLines, and changes refresh the power
 * preview. Refusal decides whether a side can be written, ApplySide writes it, and ApplyEdit wraps
 * the writable sides into one function used by both the preview and CubePotentialApply.
 */
#include "enhancement/cube_manager.h"

#include <optional>
#include <vector>

#include "enhancement/power_line.h"

namespace temset {

// Built on demand by Upper and Lower and cheap to copy. It refers to the widgets rather than
// owning them, so it must not outlive them; the member pointers let one function work on either
// potential of any Item.
struct CubeManager::Side {
  PotentialSide which;
  std::string_view name;  // what the panel calls this potential
  std::array<Dropdown, 4>& dropdowns;
  Label& notice;
  bool Item::*possible;
  OptionGrade Item::*grade;
  std::array<std::optional<Potential>, 3> Item::*lines;
  // For each stored line, the index of the option it was picked from.
  std::array<int, 3> Item::*numbers;
};

namespace {

std::string NoListText(std::string_view gradeText, std::string_view name) {
  return "이 아이템에는 " + std::string(gradeText) + " 등급의 " + std::string(name) + " 목록이 없습니다.";
}

// The option of `options` to select for the item's stored line: its stored number while that still names
// the same line, else the line wherever the list holds it, else the stored number as it stands.
int RestoredOption(const std::vector<std::string>& options, int stored, const std::optional<Potential>& line) {
  // Options are compared by parsing their text, so a match means the same potential, not the same
  // position. An item line that is not set matches nothing.
  const auto names = [&](std::size_t k) { return line && Potential(options[k]) == *line; };
  // The stored number wins when it still fits, which keeps the exact choice if a list holds the
  // same line twice. If the number says 4 but the line now stands at 7, the search below returns
  // 7.
  if (stored >= 0 && static_cast<std::size_t>(stored) < options.size() && names(static_cast<std::size_t>(stored)))
    return stored;
  // A line that parsed to None identifies no option, so it isn't searched for.
  if (line && line->potentialOption != PotentialOption::None)
    for (std::size_t k = 0; k < options.size(); ++k)
      if (names(k)) return static_cast<int>(k);
  // May lie outside the list; the caller passes it on unchanged.
  return stored;
}

}  // namespace

// The values are positional and must follow the field order of Side.
CubeManager::Side CubeManager::Upper(CubeWidgets& w) {
  return {PotentialSide::Up,        "잠재옵션",           w.upP_Dropdowns,      w.upNotice,
          &Item::upPotentialPossible, &Item::upPotentialGrade, &Item::upPotential, &Item::upPotentialN};
}

CubeManager::Side CubeManager::Lower(CubeWidgets& w) {
  return {PotentialSide::Down,        "에디셔널 잠재옵션",       w.downP_Dropdowns,      w.downNotice,
          &Item::downPotentialPossible, &Item::downPotentialGrade, &Item::downPotential, &Item::downPotentialN};
}

CubeManager::CubeManager(ItemInfoBase& _itemInfo, ItemSettingLogic& _itemSettingLogic, ItemSettingUIBase& _uiManager,
                         PopUpSink& _popUps, const PotentialLists& _lists, CubeWidgets& _widgets)
    : itemInfo(_itemInfo),
      itemSettingLogic(_itemSettingLogic),
      uiManager(_uiManager),
      popUps(_popUps),
      lists(_lists),
      widgets(_widgets) {
  // Dropdown 0 holds the grade and 1 to 3 the lines. Only a grade change has to rebuild lists; a
  // line change just refreshes the preview.
  widgets.upP_Dropdowns[0].onValueChanged = [this](Dropdown& d) { U_GradeChanged(d); };
  widgets.downP_Dropdowns[0].onValueChanged = [this](Dropdown& d) { D_GradeChanged(d); };
  for (auto* lines : {&widgets.upP_Dropdowns, &widgets.downP_Dropdowns})
    for (std::size_t k = 1; k < lines->size(); ++k) (*lines)[k].onValueChanged = [this](Dropdown&) { ShowPower(); };
}

// The handlers capture this, and the widgets are only borrowed, so none may stay bound.
CubeManager::~CubeManager() {
  for (auto* side : {&widgets.upP_Dropdowns, &widgets.downP_Dropdowns})
    for (Dropdown& d : *side) d.onValueChanged = nullptr;
}

void CubeManager::ShowPower() { ShowPowerLine(widgets.powerText, itemInfo, ApplyEdit()); }

void CubeManager::Init() {
  const Item* item = itemInfo.GetCurItem();
  for (const Side& side : {Upper(widgets), Lower(widgets)}) {
    if (item != nullptr) {
      InitSide(side, *item);
      continue;
    }
    for (Dropdown& d : side.dropdowns) d.ClearOptions();
    side.notice.SetText({});
  }
  // Needed although GradeChanged refreshes too: a missing item or a barred side never gets there,
  // and the upper side's refresh runs before the lower side has been refilled.
  ShowPower();
}

void CubeManager::InitSide(const Side& side, const Item& item) {
  Dropdown& grade = side.dropdowns[0];
  grade.ClearOptions();
  // All four dropdowns end up empty here, and the notice tells the reason.
  if (!(item.*side.possible)) {
    for (std::size_t k = 1; k < side.dropdowns.size(); ++k) side.dropdowns[k].ClearOptions();
    side.notice.SetText(std::string(side.name) + "을 설정할 수 없는 아이템입니다.");
    return;
  }
  grade.AddOptions({kPotentialGradeOptions.begin(), kPotentialGradeOptions.end()});
  // Set silently because GradeChanged is called directly below; notifying would fill the lines
  // twice. The option index is the numeric value of OptionGrade.
  grade.SetValueWithoutNotify(static_cast<int>(item.*side.grade));
  GradeChanged(side, grade.value());
}

void CubeManager::U_GradeChanged(Dropdown& dropdown) { GradeChanged(Upper(widgets), dropdown.value()); }

void CubeManager::D_GradeChanged(Dropdown& dropdown) { GradeChanged(Lower(widgets), dropdown.value()); }

std::vector<CubeManager::Side> CubeManager::Sides(std::optional<PotentialSide> only) {
  std::vector<Side> sides;
  for (const Side& side : {Upper(widgets), Lower(widgets)})
    if (!only || side.which == *only) sides.push_back(side);
  return sides;
}

// A side counts as writable when the item allows it and Refusal has no objection. Grade 0 passes
// too, so choosing no grade is an edit that clears the potential. If no side is left, the function
// returned is empty.
std::function<void(Item&)> CubeManager::ApplyEdit(std::optional<PotentialSide> only) {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr) return {};
  std::vector<Side> writable;
  for (const Side& side : Sides(only))
    if (item->*side.possible && Refusal(side, *item).empty()) writable.push_back(side);
  if (writable.empty()) return {};
  // Unlike a snapshot, this reads the dropdowns when it runs, so it must be called while the
  // manager exists and before the choosers change.
  return [this, writable = std::move(writable)](Item& curItem) {
    for (const Side& side : writable) (void)ApplySide(side, curItem);
  };
}

void CubeManager::GradeChanged(const Side& side, int gradeOption) {
  FillLines(side, gradeOption);
  ShowPower();
}

void CubeManager::FillLines(const Side& side, int gradeOption) {
  // Emptied before any check, so that an early return leaves no options of another grade; Refusal
  // takes an empty line as a sign that no list exists.
  for (std::size_t k = 1; k < side.dropdowns.size(); ++k) side.dropdowns[k].ClearOptions();
  side.notice.SetText({});
  const Item* item = itemInfo.GetCurItem();
  // The range check guards both the cast to OptionGrade and the lookup of the grade's text.
  if (item == nullptr || gradeOption <= 0 || gradeOption >= static_cast<int>(kPotentialGradeOptions.size())) return;

  const auto grade = static_cast<OptionGrade>(gradeOption);
  if (!lists.Has(side.which, grade, item->type, item->reqLev)) {
    side.notice.SetText(NoListText(kPotentialGradeOptions[static_cast<std::size_t>(gradeOption)], side.name));
    return;
  }
  const auto block = [&](int slot) {
    return side.which == PotentialSide::Up ? lists.GetUpPotentialList(grade, item->type, item->reqLev, slot)
                                           : lists.GetDownPotentialList(grade, item->type, item->reqLev, slot);
  };
  // Slot 0 supplies the first line, and slot 1 is fetched once and shared by the second and third.
  const std::vector<std::string> first = block(0);
  const std::vector<std::string> rest = block(1);
  for (std::size_t k = 1; k < side.dropdowns.size(); ++k) side.dropdowns[k].AddOptions(k == 1 ? first : rest);

  // The item's stored lines belong to its stored grade; under another grade there is nothing to
  // restore.
  if (grade != item->*side.grade) return;
  for (std::size_t k = 1; k < side.dropdowns.size(); ++k) {
    Dropdown& line = side.dropdowns[k];
    // Dropdown k shows stored line k - 1, since dropdown 0 is the grade.
    line.SetValueWithoutNotify(RestoredOption(line.options(), (item->*side.numbers)[k - 1], (item->*side.lines)[k - 1]));
  }
}

// An empty result means no objection, which includes a barred side and grade 0. The line options
// are examined only for a real grade.
std::string CubeManager::Refusal(const Side& side, const Item& item) const {
  const int g = side.dropdowns[0].value();
  if (!(item.*side.possible) || g <= 0) return {};
  for (std::size_t k = 1; k < side.dropdowns.size(); ++k) {
    const Dropdown& line = side.dropdowns[k];
    // Has to come before the parse below, which indexes the options.
    if (line.options().empty())
      return NoListText(kPotentialGradeOptions[static_cast<std::size_t>(g)], side.name) + " " +
             std::string(side.name) + "은 바뀌지 않았습니다.";
    if (Potential(line.options()[static_cast<std::size_t>(line.value())]).potentialOption == PotentialOption::None)
      return "읽을 수 없는 옵션이 있어 " + std::string(side.name) + "은 바뀌지 않았습니다.";
  }
  return {};
}

std::string CubeManager::ApplySide(const Side& side, Item& item) const {
  if (!(item.*side.possible)) return {};
  // Checked before the first write, so a side is changed completely or left as it was.
  if (std::string refusal = Refusal(side, item); !refusal.empty()) return refusal;
  const int g = side.dropdowns[0].value();
  auto& lines = item.*side.lines;
  auto& numbers = item.*side.numbers;
  item.*side.grade = static_cast<OptionGrade>(g);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const Dropdown& line = side.dropdowns[k + 1];
    // With grade 0 each line becomes a default Potential and its number 0, and the empty dropdowns
    // are not indexed. With a grade, option 5 in dropdown 2 is stored as lines[1] and numbers[1] =
    // 5, which RestoredOption later uses to select it again.
    lines[k] = g > 0 ? Potential(line.options()[static_cast<std::size_t>(line.value())]) : Potential();
    numbers[k] = g > 0 ? line.value() : 0;
  }
  return {};
}

void CubeManager::CubePotentialApply(std::optional<PotentialSide> only) {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr || (!item->upPotentialPossible && !item->downPotentialPossible)) return;

  std::vector<std::string> refusals;
  // Collected before the item is touched but shown last. A refused side doesn't block the other:
  // one press can report success for one potential and a refusal for the other.
  for (const Side& side : Sides(only))
    if (std::string refusal = Refusal(side, *item); !refusal.empty()) refusals.push_back(std::move(refusal));
  const std::function<void(Item&)> edit = ApplyEdit(only);
  // The success message is raised below instead of being passed in, so it appears after the
  // settings display has been refreshed.
  if (edit && itemInfo.ApplyToCurItem(edit, {})) {
    uiManager.TurnOnItemSetting(itemSettingLogic.GetItemSettingData(), itemSettingLogic.GetCurPath());
    popUps.GeneratePopUp(kCubeAppliedMessage);
    ShowPower();
  }
  for (const std::string& refusal : refusals) popUps.GeneratePopUp(refusal);
}

}  // namespace temset

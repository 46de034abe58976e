/*
 * Lets the user choose a soul and one of its options, previews the effect on combat power and
 * applies the choice to the item being edited. The soul chooser drives the option chooser: each
 * change refills the options and refreshes the power line. ApplyEdit turns the two selections into
 * one edit, which both the preview and ApplySoul use, so they cannot differ.
 */
#include "enhancement/soul_manager.h"

#include <string>
#include <vector>

#include "enhancement/power_line.h"
#include "model/potential.h"
#include "rules/soul_options.h"

namespace temset {
namespace {

// Selects the first option that reads exactly `text`; no such option leaves the chooser as it is.
void SelectLabel(Dropdown& dropdown, const std::string& text) {
  const std::vector<std::string>& options = dropdown.options();
  for (std::size_t k = 0; k < options.size(); ++k) {
    if (options[k] == text) {
      dropdown.SetValue(static_cast<int>(k));
      return;
    }
  }
}

}  // namespace

SoulManager::SoulManager(ItemInfoBase& _itemInfo, SoulWidgets& _widgets) : itemInfo(_itemInfo), widgets(_widgets) {
  widgets.soulDropdown.ClearOptions();
  widgets.soulDropdown.AddOptions(std::vector<std::string>(kSoulNames.begin(), kSoulNames.end()));
  widgets.soulDropdown.onValueChanged = [this](Dropdown& d) { OnDropdownChanged(d); };
  widgets.soulOptionDropdown.onValueChanged = [this](Dropdown&) { ShowPower(); };
  // Called by hand so that the option list, notice and power line match the initial soul before
  // the user touches anything.
  OnDropdownChanged(widgets.soulDropdown);
}

// Both handlers capture this, while the widgets are only referenced and may outlive the manager,
// so the handlers are removed here.
SoulManager::~SoulManager() {
  widgets.soulDropdown.onValueChanged = nullptr;
  widgets.soulOptionDropdown.onValueChanged = nullptr;
}

void SoulManager::ShowPower() { ShowPowerLine(widgets.powerText, itemInfo, ApplyEdit()); }

void SoulManager::UIReset() {
  const Item* item = itemInfo.GetCurItem();
  const bool takesSoul = item != nullptr && TakesSoul(item->type);
  widgets.soulPanel.SetActive(takesSoul);
  widgets.impossible.SetActive(item != nullptr && !takesSoul);
  ShowPower();
  if (item == nullptr) return;
  // Copies: choosing a soul runs the change handler before the option is looked at.
  const std::string soul = item->soul;
  const std::string option = item->soulOption ? item->soulOption->ToString() : std::string();
  const bool hasOption = item->soulOption.has_value();
  // The soul must be selected before the option, because its change handler refills the option
  // list and would drop an option chosen earlier.
  if (!soul.empty()) SelectLabel(widgets.soulDropdown, soul);
  if (hasOption) SelectLabel(widgets.soulOptionDropdown, option);
}

void SoulManager::OnDropdownChanged(Dropdown& dropdown) {
  widgets.soulOptionDropdown.ClearOptions();
  const auto list = SoulOptionList(dropdown.value());
  widgets.soulOptionDropdown.AddOptions(std::vector<std::string>(list.begin(), list.end()));
  widgets.notice.SetText(list.empty() ? std::string(kSoulNoOptionsText) : std::string());
  ShowPower();
}

// Returns an empty function when there is nothing to apply: no item, a type that takes no soul, or
// a selection out of range. The edit holds its own copies of the texts, so refilling the choosers
// later does not affect it.
std::function<void(Item&)> SoulManager::ApplyEdit() {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr || !TakesSoul(item->type)) return {};
  const int s = widgets.soulDropdown.value();
  const int o = widgets.soulOptionDropdown.value();
  const std::vector<std::string>& souls = widgets.soulDropdown.options();
  const std::vector<std::string>& options = widgets.soulOptionDropdown.options();
  // A soul without options: the notice already says why.
  if (s < 0 || static_cast<std::size_t>(s) >= souls.size() || o < 0 || static_cast<std::size_t>(o) >= options.size())
    return {};
  std::string soul = std::string(SoulNamePrefix(s, o)) + souls[static_cast<std::size_t>(s)];
  Potential line(options[static_cast<std::size_t>(o)]);
  return [soul = std::move(soul), line = std::move(line)](Item& i) {
    i.soul = soul;
    i.soulOption = line;
  };
}

void SoulManager::ApplySoul() {
  const std::function<void(Item&)> edit = ApplyEdit();
  if (!edit || !itemInfo.ApplyToCurItem(edit, kSoulAppliedMessage)) return;
  // The item now carries the soul, so the line is weighed again from the new figure.
  ShowPower();
}

}  // namespace temset

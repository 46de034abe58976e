#include "enhancement/growth_manager.h"

#include <string>
#include <vector>

#include "enhancement/power_line.h"
#include "rules/growth_items.h"
#include "rules/growth_share.h"

namespace temset {

GrowthManager::GrowthManager(ItemInfoBase& _itemInfo, GrowthWidgets& _widgets)
    : itemInfo(_itemInfo), widgets(_widgets) {
  for (Dropdown& d : widgets.option_Dropdowns) d.onValueChanged = [this](Dropdown&) { ShowPower(); };
}

GrowthManager::~GrowthManager() {
  for (Dropdown& d : widgets.option_Dropdowns) d.onValueChanged = nullptr;
}

// An item whose growth is not set here would only be saved again: nothing to weigh.
void GrowthManager::ShowPower() {
  const Item* item = itemInfo.GetCurItem();
  const bool setHere = item != nullptr && item->isBasicGrowth && FindGrowthRow(item->name) != nullptr;
  ShowPowerLine(widgets.powerText, itemInfo, setHere ? ApplyEdit() : std::function<void(Item&)>());
}

void GrowthManager::ResetPanel() {
  widgets.growthPanel.SetActive(true);
  widgets.explanation2.SetActive(false);
  for (Dropdown& dropdown : widgets.option_Dropdowns) dropdown.ClearOptions();
}

void GrowthManager::UIReset() {
  FillPanel();
  ShowPower();
}

void GrowthManager::FillPanel() {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr || !item->isBasicGrowth) {
    widgets.growthPanel.SetActive(false);
    widgets.explanation1.SetActive(item != nullptr);
    widgets.explanation2.SetActive(false);
    return;
  }
  widgets.explanation1.SetActive(false);
  const GrowthRow* row = FindGrowthRow(item->name);
  if (row == nullptr) {
    widgets.growthPanel.SetActive(false);
    widgets.explanation2.SetActive(true);
    return;
  }
  const GrowthValues growth = GrowthOf(*item);
  ResetPanel();
  std::vector<std::string> steps;
  for (int k = 0; k <= row->maximum; ++k) steps.push_back("+" + std::to_string(k));
  for (std::size_t k = 0; k < widgets.option_Dropdowns.size(); ++k) {
    if (!row->grows[k]) continue;
    Dropdown& dropdown = widgets.option_Dropdowns[k];
    dropdown.AddOptions(steps);
    // A value outside the steps (only a file can hold one) shows as the nearest step.
    dropdown.SetValue(growth[k]);
  }
}

std::function<void(Item&)> GrowthManager::ApplyEdit() {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr) return {};
  GrowthValues growth = GrowthOf(*item);
  const GrowthRow* row = FindGrowthRow(item->name);
  if (row != nullptr) {
    for (std::size_t k = 0; k < growth.size(); ++k) {
      const Dropdown& dropdown = widgets.option_Dropdowns[k];
      // A dropdown left empty (the panel not opened for this item) changes nothing.
      if (row->grows[k] && !dropdown.options().empty()) growth[k] = dropdown.value();
    }
  }
  return [growth](Item& i) { ReplaceGrowthShare(i, growth); };
}

void GrowthManager::ApplyGrowth() {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr) return;
  // Another item keeps its values; it is saved and redrawn all the same, without a message.
  const bool setHere = FindGrowthRow(item->name) != nullptr;
  if (!itemInfo.ApplyToCurItem(ApplyEdit(), setHere ? kGrowthAppliedMessage : std::string_view{})) return;
  ShowPower();
}

}  // namespace temset

/*
 * Runs a panel of paired dropdowns, where the first of a pair picks a bonus kind and the second a
 * value for it. Changing a kind refills its value list, and changes on either side refresh the
 * power line. ApplyEdit packs the current choices into a function that serves both the preview and
 * AdditionalApply. The current item is fetched anew on each call and never stored, so UIReset has
 * to run when another item becomes current.
 */
#include "enhancement/additional_manager.h"

#include <algorithm>
#include <stdexcept>

#include "enhancement/power_line.h"
#include "platform/log.h"

namespace temset {

const std::array<std::string_view, kAdditionalKindCount>& AdditionalKindLabels() {
  // Fewer texts than kAdditionalKindCount would still compile and leave empty labels at the end,
  // so add a label whenever a kind is added.
  static constexpr std::array<std::string_view, kAdditionalKindCount> kLabels{"없음",
                                                                              "STR",
                                                                              "DEX",
                                                                              "INT",
                                                                              "LUK",
                                                                              "STR + DEX",
                                                                              "STR + INT",
                                                                              "STR + LUK",
                                                                              "DEX + INT",
                                                                              "DEX + LUK",
                                                                              "INT + LUK",
                                                                              "최대 HP",
                                                                              "최대 MP",
                                                                              "공격력",
                                                                              "마력",
                                                                              "올스탯 %",
                                                                              "보스 몬스터 공격 시 데미지 %",
                                                                              "데미지 %"};
  return kLabels;
}

const std::array<std::string_view, 2>& AdditionalExplanationTexts() {
  static constexpr std::array<std::string_view, 2> kTexts{"추가 옵션을 선택한 뒤 적용을 누르세요.",
                                                          "이 아이템에는 추가 옵션을 부여할 수 없습니다."};
  return kTexts;
}

AdditionalManager::AdditionalManager(ItemInfoBase& _itemInfo, ItemSettingLogic& _itemSettingLogic,
                                     ISFileManager& _fileManager, PopUpSink& _popUps,
                                     std::vector<Dropdown*> _additionals, std::vector<Dropdown*> _additionalValues,
                                     std::array<Panel*, 2> _explanations)
    : itemInfo(_itemInfo),
      itemSettingLogic(_itemSettingLogic),
      fileManager(_fileManager),
      popUps(_popUps),
      additionals(std::move(_additionals)),
      additionalValues(std::move(_additionalValues)),
      explanations(_explanations) {
  const auto isNull = [](const auto* p) { return p == nullptr; };
  // Tests the members, as the parameters have been moved from. Equal sizes matter because
  // additionalsChanged uses a kind chooser's position to index the value choosers, and the
  // pointers are later used without a check.
  if (additionals.size() != additionalValues.size() || std::any_of(additionals.begin(), additionals.end(), isNull) ||
      std::any_of(additionalValues.begin(), additionalValues.end(), isNull) ||
      std::any_of(explanations.begin(), explanations.end(), isNull))
    throw std::invalid_argument("AdditionalManager needs one kind and one value chooser per line and two panels");
  // The handlers capture this, which is why the class can't be copied and the destructor has to
  // unhook them.
  for (Dropdown* kind : additionals) kind->onValueChanged = [this](Dropdown& d) { additionalsChanged(d); };
  for (Dropdown* value : additionalValues) value->onValueChanged = [this](Dropdown&) { ShowPower(); };
}

AdditionalManager::~AdditionalManager() {
  // The choosers may outlive the panel's manager; leave them no handler that points at it.
  for (Dropdown* kind : additionals) kind->onValueChanged = nullptr;
  for (Dropdown* value : additionalValues) value->onValueChanged = nullptr;
}

void AdditionalManager::ShowPower() { ShowPowerLine(powerText, itemInfo, ApplyEdit()); }

Item* AdditionalManager::AdditionalItem() {
  Item* item = itemInfo.GetCurItem();
  // Null covers both no current item and an item that can't carry bonus stats; callers treat the
  // two alike.
  return item != nullptr && item->isAdditionalOption ? item : nullptr;
}

void AdditionalManager::UIReset() {
  // Uses the notifying setter on purpose: additionalsChanged is what empties the value list beside
  // the chooser.
  for (Dropdown* kind : additionals) kind->SetValue(0);
  const bool possible = AdditionalItem() != nullptr;
  explanations[0]->SetActive(possible);
  explanations[1]->SetActive(!possible);
  // Brings the line up to date with the new item even if no chooser had to change.
  ShowPower();
}

void AdditionalManager::additionalsChanged(Dropdown& dropdown) {
  // The line is identified by the chooser's address, so the handler must receive the very object
  // that was bound, not a copy.
  const auto line = std::find(additionals.begin(), additionals.end(), &dropdown);
  if (line == additionals.end()) {
    log::Error("additionalsChanged: 추가 옵션 줄이 아닌 드롭다운");
    return;
  }
  const auto idx = static_cast<std::size_t>(line - additionals.begin());
  // The old values belong to the previous kind, so they go before any check. The refresh that
  // follows serves a line set to "none", which returns early; an accepted kind refreshes again
  // once its values are in.
  additionalValues[idx]->ClearOptions();
  ShowPower();

  const Item* item = AdditionalItem();
  // Setting the value back fires this handler again, which clears the line; nothing is left to do.
  if (item == nullptr && dropdown.value() != 0) dropdown.SetValue(0);
  // Also protects the item pointer used below: without an eligible item, the chooser has just been
  // put back to 0.
  if (dropdown.value() == 0) return;

  const int kind = dropdown.value();
  // Refused without a pop-up, unlike a duplicate kind.
  if (IsWeaponOnlyAdditional(kind) && !IsAdditionalWeapon(item->type)) {
    dropdown.SetValue(0);
    return;
  }
  for (const Dropdown* other : additionals) {
    if (other != &dropdown && other->value() == kind) {
      dropdown.SetValue(0);
      popUps.GeneratePopUp(kAdditionalKindTakenMessage);
      return;
    }
  }
  additionalValues[idx]->AddOptions(GetadditionalValues(static_cast<int>(idx)));
  ShowPower();
}

std::vector<std::string> AdditionalManager::GetadditionalValues(int idx) {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr || idx < 0 || static_cast<std::size_t>(idx) >= additionals.size()) return {};
  return AdditionalOptionTexts(*item, additionals[static_cast<std::size_t>(idx)]->value());
}

std::function<void(Item&)> AdditionalManager::ApplyEdit() {
  // An empty function means there is nothing to apply; callers test for it before use.
  if (AdditionalItem() == nullptr) return {};
  std::vector<std::pair<int, int>> chosen;  // kind, value option
  for (std::size_t i = 0; i < additionals.size(); ++i)
    if (additionals[i]->value() != 0) chosen.emplace_back(additionals[i]->value(), additionalValues[i]->value());
  // The choices are copied into the function, so moving a chooser afterwards doesn't alter an edit
  // already made.
  return [chosen = std::move(chosen)](Item& item) {
    // Clearing first drops kinds that are no longer chosen. With every line on "none" the edit is
    // still a real one: it just removes the bonus stats.
    item.SetAdditionalToZero();
    for (const auto& [kind, option] : chosen)
      if (const auto value = AdditionalValue(item, kind, option)) AddAdditional(item, kind, *value);
  };
}

void AdditionalManager::AdditionalApply() {
  const std::function<void(Item&)> apply = ApplyEdit();
  // The empty edit is tested first so that it never reaches ApplyToCurItem. After a successful
  // apply the item itself has changed, so the comparison is drawn again.
  if (!apply || !itemInfo.ApplyToCurItem(apply, kAdditionalAppliedMessage)) return;
  ShowPower();
}

}  // namespace temset

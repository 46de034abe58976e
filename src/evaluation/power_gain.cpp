#include "evaluation/power_gain.h"

#include <algorithm>

#include "evaluation/class_fit.h"
#include "evaluation/convert_power.h"
#include "evaluation/slots.h"

namespace temset {

PowerFigure FigureOf(const ItemSettingData& data, const SetOptionPrefabs& setCards) {
  CombatPower power(data, setCards);
  PowerFigure figure;
  figure.text = power.GetCombatPower();
  figure.factors = power.factors();
  return figure;
}

std::optional<PowerFigure> FigureAfter(const ItemSettingLogic& itemSettingLogic, const SettingChanges::Edit& edit) {
  ItemSettingData copy = itemSettingLogic.GetItemSettingData();
  if (!edit(copy)) return std::nullopt;
  CompleteForSave(copy);
  return FigureOf(copy, itemSettingLogic.setOptionPrefabs);
}

std::optional<std::int64_t> PowerChange(const PowerFigure& before, const PowerFigure& after) {
  if (!before.factors.power || !after.factors.power) return std::nullopt;
  return *after.factors.power - *before.factors.power;
}

std::string SignedPower(std::int64_t change) {
  if (change == 0) return "0";
  // The magnitude of the most negative change still fits: both figures are non-negative.
  return (change > 0 ? "+" : "-") + convertPower(change > 0 ? change : -change);
}

PowerBreakdown BreakDown(const ItemSettingLogic& itemSettingLogic) {
  const ItemSettingData& data = itemSettingLogic.GetItemSettingData();
  PowerBreakdown result;
  result.figure = FigureOf(data, itemSettingLogic.setOptionPrefabs);
  for (std::size_t s = 0; s < data.items.size(); ++s) {
    if (data.items[s].IsEmpty()) continue;
    // Taking off as the detail panel does: the item goes to the inventory, which the figure does not count.
    const auto without = FigureAfter(itemSettingLogic, [s](ItemSettingData& d) {
      d.Inventory.push_back(std::move(d.items[s]));
      d.items[s] = Item();
      return true;
    });
    ItemShare share;
    share.slot = static_cast<int>(s);
    share.name = data.items[s].name;
    share.change = PowerChange(result.figure, *without);
    share.textWithout = without->text;
    result.shares.push_back(std::move(share));
  }
  // An item without which there is no figure only when the setting has one: otherwise no share is known.
  const bool known = result.figure.factors.power.has_value();
  std::stable_sort(result.shares.begin(), result.shares.end(), [known](const ItemShare& a, const ItemShare& b) {
    if (a.change.has_value() != b.change.has_value()) return known ? !a.change.has_value() : a.change.has_value();
    return a.change && b.change && *a.change < *b.change;
  });
  return result;
}

std::vector<RankedItem> RankSlot(const ItemSettingLogic& itemSettingLogic, int slot, ItemType kind) {
  std::vector<RankedItem> ranked;
  const int list = ListIndexOfKind(kind);
  if (list < 0 || static_cast<std::size_t>(list) >= itemSettingLogic.itemDictionary.itemListList.size()) return ranked;
  if (slot < 0 || static_cast<std::size_t>(slot) >= kSlotCount || ListIndexOfKind(TypeFromIndex(slot)) != list)
    return ranked;
  // The list's own kind stands for the whole list (every kind of secondary weapon for SubWeapon).
  const bool wholeList = static_cast<int>(kind) == list;
  const ItemSettingData& data = itemSettingLogic.GetItemSettingData();
  const PowerFigure before = FigureOf(data, itemSettingLogic.setOptionPrefabs);
  const std::vector<Item>& items = *itemSettingLogic.itemDictionary.itemListList[static_cast<std::size_t>(list)];
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if ((!wholeList && item.type != kind) || !ClassGroupFits(data.charaacterClassGroup, item.reqClassGroup)) continue;
    // As the browser's "get" puts a catalogue item into the slot it was opened from.
    const auto after = FigureAfter(itemSettingLogic, [&](ItemSettingData& d) {
      d.items[static_cast<std::size_t>(slot)] = item.DeepCopy();
      return true;
    });
    ranked.push_back({i, &item, PowerChange(before, *after), after->text, after->factors.power});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const RankedItem& a, const RankedItem& b) {
    if (a.change.has_value() != b.change.has_value()) return a.change.has_value();
    return a.change && b.change && *a.change > *b.change;
  });
  return ranked;
}

}  // namespace temset

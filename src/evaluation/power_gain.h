#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "evaluation/combat_power.h"
#include "evaluation/setting_changes.h"

// What a change would do to the combat power, and what the figure is made of, before anything is spent.
namespace temset {

// The figure a setting shows and the factors of the one computation that made it.
struct PowerFigure {
  std::string text;
  CombatPower::Factors factors;
};

PowerFigure FigureOf(const ItemSettingData& data, const SetOptionPrefabs& setCards);

// The figure the open setting would show after `edit`, found on a copy completed as a save completes it:
// nothing is saved, shown or changed. Empty when the edit refuses.
std::optional<PowerFigure> FigureAfter(const ItemSettingLogic& itemSettingLogic, const SettingChanges::Edit& edit);

// after − before, when both are figures.
std::optional<std::int64_t> PowerChange(const PowerFigure& before, const PowerFigure& after);

// A change in the app's units with its sign: "+1만2", "-35", "0".
std::string SignedPower(std::int64_t change);

// One equipped item's share: the change if it were taken off (negative for an item that adds).
struct ItemShare {
  int slot = -1;
  std::string name;
  std::optional<std::int64_t> change;  // empty when the setting would show no figure without it
  std::string textWithout;
};

struct PowerBreakdown {
  PowerFigure figure;
  // Largest share first: an item without which there is no figure, then the most negative change.
  std::vector<ItemShare> shares;
};

PowerBreakdown BreakDown(const ItemSettingLogic& itemSettingLogic);

// A catalogue item put into a slot, and what it would do.
struct RankedItem {
  std::size_t index = 0;  // in its catalogue list
  const Item* item = nullptr;
  std::optional<std::int64_t> change;  // empty when either figure is a message
  std::string textAfter;
  std::optional<std::int64_t> powerAfter;  // empty when the figure after is a message
};

// The catalogue items of `kind` that the setting's class group may wear, each put into `slot` as the
// browser puts it, best first (those with no figure last, in catalogue order). Empty when `kind` has no
// list or the slot is out of range.
std::vector<RankedItem> RankSlot(const ItemSettingLogic& itemSettingLogic, int slot, ItemType kind);

}  // namespace temset

#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "storage/item_setting_data.h"

namespace temset {

// One applied change of the open setting, kept as what it touched only: the slots that differ, the level
// and extra stats when they changed, and of the inventory, after the items both sides share at its start,
// either a run that replaced another (what follows being the same) or a few items that left with the rest
// moved up and items added at the end. The second is the shape of equipping from the inventory, so that a
// step holds none of the items that only moved up. The name and class are never part of a step.
struct SettingStep {
  struct Slot {
    std::size_t index = 0;
    Item before, after;
  };
  std::vector<Slot> slotChanges;
  std::size_t inventoryStart = 0;        // items in front that both sides share
  std::size_t inventorySizeBefore = 0;   // the whole inventory's size on each side
  std::size_t inventorySizeAfter = 0;
  std::vector<Item> inventoryBefore, inventoryAfter;  // the run at inventoryStart on each side
  std::vector<Item> inventoryAppended;                // what the change added at the end
  std::optional<PlusStat> plusBefore, plusAfter;

  static SettingStep Between(const ItemSettingData& before, const ItemSettingData& after);
  bool Empty() const;
  // The setting `from` with the step taken forward (before → after) or back; none when `from` is not a
  // setting the step starts from (its inventory has another size).
  std::optional<ItemSettingData> Take(const ItemSettingData& from, bool forward) const;
  // The items the step holds: what it costs beyond its own few words.
  std::size_t ItemCount() const;
};

// The steps of the open setting, newest last. Undo walks back through them, redo forward again; a new step
// after an undo drops the steps that could have been redone. The oldest step goes when there are more than
// kMaxSteps.
class SettingHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;

  // A saved change from `before` to `after`; a change that touched nothing is no step.
  void Record(const ItemSettingData& before, const ItemSettingData& after);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }

  // The setting as it was before the last step, or after the next undone one, made from `current`; none
  // when there is no such step. Nothing moves until the result is saved and Undone / Redone is called.
  std::optional<ItemSettingData> BeforeLast(const ItemSettingData& current) const;
  std::optional<ItemSettingData> AfterNext(const ItemSettingData& current) const;
  void Undone();
  void Redone();

  // The setting closed, another opened or this one deleted.
  void Clear();

  // Runs after every change of what can be undone or redone.
  std::function<void()> onChanged;

 private:
  void Changed() const {
    if (onChanged) onChanged();
  }

  std::deque<SettingStep> undo_;
  std::vector<SettingStep> redo_;  // the next step to redo last
};

}  // namespace temset

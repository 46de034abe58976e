/*
 * Keeps undo and redo as differences between settings instead of whole copies. Between finds what
 * changed, and Take applies that difference in either direction to a setting of the expected
 * inventory size. SettingHistory holds the steps in two stacks whose last elements are next in
 * turn. BeforeLast and AfterNext just compute a result; the stacks move when the caller reports
 * success through Undone or Redone, so a failed save leaves them as they were.
 */
#include "evaluation/setting_history.h"

#include <algorithm>

namespace temset {
namespace {

// A change in a field not compared here would not be recorded as a plusStat change.
bool SamePlusStat(const PlusStat& a, const PlusStat& b) {
  return a.isReboot == b.isReboot && a.Level == b.Level && a.stats == b.stats && a.criDamage == b.criDamage;
}

}  // namespace

SettingStep SettingStep::Between(const ItemSettingData& before, const ItemSettingData& after) {
  SettingStep step;
  for (std::size_t i = 0; i < kSlotCount; ++i)
    if (before.items[i] != after.items[i]) step.slotChanges.push_back({i, before.items[i], after.items[i]});

  const std::vector<Item>& b = before.Inventory;
  const std::vector<Item>& a = after.Inventory;
  const std::size_t shorter = std::min(b.size(), a.size());
  std::size_t start = 0;
  while (start < shorter && b[start] == a[start]) ++start;
  // The sizes let Take refuse a setting that this step does not fit.
  step.inventoryStart = start;
  step.inventorySizeBefore = b.size();
  step.inventorySizeAfter = a.size();
  const auto at = [](const std::vector<Item>& v, std::size_t k) { return v.begin() + static_cast<std::ptrdiff_t>(k); };

  // A run in place of another: the items after it shared, not counting those shared at the start.
  std::size_t end = 0;
  while (end < shorter - start && b[b.size() - 1 - end] == a[a.size() - 1 - end]) ++end;
  // The cost is the number of items the step must store. Limiting `end` to what `start` left over
  // keeps the two shared stretches from overlapping.
  std::size_t cost = (b.size() - start - end) + (a.size() - start - end);
  std::size_t bestRemoved = 0;  // 0: the run in place
  // Or a few items leave at `start`, the rest moves up unchanged and new items follow it.
  constexpr std::size_t kMostRemoved = 4;
  // Before [A, B, C, D] and after [A, C, D, E], `start` is 1 and the run in place costs 3 + 3 = 6.
  // Removing B and appending E costs 1 + 1 = 2 and wins.
  for (std::size_t removed = 1; removed <= std::min(kMostRemoved, b.size() - start); ++removed) {
    const std::size_t kept = b.size() - start - removed;
    // The size test comes first because std::equal reads as many items from `a` as are kept.
    if (a.size() < start + kept || !std::equal(at(b, start + removed), b.end(), at(a, start))) continue;
    const std::size_t moveCost = removed + (a.size() - start - kept);
    if (moveCost < cost) {
      cost = moveCost;
      bestRemoved = removed;
    }
    // One more removed item adds two to the cost, so the first match is the cheapest.
    break;
  }
  if (bestRemoved == 0) {
    step.inventoryBefore.assign(at(b, start), b.end() - static_cast<std::ptrdiff_t>(end));
    step.inventoryAfter.assign(at(a, start), a.end() - static_cast<std::ptrdiff_t>(end));
  } else {
    step.inventoryBefore.assign(at(b, start), at(b, start + bestRemoved));
    step.inventoryAppended.assign(at(a, start + (b.size() - start - bestRemoved)), a.end());
  }

  if (!SamePlusStat(before.plusStat, after.plusStat)) {
    step.plusBefore = before.plusStat;
    step.plusAfter = after.plusStat;
  }
  return step;
}

bool SettingStep::Empty() const {
  return slotChanges.empty() && inventoryBefore.empty() && inventoryAfter.empty() && inventoryAppended.empty() &&
         !plusBefore;
}

std::optional<ItemSettingData> SettingStep::Take(const ItemSettingData& from, bool forward) const {
  const std::size_t size = forward ? inventorySizeBefore : inventorySizeAfter;
  const std::vector<Item>& leaving = forward ? inventoryBefore : inventoryAfter;
  const std::vector<Item>& coming = forward ? inventoryAfter : inventoryBefore;
  const std::size_t appended = inventoryAppended.size();
  // Going back, the appended items at the end must lie outside the run that leaves. Sizes alone
  // are checked, not the items themselves.
  if (from.Inventory.size() != size || inventoryStart + leaving.size() + (forward ? 0 : appended) > size)
    return std::nullopt;

  ItemSettingData to = from;
  for (const Slot& slot : slotChanges) to.items[slot.index] = forward ? slot.after : slot.before;
  std::vector<Item>& inventory = to.Inventory;
  // The appended items go first, while they are still the tail. Undoing the example in Between,
  // [A, C, D, E] shrinks to [A, C, D], and B is then inserted at 1.
  if (!forward) inventory.resize(inventory.size() - appended);
  const auto at = inventory.begin() + static_cast<std::ptrdiff_t>(inventoryStart);
  // erase returns the place where the run began, which is where its replacement belongs.
  const auto rest = inventory.erase(at, at + static_cast<std::ptrdiff_t>(leaving.size()));
  inventory.insert(rest, coming.begin(), coming.end());
  if (forward) inventory.insert(inventory.end(), inventoryAppended.begin(), inventoryAppended.end());
  if (plusBefore && plusAfter) to.plusStat = forward ? *plusAfter : *plusBefore;
  return to;
}

std::size_t SettingStep::ItemCount() const {
  return 2 * slotChanges.size() + inventoryBefore.size() + inventoryAfter.size() + inventoryAppended.size();
}

void SettingHistory::Record(const ItemSettingData& before, const ItemSettingData& after) {
  SettingStep step = SettingStep::Between(before, after);
  // An edit that changed nothing recorded here returns before redo_ is cleared, so redo stays
  // possible.
  if (step.Empty()) return;
  redo_.clear();
  undo_.push_back(std::move(step));
  while (undo_.size() > kMaxSteps) undo_.pop_front();
  Changed();
}

std::optional<ItemSettingData> SettingHistory::BeforeLast(const ItemSettingData& current) const {
  if (undo_.empty()) return std::nullopt;
  return undo_.back().Take(current, false);
}

std::optional<ItemSettingData> SettingHistory::AfterNext(const ItemSettingData& current) const {
  if (redo_.empty()) return std::nullopt;
  return redo_.back().Take(current, true);
}

void SettingHistory::Undone() {
  if (undo_.empty()) return;
  // The same step serves both directions, so it is moved across, not computed again.
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  Changed();
}

void SettingHistory::Redone() {
  if (redo_.empty()) return;
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  Changed();
}

void SettingHistory::Clear() {
  // Changed is called just when there was something to drop.
  if (undo_.empty() && redo_.empty()) return;
  undo_.clear();
  redo_.clear();
  Changed();
}

}  // namespace temset

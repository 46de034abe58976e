/*
 * Works out which pieces of each set the equipped items fill. CountSets marks worn pieces item by
 * item, with PieceOf choosing the piece, and only then lets ApplyLuckyItem fill one more piece per
 * qualifying set. The lucky piece is kept apart from `worn`, so the count can be read with or
 * without it.
 */
#include "evaluation/set_counts.h"

#include <algorithm>
#include <array>

#include "evaluation/slots.h"

namespace temset {
namespace {

// Where a lucky item may sit, in the order it is looked for.
constexpr std::array<int, 8> kLuckyCheckOrder{9, 15, 7, 0, 1, 2, 3, 16};

const SetCardTemplate* CardOf(const SetOptionPrefabs& cards, SetName set) {
  const int n = static_cast<int>(set);
  if (n < 1 || n >= static_cast<int>(cards.size())) return nullptr;
  const SetCardTemplate& card = cards[static_cast<std::size_t>(n)];
  return card.empty() ? nullptr : &card;
}

// Only the first lucky item of the order is used, and only by sets with three or more pieces really worn.
void ApplyLuckyItem(const ItemSettingData& data, std::vector<SetCount>& counts) {
  for (const int slot : kLuckyCheckOrder) {
    const Item& lucky = data.items[static_cast<std::size_t>(slot)];
    if (lucky.IsEmpty() || !lucky.isLucky) continue;
    const ItemType kind = TypeFromIndex(slot);
    // A lucky item that fills no piece does not end the search; the next slot in the order is
    // tried.
    bool used = false;
    for (SetCount& count : counts) {
      // With 3 pieces worn and a free piece of the slot's kind, Count() becomes 4; with 2 worn
      // nothing is added.
      if (count.CountExcludingLuckyItem() < 3) continue;
      const auto& types = count.card->itemTypes;
      for (std::size_t j = 0; j < count.worn.size() && j < types.size(); ++j) {
        if (types[j] == kind && !count.worn[j]) {
          count.luckyIndex = static_cast<int>(j);
          count.luckyItemName = lucky.name;
          used = true;
          // Leaves only the piece loop, so the same item can also fill one piece in each further
          // set.
          break;
        }
      }
    }
    if (used) return;
  }
}

}  // namespace

int SetCount::CountExcludingLuckyItem() const {
  return static_cast<int>(std::count(worn.begin(), worn.end(), true));
}

int SetCount::Count() const {
  int count = 0;
  // The lucky piece was not worn when chosen, and the -1 default matches no index.
  for (std::size_t i = 0; i < worn.size(); ++i)
    if (worn[i] || static_cast<int>(i) == luckyIndex) ++count;
  return count;
}

int PieceOf(const std::vector<std::string>& itemNames, const std::vector<ItemType>& itemTypes,
            const std::vector<bool>& choose1Array, const Item& item) {
  // The first match wins, so an earlier 'any' piece of the item's kind takes it even if a later
  // piece has its name.
  for (std::size_t i = 0; i < itemNames.size(); ++i) {
    const bool anyOfKind =
        i < choose1Array.size() && choose1Array[i] && i < itemTypes.size() && itemTypes[i] == item.type;
    if (itemNames[i] == item.name || anyOfKind) return static_cast<int>(i);
  }
  return -1;
}

std::vector<SetCount> CountSets(const ItemSettingData& data, const SetOptionPrefabs& cards) {
  std::vector<SetCount> counts;
  for (const Item& item : data.items) {
    if (item.IsEmpty() || item.setName == SetName::NULL_) continue;
    auto known = std::find_if(counts.begin(), counts.end(), [&](const SetCount& c) { return c.set == item.setName; });
    if (known == counts.end()) {
      const SetCardTemplate* card = CardOf(cards, item.setName);
      if (card == nullptr) continue;
      counts.push_back(SetCount{item.setName, card, std::vector<bool>(card->itemNames.size(), false)});
      // push_back may move the elements, so the iterator is taken afresh.
      known = counts.end() - 1;
    }
    const SetCardTemplate& card = *known->card;
    const int piece = PieceOf(card.itemNames, card.itemTypes, card.choose1Array, item);
    // Two items that match the same piece set one flag and count once.
    if (piece >= 0) known->worn[static_cast<std::size_t>(piece)] = true;
  }
  ApplyLuckyItem(data, counts);
  return counts;
}

}  // namespace temset

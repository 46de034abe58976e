#pragma once

#include <string>
#include <vector>

#include "evaluation/set_card_templates.h"
#include "storage/item_setting_data.h"

namespace temset {

// What one set reaches among the equipped items: which of its pieces are worn and which piece a lucky
// item fills. A pure result of the setting, so the set cards and the combat power read the same count.
struct SetCount {
  SetName set = SetName::NULL_;
  const SetCardTemplate* card = nullptr;
  std::vector<bool> worn;  // one per piece of the card
  int luckyIndex = -1;
  std::string luckyItemName = "NULL";

  int CountExcludingLuckyItem() const;
  int Count() const;
};

// The piece that `item` is among a card's pieces, or -1: its own name, or any item of the set of that kind
// where the card says so.
int PieceOf(const std::vector<std::string>& itemNames, const std::vector<ItemType>& itemTypes,
            const std::vector<bool>& choose1Array, const Item& item);

// One count per set with a piece among the equipped items, in the order of the first slot holding a piece
// of each set. Sets without a card count nothing.
std::vector<SetCount> CountSets(const ItemSettingData& data, const SetOptionPrefabs& cards);

}  // namespace temset

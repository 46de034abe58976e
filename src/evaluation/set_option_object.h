#pragma once

#include <string>
#include <vector>

#include "evaluation/set_card_templates.h"
#include "evaluation/set_counts.h"
#include "model/item.h"
#include "platform/widgets.h"

namespace temset {

// One set card: which pieces of its set are worn, and its texts. Lives as the behaviour of an entry made
// from the card template, whose labels are, in order, the title, the piece names, the piece kinds, one
// label per tier and the count of pieces worn.
class SetOptionObject : public EntryBehaviour {
 public:
  // Labels an entry needs for a card with `tiers` tiers.
  static int LabelCount(std::size_t tiers) { return 4 + static_cast<int>(tiers); }

  // `card` must have LabelCount(tiers) labels; the tier labels get the template's texts and colour.
  SetOptionObject(const SetCardTemplate& prefab, Entry& card);

  std::string setName;
  std::vector<std::string> itemNames;
  std::vector<ItemType> itemTypes;
  std::vector<bool> choose1Array;
  std::vector<bool> checkArray;

 private:
  int luckyIndex = -1;
  std::string luckyItemName = "NULL";
  Entry& card_;

 public:
  Label& setNameText;
  Label& itemNameText;
  Label& itemTypeText;
  // "착용 c / n": the pieces counted (the lucky item's too) out of those of the set's last tier.
  Label& piecesText;
  std::vector<Label*> optionTexts;
  std::vector<int> setCounts;
  std::vector<Potential_2Array> potentials_2Array;

  void SetItem(const Item& _item);
  // Takes the worn pieces and the lucky item of a count of this card's set.
  void SetCountOf(const SetCount& count);
  int GetCountExcludingLuckyItem() const;
  int GetCount() const;
  void SetLuckyItem(int _luckyIndex, std::string _luckyItemName);
  void SetText();

  int GetLuckyIndex() const { return luckyIndex; }
  const std::string& GetLuckyItemName() const { return luckyItemName; }
  Entry& GetCard() { return card_; }
};

// Tier labels start grey until SetText finds their tier reached.
inline constexpr Color kSetOptionTextColor{120.0f / 255, 120.0f / 255, 120.0f / 255, 1};

}  // namespace temset

/*
 * Keeps which pieces of one set are worn and writes that state into the labels of the card's
 * entry. The constructor copies the template and binds the labels; SetCountOf or SetItem and
 * SetLuckyItem then change the state without touching the screen, and SetText draws it. A lucky
 * item stands in for the piece at luckyIndex and adds to the count when that piece is not worn
 * itself.
 */
#include "evaluation/set_option_object.h"

#include <algorithm>
#include <stdexcept>

#include "model/my_extension.h"

namespace temset {
namespace {

Label& LabelAt(Entry& card, std::size_t index) {
  if (index >= card.labels.size()) throw std::invalid_argument("set card entry has too few labels");
  return *card.labels[index];
}

}  // namespace

// With three tiers the labels are 0 to 2 for the fixed texts, 3 to 5 for the tiers and 6 for the
// count. The index of piecesText reads the prefab's setCounts because the member of that name is
// declared later and so is not yet initialised.
SetOptionObject::SetOptionObject(const SetCardTemplate& prefab, Entry& card)
    : setName(prefab.setName),
      itemNames(prefab.itemNames),
      itemTypes(prefab.itemTypes),
      choose1Array(prefab.choose1Array),
      checkArray(prefab.itemNames.size(), false),
      card_(card),
      setNameText(LabelAt(card, 0)),
      itemNameText(LabelAt(card, 1)),
      itemTypeText(LabelAt(card, 2)),
      piecesText(LabelAt(card, 3 + prefab.setCounts.size())),
      setCounts(prefab.setCounts),
      potentials_2Array(prefab.potentials_2Array) {
  // A template read by hand could have ragged arrays; keep every per-piece array the length of the names.
  itemTypes.resize(itemNames.size(), ItemType::NULL_);
  choose1Array.resize(itemNames.size(), false);
  for (std::size_t k = 0; k < setCounts.size(); ++k) {
    Label& label = LabelAt(card, 3 + k);
    // A tier without a text in the template gets an empty label, so label k still belongs to tier
    // k.
    label.SetText(k < prefab.optionTexts.size() ? prefab.optionTexts[k] : std::string());
    label.SetColor(kSetOptionTextColor);
    optionTexts.push_back(&label);
  }
  potentials_2Array.resize(setCounts.size());
}

void SetOptionObject::SetItem(const Item& _item) {
  const int piece = PieceOf(itemNames, itemTypes, choose1Array, _item);
  if (piece >= 0) checkArray[static_cast<std::size_t>(piece)] = true;
}

void SetOptionObject::SetCountOf(const SetCount& count) {
  // Overwrites earlier marks; a piece beyond the end of count.worn counts as not worn.
  for (std::size_t i = 0; i < checkArray.size(); ++i) checkArray[i] = i < count.worn.size() && count.worn[i];
  SetLuckyItem(count.luckyIndex, count.luckyItemName);
}

int SetOptionObject::GetCountExcludingLuckyItem() const {
  int count = 0;
  for (const bool worn : checkArray) count += worn ? 1 : 0;
  return count;
}

int SetOptionObject::GetCount() const {
  // A piece both worn and lucky counts once: pieces 0 and 1 worn give 2 with luckyIndex 1, but 3
  // with luckyIndex 2.
  int count = 0;
  for (std::size_t i = 0; i < checkArray.size(); ++i)
    if (checkArray[i] || static_cast<int>(i) == luckyIndex) ++count;
  return count;
}

void SetOptionObject::SetLuckyItem(int _luckyIndex, std::string _luckyItemName) {
  luckyIndex = _luckyIndex;
  luckyItemName = std::move(_luckyItemName);
}

void SetOptionObject::SetText() {
  setNameText.SetText(setName + "\n\n");
  std::string names;
  std::string kinds;
  int c = 0;
  for (std::size_t j = 0; j < itemNames.size(); ++j) {
    const std::string kind(MyExtension::ToFriendlyString(itemTypes[j]));
    // Worn is tested before lucky, so the lucky item's name shows just in place of a missing piece
    // and `c` ends equal to GetCount().
    if (checkArray[j]) {
      names += "<color=#FFFFFF>" + itemNames[j] + "</color>\n";
      kinds += "<color=#FFFFFF>(" + kind + ")</color>\n";
      ++c;
    } else if (static_cast<int>(j) == luckyIndex) {
      names += "<color=#FFB200>" + luckyItemName + "</color>\n";
      kinds += "<color=#FFB200>(" + kind + ")</color>\n";
      ++c;
    } else {
      names += "<color=#787878>" + itemNames[j] + "</color>\n";
      kinds += "<color=#787878>(" + kind + ")</color>\n";
    }
  }
  names += "----------------------------------------";
  itemNameText.SetText(std::move(names));
  itemTypeText.SetText(std::move(kinds));
  // Stops at the first tier not reached, which relies on setCounts ascending: with tiers 2, 3 and
  // 5 and four pieces, the first two turn white.
  for (std::size_t k = 0; k < optionTexts.size() && setCounts[k] <= c; ++k) optionTexts[k]->SetColor(Color{1, 1, 1, 1});
  int full = 0;
  for (const int count : setCounts) full = std::max(full, count);
  piecesText.SetText("착용 " + std::to_string(c) + " / " + std::to_string(full));
}

}  // namespace temset

/*
 * Turns the set counts of the equipped items into card entries in the container and pages through
 * them. UIReset is the full path: it rebuilds the cards through SetOptionUpdate, reveals the first
 * and writes the texts. Called alone, SetOptionUpdate leaves the new cards hidden, with their
 * names and piece counts unwritten. snObjList holds plain pointers to cards that the entries own,
 * so it has to be emptied whenever the entries go.
 */
#include "evaluation/set_option_manager.h"

#include <memory>
#include <string>

#include "evaluation/set_counts.h"
#include "platform/log.h"

namespace temset {

SetOptionManager::SetOptionManager(ItemSettingLogic& _itemSettingLogic, Container& _setOptionContent_Tr)
    : itemSettingLogic(_itemSettingLogic), setOptionContent_Tr(_setOptionContent_Tr) {}

SetOptionManager::~SetOptionManager() { DestroyCards(); }

void SetOptionManager::DestroyCards() {
  for (SetOptionObject* card : snObjList) setOptionContent_Tr.Destroy(&card->GetCard());
  // The pointers die with their entries, so none may stay behind for Show or SetText to follow.
  snObjList.clear();
  curPage = 0;
}

void SetOptionManager::SetOptionUpdate() {
  // The screen hears of the old cards' going and the new ones' coming as one change.
  Container::Batch batch(setOptionContent_Tr);
  DestroyCards();
  const ItemSettingData& data = itemSettingLogic.GetItemSettingData();
  const SetOptionPrefabs& cards = itemSettingLogic.setOptionPrefabs;
  // A set number from a file may be anything; only the sets with a card make one.
  for (const Item& item : data.items) {
    if (item.IsEmpty() || item.setName == SetName::NULL_) continue;
    const int n = static_cast<int>(item.setName);
    if (n < 1 || n >= static_cast<int>(cards.size()) || cards[static_cast<std::size_t>(n)].empty())
      log::Error("세트 효과 카드 없음 : " + std::to_string(n) + " (" + item.name + ")");
  }
  for (const SetCount& count : CountSets(data, cards)) {
    const SetCardTemplate& prefab = *count.card;
    Entry& entry =
        setOptionContent_Tr.Instantiate(EntryTemplate{SetOptionObject::LabelCount(prefab.setCounts.size()), 0});
    entry.SetActive(false);
    auto card = std::make_unique<SetOptionObject>(prefab, entry);
    // Taken before the move below, which leaves `card` empty while the object keeps its address.
    SetOptionObject* object = card.get();
    entry.behaviour = std::move(card);
    object->SetCountOf(count);
    snObjList.push_back(object);
  }
}

void SetOptionManager::UIReset() {
  Container::Batch batch(setOptionContent_Tr);
  SetOptionUpdate();
  if (!snObjList.empty()) snObjList.front()->GetCard().SetActive(true);
  for (SetOptionObject* card : snObjList) card->SetText();
}

void SetOptionManager::Show(int page) {
  Container::Batch batch(setOptionContent_Tr);
  // Neither index is checked here: callers see to it that there are cards and that `page` is one
  // of them.
  snObjList[static_cast<std::size_t>(curPage)]->GetCard().SetActive(false);
  curPage = page;
  // Showing the entry tells the front end to lay the card out anew.
  snObjList[static_cast<std::size_t>(curPage)]->GetCard().SetActive(true);
}

void SetOptionManager::ShowPage(int page) {
  if (page < 0 || page >= static_cast<int>(snObjList.size()) || page == curPage) return;
  Show(page);
}

void SetOptionManager::ShowNext() {
  if (snObjList.empty()) return;
  const int count = static_cast<int>(snObjList.size());
  // Wraps at the end: with three cards, page 2 leads to page 0.
  Show(curPage + 1 >= count ? 0 : curPage + 1);
}

void SetOptionManager::ShowPre() {
  if (snObjList.empty()) return;
  const int count = static_cast<int>(snObjList.size());
  // Wraps the other way: with three cards, page 0 leads to page 2.
  Show(curPage - 1 < 0 ? count - 1 : curPage - 1);
}

}  // namespace temset

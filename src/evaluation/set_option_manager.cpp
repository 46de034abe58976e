#include "evaluation/set_option_manager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "evaluation/slots.h"
#include "platform/log.h"

namespace temset {

SetOptionManager::SetOptionManager(ItemSettingLogic& _itemSettingLogic, SetOptionPrefabs _setOptionPrefabs,
                                   Container& _setOptionContent_Tr)
    : itemSettingLogic(_itemSettingLogic),
      setOptionPrefabs(std::move(_setOptionPrefabs)),
      setOptionContent_Tr(_setOptionContent_Tr) {}

SetOptionManager::~SetOptionManager() { DestroyCards(); }

void SetOptionManager::DestroyCards() {
  for (SetOptionObject* card : snObjList) setOptionContent_Tr.Destroy(&card->GetCard());
  setNameList.clear();
  snObjList.clear();
  curPage = 0;
}

void SetOptionManager::SetOptionUpdate() {
  DestroyCards();
  const ItemSettingData& data = itemSettingLogic.GetItemSettingData();
  for (const Item& item : data.items) {
    if (item.IsEmpty() || item.setName == SetName::NULL_) continue;
    const auto known = std::find(setNameList.begin(), setNameList.end(), item.setName);
    if (known != setNameList.end()) {
      snObjList[static_cast<std::size_t>(known - setNameList.begin())]->SetItem(item);
      continue;
    }
    // A set number from a file may be anything; only the sets with a card make one.
    const int n = static_cast<int>(item.setName);
    if (n < 1 || n > kSetNameLast || setOptionPrefabs[static_cast<std::size_t>(n)].empty()) {
      log::Error("세트 효과 카드 없음 : " + std::to_string(n) + " (" + item.name + ")");
      continue;
    }
    const SetCardTemplate& prefab = setOptionPrefabs[static_cast<std::size_t>(n)];
    Entry& entry =
        setOptionContent_Tr.Instantiate(EntryTemplate{SetOptionObject::LabelCount(prefab.setCounts.size()), 0});
    entry.SetActive(false);
    auto card = std::make_unique<SetOptionObject>(prefab, entry);
    SetOptionObject* object = card.get();
    entry.behaviour = std::move(card);
    object->SetItem(item);
    setNameList.push_back(item.setName);
    snObjList.push_back(object);
  }
  ApplyLuckyItem(data);
}

// Only the first lucky item of the order is used, and only by sets with three or more pieces really worn.
void SetOptionManager::ApplyLuckyItem(const ItemSettingData& data) {
  for (const int slot : luckyCheckOrder) {
    const Item& lucky = data.items[static_cast<std::size_t>(slot)];
    if (lucky.IsEmpty() || !lucky.isLucky) continue;
    const ItemType kind = TypeFromIndex(slot);
    bool used = false;
    for (SetOptionObject* card : snObjList) {
      if (card->GetCountExcludingLuckyItem() < 3) continue;
      for (std::size_t j = 0; j < card->itemTypes.size(); ++j) {
        if (card->itemTypes[j] == kind && !card->checkArray[j]) {
          card->SetLuckyItem(static_cast<int>(j), lucky.name);
          used = true;
          break;
        }
      }
    }
    if (used) return;
  }
}

void SetOptionManager::UIReset() {
  SetOptionUpdate();
  if (!snObjList.empty()) snObjList.front()->GetCard().SetActive(true);
  for (SetOptionObject* card : snObjList) card->SetText();
  for (const auto& rebuild : csfs)
    if (rebuild) rebuild();
}

void SetOptionManager::Show(int page) {
  snObjList[static_cast<std::size_t>(curPage)]->GetCard().SetActive(false);
  curPage = page;
  // Showing the entry tells the front end to lay the card out anew.
  snObjList[static_cast<std::size_t>(curPage)]->GetCard().SetActive(true);
}

void SetOptionManager::ShowNext() {
  if (snObjList.empty()) return;
  const int count = static_cast<int>(snObjList.size());
  Show(curPage + 1 >= count ? 0 : curPage + 1);
}

void SetOptionManager::ShowPre() {
  if (snObjList.empty()) return;
  const int count = static_cast<int>(snObjList.size());
  Show(curPage - 1 < 0 ? count - 1 : curPage - 1);
}

}  // namespace temset

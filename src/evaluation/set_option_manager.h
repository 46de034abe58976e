#pragma once

#include <array>
#include <functional>
#include <vector>

#include "evaluation/item_setting_logic.h"
#include "evaluation/set_card_templates.h"
#include "evaluation/set_option_object.h"
#include "platform/widgets.h"

namespace temset {

// The set-effect screen: one card per set with a piece among the equipped items, a lucky item filling a
// missing piece of other sets, and the cards shown one page at a time. Combat power reads the same cards.
class SetOptionManager {
 public:
  // The cards are made in, and destroyed from, `setOptionContent_Tr`, which holds nothing else and outlives
  // the manager.
  SetOptionManager(ItemSettingLogic& itemSettingLogic, SetOptionPrefabs setOptionPrefabs,
                   Container& setOptionContent_Tr);
  ~SetOptionManager();
  SetOptionManager(const SetOptionManager&) = delete;
  SetOptionManager& operator=(const SetOptionManager&) = delete;

  ItemSettingLogic& itemSettingLogic;
  SetOptionPrefabs setOptionPrefabs;
  Container& setOptionContent_Tr;
  // Layout rebuilds the front end runs once the card texts have changed.
  std::vector<std::function<void()>> csfs;

  void SetOptionUpdate();
  void UIReset();
  void ShowNext();
  void ShowPre();
  // The cards, in the order of the first slot holding a piece of each set.
  const std::vector<SetOptionObject*>& GetsnObjList() const { return snObjList; }
  int GetCurPage() const { return curPage; }

 private:
  void DestroyCards();
  void ApplyLuckyItem(const ItemSettingData& data);
  void Show(int page);

  std::vector<SetName> setNameList;
  std::vector<SetOptionObject*> snObjList;  // owned by their entries in setOptionContent_Tr
  int curPage = 0;
  static constexpr std::array<int, 8> luckyCheckOrder{9, 15, 7, 0, 1, 2, 3, 16};
};

}  // namespace temset

#pragma once

#include <vector>

#include "evaluation/item_setting_logic.h"
#include "evaluation/set_card_templates.h"
#include "evaluation/set_option_object.h"
#include "platform/widgets.h"

namespace temset {

// The set-effect screen: one card per set counted among the equipped items (CountSets, which combat power
// reads too), shown one page at a time.
class SetOptionManager {
 public:
  // The cards are made from the logic's set cards in, and destroyed from, `setOptionContent_Tr`, which
  // holds nothing else and outlives the manager.
  SetOptionManager(ItemSettingLogic& itemSettingLogic, Container& setOptionContent_Tr);
  ~SetOptionManager();
  SetOptionManager(const SetOptionManager&) = delete;
  SetOptionManager& operator=(const SetOptionManager&) = delete;

  ItemSettingLogic& itemSettingLogic;
  Container& setOptionContent_Tr;

  void SetOptionUpdate();
  void UIReset();
  void ShowNext();
  void ShowPre();
  // Shows card `page` in place of the current one; a page that is no card's changes nothing.
  void ShowPage(int page);
  // The cards, in the order of the first slot holding a piece of each set.
  const std::vector<SetOptionObject*>& GetsnObjList() const { return snObjList; }
  int GetCurPage() const { return curPage; }

 private:
  void DestroyCards();
  void Show(int page);

  std::vector<SetOptionObject*> snObjList;  // owned by their entries in setOptionContent_Tr
  int curPage = 0;
};

}  // namespace temset

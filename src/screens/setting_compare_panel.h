#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/item_setting_logic.h"
#include "evaluation/setting_compare.h"
#include "platform/panel_stack.h"
#include "platform/widgets.h"
#include "storage/item_setting_ui_base.h"

namespace temset {

// The picker of two settings and the comparison drawn from CompareSettings: one label per row and side.
struct CompareWidgets {
  CompareWidgets();
  std::shared_ptr<Panel> pickCanvas = std::make_shared<Panel>("comparePickCanvas");
  std::shared_ptr<Panel> compareCanvas = std::make_shared<Panel>("compareCanvas");
  Dropdown first, second;
  Label leftName, rightName, difference, differenceNote;
  Toggle onlyDifferences;  // kept from one comparison to the next
  // One of each for every row of CompareRowHeads(), made once; a row's panel is shown while it is drawn.
  std::vector<Panel> rows;
  std::vector<Label> captions, lefts, rights;
};

// Two saved settings side by side: picked from the settings list, or the open one and another. Both are
// read from their files as opening them would; a file that no longer reads is refused with the reason.
class SettingComparePanel {
 public:
  // `settingList` is the screen's list of saved settings, whose entries name the settings and their files.
  SettingComparePanel(PanelStack& panelStack, PopUpSink& popUps, Container& settingList,
                      const ItemSettingLogic& itemSettingLogic, CompareWidgets& widgets);

  // The picker with the first two settings of the list chosen.
  void TurnOnComparePick();
  // The picker with the open setting first and the next setting of the list second.
  void TurnOnCompareWithOpen();
  void TurnOffComparePick();
  // The two chosen settings side by side, the picker closed; or a pop-up that says why not.
  void CompareChosen();
  void TurnOffCompare();

 private:
  struct Choice {
    std::string path, name;
  };
  // The settings of the list, in its order; false (with a pop-up) when there are fewer than two.
  bool ListChoices();
  void OpenPick(int first, int second);
  std::optional<ItemSettingData> Read(const Choice& choice);
  void ShowRows();

  PanelStack& panelStack_;
  PopUpSink& popUps_;
  Container& settingList_;
  const ItemSettingLogic& itemSettingLogic_;
  CompareWidgets& w_;
  std::vector<Choice> choices_;
  std::optional<SettingComparison> shown_;
};

inline constexpr std::string_view kCompareTooFewMessage = "비교하려면 템셋팅이 두 개 이상 있어야 합니다.";
inline constexpr std::string_view kCompareSameMessage = "서로 다른 두 템셋팅을 고르세요.";
// Followed by the setting's name and the reader's reason.
inline constexpr std::string_view kCompareUnreadableMessage = "템셋팅 파일을 읽을 수 없어 비교하지 못했습니다: ";

}  // namespace temset

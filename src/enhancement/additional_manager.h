#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/additional_values.h"
#include "enhancement/item_info_base.h"
#include "evaluation/item_setting_logic.h"
#include "platform/widgets.h"
#include "storage/is_file_manager.h"
#include "storage/item_setting_ui_base.h"

namespace temset {

// The labels of a kind chooser's options, in kind order (option 0 is "none").
const std::array<std::string_view, kAdditionalKindCount>& AdditionalKindLabels();
// Explanation 0 is shown when the item can carry bonus stats, explanation 1 when it cannot.
const std::array<std::string_view, 2>& AdditionalExplanationTexts();

inline constexpr std::string_view kAdditionalAppliedMessage = "추가 옵션이 적용되었습니다.";
// A kind already on another line: one line of each kind.
inline constexpr std::string_view kAdditionalKindTakenMessage = "이 추가 옵션은 이미 다른 줄에 있습니다.";

// The bonus-stat panel of the item detail panel: per line a kind chooser and a grade chooser, and an
// apply button that writes the item's whole bonus-stat layer anew.
class AdditionalManager {
 public:
  // One kind chooser and one value chooser per line, at the same position; any number of lines.
  // Binds additionalsChanged to every kind chooser.
  AdditionalManager(ItemInfoBase& itemInfo, ItemSettingLogic& itemSettingLogic, ISFileManager& fileManager,
                    PopUpSink& popUps, std::vector<Dropdown*> additionals, std::vector<Dropdown*> additionalValues,
                    std::array<Panel*, 2> explanations);
  ~AdditionalManager();
  AdditionalManager(const AdditionalManager&) = delete;
  AdditionalManager& operator=(const AdditionalManager&) = delete;

  ItemInfoBase& itemInfo;
  ItemSettingLogic& itemSettingLogic;
  ISFileManager& fileManager;
  PopUpSink& popUps;
  const std::vector<Dropdown*> additionals;
  const std::vector<Dropdown*> additionalValues;
  const std::array<Panel*, 2> explanations;

  // Prepares the panel for the current item.
  void UIReset();
  // The change handler of every kind chooser; refusals set the chooser back to "none", a kind already on
  // another line with a short message.
  void additionalsChanged(Dropdown& dropdown);
  // The apply button.
  void AdditionalApply();
  // The bonus-stat layer the apply button would write with the choosers as they stand; empty for an item that
  // cannot carry bonus stats. The button applies exactly this.
  std::function<void(Item&)> ApplyEdit();

  // What pressing apply would do to the combat power, refreshed on every chooser change. The panel's own
  // label: the choosers come in as pointers, the line is the same for every panel.
  Label powerText;

 private:
  std::vector<std::string> GetadditionalValues(int idx);
  // The current item if it can carry bonus stats.
  Item* AdditionalItem();
  void ShowPower();
};

}  // namespace temset

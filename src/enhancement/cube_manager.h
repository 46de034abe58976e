#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enhancement/cube_widgets.h"
#include "enhancement/item_info_base.h"
#include "evaluation/item_setting_logic.h"
#include "model/item.h"
#include "storage/item_setting_ui_base.h"
#include "storage/potential_lists.h"

namespace temset {

// The grade options, by OptionGrade value.
inline constexpr std::array<std::string_view, 5> kPotentialGradeOptions{"잠재옵션 없음", "레어", "에픽", "유니크",
                                                                         "레전더리"};
inline constexpr std::string_view kCubeAppliedMessage = "큐브 옵션이 적용되었습니다.";

// The potential panel: a grade and three lines for each of the two potentials, chosen from the shipped
// lists of the item's kind, grade and level band, and written into the item together through the detail
// panel's one apply path. A potential whose lines cannot be chosen stays as it is.
class CubeManager {
 public:
  // Binds the grade choosers to U_GradeChanged and D_GradeChanged.
  CubeManager(ItemInfoBase& itemInfo, ItemSettingLogic& itemSettingLogic, ItemSettingUIBase& uiManager,
              PopUpSink& popUps, const PotentialLists& lists, CubeWidgets& widgets);
  ~CubeManager();
  CubeManager(const CubeManager&) = delete;
  CubeManager& operator=(const CubeManager&) = delete;

  ItemInfoBase& itemInfo;
  ItemSettingLogic& itemSettingLogic;
  ItemSettingUIBase& uiManager;
  PopUpSink& popUps;
  const PotentialLists& lists;
  CubeWidgets& widgets;

  void Init();
  void U_GradeChanged(Dropdown& dropdown);
  void D_GradeChanged(Dropdown& dropdown);
  // Writes both potentials, or only `only` (the other stays as the item has it, whatever its choosers show).
  void CubePotentialApply(std::optional<PotentialSide> only = std::nullopt);
  // What CubePotentialApply(only) would write with the choosers as they stand; empty when it would change
  // nothing (no side can be written). The button applies exactly this.
  std::function<void(Item&)> ApplyEdit(std::optional<PotentialSide> only = std::nullopt);

 private:
  struct Side;
  static Side Upper(CubeWidgets& widgets);
  static Side Lower(CubeWidgets& widgets);
  void InitSide(const Side& side, const Item& item);
  void GradeChanged(const Side& side, int grade);
  void FillLines(const Side& side, int grade);
  // Writes the side's choice into `item`; the reason it cannot, or empty.
  std::string ApplySide(const Side& side, Item& item) const;
  std::string Refusal(const Side& side, const Item& item) const;
  std::vector<Side> Sides(std::optional<PotentialSide> only);
  void ShowPower();
};

}  // namespace temset

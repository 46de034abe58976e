#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "enhancement/item_info_base.h"
#include "enhancement/star_force_widgets.h"
#include "model/item.h"

namespace temset {

inline constexpr std::string_view kStarForceViewOption = "스타포스 강화";
inline constexpr std::string_view kAmazingViewOption = "놀라운 장비 강화";

// The star panel: star force added and removed one star at a time, or amazing enhancement step by step with
// its bonus options, each with a preview of the next step. Changes go through the detail panel's one apply
// path; refusals change nothing and the view says why.
class StarForceManager {
 public:
  // Fills the view selector and binds it to OnDropdownChanged.
  StarForceManager(ItemInfoBase& itemInfo, StarForceWidgets& widgets);
  ~StarForceManager();
  StarForceManager(const StarForceManager&) = delete;
  StarForceManager& operator=(const StarForceManager&) = delete;

  ItemInfoBase& itemInfo;
  StarForceWidgets& widgets;

  void OnDropdownChanged(Dropdown& dropdown);
  void StarForceUp();
  void StarForceDown();
  void AmazingUp();
  void AmazingToZero();
  // Each view ends with what its step up would do to the combat power (widgets.powerText).
  void UIReset();
  void UIResetForAmazing();

  // The item's star-force maximum; an item that cannot be star-forced keeps what it has.
  static int GetMaxStarForce(const Item& item);

  // The change each button would apply with the choosers as they stand (star-force stats updated as the apply
  // path updates them); empty when the button would refuse. The buttons apply exactly these.
  std::function<void(Item&)> StarForceUpEdit();
  std::function<void(Item&)> StarForceDownEdit();
  std::function<void(Item&)> AmazingUpEdit();
  std::function<void(Item&)> AmazingToZeroEdit();

 private:
  void FillStarView();
  void FillAmazingView();
  void ClearTexts();
  void AddLine(std::string line);
  void SetStatTexts(const Item& item, int s, int value);
  void SetAMTexts(const Item& item, int valueA, int valueM);
  void SetMaxHPMP(int _startCount, ItemType _itemType);
  void SetStatTextsForAmazing(const Item& item, int value);
  void SetAMTextsForAmazing(const Item& item, int valueA, int valueM);
  void FillBonusDropdowns(const Item& item, int s);
  // One amazing step on `curItem` with the bonus options chosen now.
  void AmazingUp(Item& curItem) const;
  // Saves the change through the apply path, then fills the view again; an empty edit does nothing.
  void ApplyEdit(const std::function<void(Item&)>& edit, bool amazingView);

  int count = 0;
};

// Why the item refuses amazing enhancement, or empty.
std::string_view AmazingRefusal(const Item& item);

}  // namespace temset

#include "screens/item_setting_screen.h"

namespace temset {

// The exceptional panel: the part the item needs with its picture, the granted lines, the two buttons, and
// the notice for items that cannot take the enhancement.
void ItemSettingScreen::RegisterExceptional() {
  ExceptionalWidgets& w = exceptionalWidgets;
  registry.Add("exceptional/controls", w.exceptionalPanel);
  registry.Add("exceptional/impossible", w.explanation1);
  registry.Add("exceptional/lines", w.explanation2);
  registry.Add("exceptional/partImage", w.exceptionalPartsImage);
  registry.Add("exceptional/partName", w.exceptionalPartsText);
  registry.Add("exceptional/power", w.powerText);
  AddCaption("exceptional/impossible", ExceptionalImpossibleText());
  AddCaption("exceptionalPart", "필요한 재료");
  AddCaption("exceptionalLines", "부여되는 옵션");
  AddCaption("applyExceptional", "익셉셔널 강화");
  AddCaption("resetExceptional", "초기화");
  registry.AddAction("ApplyExceptional", [this](int) { exceptionalManager.ApplyExceptional(); });
  registry.AddAction("ResetExceptional", [this](int) { exceptionalManager.ResetExceptional(); });
}

}  // namespace temset

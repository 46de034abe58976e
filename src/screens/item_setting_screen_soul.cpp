#include "screens/item_setting_screen.h"

namespace temset {

// The soul panel: the soul and option choosers, the notice of a soul without options, and the notice for
// items that take no soul.
void ItemSettingScreen::RegisterSoul() {
  SoulWidgets& w = soulWidgets;
  registry.Add("soul/controls", w.soulPanel);
  registry.Add("soul/impossible", w.impossible);
  registry.Add("soul/soul", w.soulDropdown);
  registry.Add("soul/option", w.soulOptionDropdown);
  registry.Add("soul/notice", w.notice);
  registry.Add("soul/power", w.powerText);
  AddCaption("soul/impossible", std::string(kSoulImpossibleText));
  AddCaption("soulName", "소울");
  AddCaption("soulOption", "소울 옵션");
  AddCaption("applySoul", "소울 적용");
  registry.AddAction("ApplySoul", [this](int) { soulManager.ApplySoul(); });
}

}  // namespace temset

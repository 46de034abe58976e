#include "screens/item_setting_screen.h"

namespace temset {

// The item browser's heading, name search, order by combat power and the empty list's way to the setting's
// own class group.
void ItemSettingScreen::RegisterBrowser() {
  ItemSettingWidgets& w = widgets;
  registry.Add("itemSelectTitle", w.itemSelectTitle);
  registry.Add("itemSearchField", w.itemSearchField);
  registry.Add("itemPowerOrderToggle", w.itemPowerOrderToggle);
  registry.Add("itemPowerOrderPanel", w.itemPowerOrderPanel);
  registry.Add("itemEmptyText", w.itemEmptyText);
  registry.Add("itemOwnGroupPanel", w.itemOwnGroupPanel);
  registry.Add("itemOwnGroupCaption", w.itemOwnGroupCaption);
  w.itemSearchField.onValueChanged = [this](InputField& f) { ui.OnItemSearchChanged(f); };
  w.itemPowerOrderToggle.onValueChanged = [this](Toggle& t) { ui.OnPowerOrderChanged(t); };
  AddCaption("powerOrder", "전투력 순");
  AddCaption("searchPlaceholder", "이름으로 찾기");
  registry.AddAction("ShowOwnClassGroup", [this](int) { ui.ShowOwnClassGroup(); });
}

}  // namespace temset

#include "screens/screen_menu.h"

#include <utility>

#include "screens/registry_tables.h"

namespace temset {

ScreenMenu::ScreenMenu(std::string name, PanelStack& panelStack)
    : name_(std::move(name)), panelStack_(panelStack), panel_(std::make_shared<Panel>(name_ + "Panel")) {}

void ScreenMenu::AddEntry(std::string handler, std::string caption) {
  AddRow(rows_, std::move(handler), "entry", std::move(caption), static_cast<int>(rows_.size()));
}

void ScreenMenu::Register(WidgetRegistry& registry) {
  registry.Add(panel_->name(), *panel_);
  registry.AddTable(name_, rows_);
  registry.AddAction(name_ + "/open", [this](int) {
    if (!panel_->shown()) panelStack_.PushAndSetTrue(panel_);
  });
  registry.AddAction(name_ + "/close", [this](int) {
    if (panel_->shown()) panelStack_.PopAndSetFalse();
  });
  // The menu closes first, so that a panel the entry opens is not closed with it; the handler is looked up
  // when chosen, as the entry's feature may replace it.
  registry.AddAction(name_ + "/choose", [this, &registry](int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= rows_.size()) return;
    if (panel_->shown()) panelStack_.PopAndSetFalse();
    registry.Invoke(rows_[static_cast<std::size_t>(entry)].key);
  });
}

}  // namespace temset

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/panel_stack.h"
#include "platform/widget_registry.h"

namespace temset {

// A column of actions opened from a header button, so that a phone-wide header keeps one button for all of
// them. Each entry runs a handler the screen registered; features add their entry where they register.
class ScreenMenu {
 public:
  // `name` is the menu's table ("list/menu"); its panel is "<name>Panel" and its handlers "<name>/open",
  // "<name>/close" and "<name>/choose" (the entry number as argument).
  ScreenMenu(std::string name, PanelStack& panelStack);

  // Entries show in the order they are added.
  void AddEntry(std::string handler, std::string caption);

  // Registers the panel, the table and the three handlers; after every entry was added.
  void Register(WidgetRegistry& registry);

  const std::shared_ptr<Panel>& panel() const { return panel_; }

 private:
  std::string name_;
  PanelStack& panelStack_;
  std::shared_ptr<Panel> panel_;
  std::vector<TableRow> rows_;
};

}  // namespace temset

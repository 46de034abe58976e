#pragma once

#include <string>
#include <vector>

#include "enhancement/exceptional_manager.h"
#include "enhancement/exceptional_widgets.h"
#include "screens/panel_session.h"

namespace temset {

// The exceptional panel of a session: its widgets and the app's ExceptionalManager over the session's item.
class ExceptionalPanelHost {
 public:
  explicit ExceptionalPanelHost(PanelContext& context);

  // Opens the panel, as the detail panel's selector does.
  void Show();
  // Its two buttons. Both are refused for an item the panel shows its notice for (the buttons are not
  // shown), applying to an enhanced item and removing from a plain one.
  Outcome Apply();
  Outcome Remove();

  // In screen order: the notice, or the part's name and the granted lines (or the notice that the item is
  // enhanced), one a line.
  std::vector<PanelLine> Lines() const;

 private:
  // Why the buttons are not there, or empty.
  std::string Hidden() const;

  PanelContext& context_;
  ExceptionalWidgets widgets_;
  ExceptionalManager manager_;
};

}  // namespace temset

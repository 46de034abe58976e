#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "enhancement/growth_manager.h"
#include "enhancement/growth_widgets.h"
#include "rules/growth_share.h"
#include "screens/panel_session.h"

namespace temset {

// The growth panel of a session: its widgets and the app's GrowthManager over the session's item.
class GrowthPanelHost {
 public:
  // The names under which the dropdowns are reported, STR, DEX, INT, LUK.
  static constexpr std::array<std::string_view, 4> kStatNames{"STR", "DEX", "INT", "LUK"};

  explicit GrowthPanelHost(PanelContext& context);

  // Opens the panel, as the detail panel's selector does.
  void Show();
  // Opens it, sets each dropdown the item's row has to its amount, then the apply button. Refused for an
  // item the panel shows a notice for, an amount a dropdown does not offer, and an amount other than 0 for
  // a stat the item does not grow.
  Outcome Apply(const GrowthValues& amounts);

  // In screen order: the notice shown, or the dropdowns of the stats the item grows.
  std::vector<PanelLine> Lines() const;

 private:
  PanelContext& context_;
  GrowthWidgets widgets_;
  GrowthManager manager_{context_.info, widgets_};
};

}  // namespace temset

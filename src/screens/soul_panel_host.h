#pragma once

#include <string_view>
#include <vector>

#include "enhancement/soul_manager.h"
#include "enhancement/soul_widgets.h"
#include "screens/panel_session.h"

namespace temset {

// The soul panel of a session: its widgets and the app's SoulManager over the session's item.
class SoulPanelHost {
 public:
  // The names under which the panel's dropdowns are reported.
  static constexpr std::string_view kSoulName = "soul";
  static constexpr std::string_view kOptionName = "option";

  explicit SoulPanelHost(PanelContext& context);

  // Opens the panel, as the detail panel's selector does, and chooses soul option `soul`. Refused for an
  // item that takes no soul (the panel shows its notice instead) and a soul the chooser does not offer.
  Outcome Show(int soul);
  // The same, then option `option` of the soul's list, then the apply button.
  Outcome Apply(int soul, int option);

  // In screen order: the notice for an item that takes no soul, or the two dropdowns and the notice of a
  // soul without options.
  std::vector<PanelLine> Lines() const;

  // The soul chooser's labels and each soul's option list, as the panel fills them.
  static std::vector<std::string> SoulNames();
  static std::vector<std::string> OptionsOf(int soul);

 private:
  PanelContext& context_;
  SoulWidgets widgets_;
  SoulManager manager_{context_.info, widgets_};
};

}  // namespace temset

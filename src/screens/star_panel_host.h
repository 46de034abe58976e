#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "enhancement/star_force_manager.h"
#include "enhancement/star_force_widgets.h"
#include "screens/panel_session.h"

namespace temset {

// The bonus options chosen in the amazing view before a step: option 1 of the attack and the max HP
// dropdowns, option `stat` of the stat dropdown.
struct AmazingBonuses {
  bool attack = false;
  std::optional<int> stat;
  bool maxHP = false;
};

// The star panel of a session: its widgets and the app's StarForceManager over the session's item.
class StarPanelHost {
 public:
  // The names under which the panel's dropdowns are reported: the view selector, then the bonus dropdowns.
  static constexpr std::string_view kViewName = "view";
  static constexpr std::array<std::string_view, 3> kBonusNames{"atk", "stat", "hp"};

  explicit StarPanelHost(PanelContext& context);

  // Opens the panel on the star-force view, as the detail panel's selector does.
  void ShowStarForce();
  // Opens it and switches to the amazing view, then chooses the bonus options.
  Outcome ShowAmazing(const AmazingBonuses& bonuses);

  // The view's buttons, each pressed in its view.
  Outcome StarForceUp();
  Outcome StarForceDown();
  Outcome AmazingUp(const AmazingBonuses& bonuses);
  Outcome AmazingToZero();

  // The view shown, in screen order: the view selector, the step label, the preview lines and, in the amazing
  // view, the bonus dropdowns the item takes.
  std::vector<PanelLine> Lines() const;

  // The view selector's options and, for each bonus dropdown, the options the amazing view offers at the
  // first step of a level-150 item that takes it.
  static std::vector<std::string> ViewOptions();
  static std::array<std::vector<std::string>, 3> FirstStepBonusOptions();

 private:
  // What a view shows when its button does nothing.
  std::vector<std::string> Notice() const;

  PanelContext& context_;
  StarForceWidgets widgets_;
  StarForceManager manager_{context_.info, widgets_};
};

}  // namespace temset

#pragma once

#include <array>
#include <cstddef>

#include "platform/widgets.h"

namespace temset {

// The star panel shows at most this many preview lines (the star-force view writes up to eight).
inline constexpr std::size_t kStarForcePreviewLines = 8;

// The controls of the star panel that StarForceManager reads and writes; built by the screen.
struct StarForceWidgets {
  Panel starForcePanel{"starForcePanel"};
  Panel amazingPanel{"amazingPanel"};
  std::array<Label, kStarForcePreviewLines> texts;
  Label starText;
  Label amazingText;
  // 0 the attack bonus, 1 the stat bonus, 2 the max HP bonus.
  std::array<Dropdown, 3> amazingDropdowns;
  // 0 the star-force view, 1 the amazing view.
  Dropdown dropdown;
  // What the view's step up would do to the combat power.
  Label powerText;
};

}  // namespace temset

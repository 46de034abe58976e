#pragma once

#include <array>

#include "platform/widgets.h"

namespace temset {

// The controls of the growth panel that GrowthManager reads and writes; built by the screen.
struct GrowthWidgets {
  // Shown for an item that does not grow.
  Panel explanation1{"growthNotGrowing"};
  // Shown for a growth item whose growth is not set here.
  Panel explanation2{"growthNotHere"};
  // The dropdowns and the apply button.
  Panel growthPanel{"growthControls"};
  // The grown STR, DEX, INT and LUK; option k is the amount k. A stat the item does not grow has none.
  std::array<Dropdown, 4> option_Dropdowns;
  // What the apply button would do to the combat power.
  Label powerText;
};

}  // namespace temset

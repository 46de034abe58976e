#pragma once

#include "platform/widgets.h"

namespace temset {

// The controls of the soul panel that SoulManager reads and writes; built by the screen.
struct SoulWidgets {
  // The choosers and the apply button, shown for items that take a soul.
  Panel soulPanel{"soulPanel"};
  // Shown instead for items that take none.
  Panel impossible{"soulImpossible"};
  Dropdown soulDropdown;
  Dropdown soulOptionDropdown;
  // Why the soul chosen cannot be applied; empty when it can.
  Label notice;
  // What the apply button would do to the combat power.
  Label powerText;
};

}  // namespace temset

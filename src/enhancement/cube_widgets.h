#pragma once

#include <array>

#include "platform/widgets.h"

namespace temset {

// The controls of the potential panel that CubeManager reads and writes; built by the screen.
struct CubeWidgets {
  // Element 0 the grade, elements 1 to 3 the three lines.
  std::array<Dropdown, 4> upP_Dropdowns;
  std::array<Dropdown, 4> downP_Dropdowns;
  // Says why a potential offers no lines (empty when it does).
  Label upNotice;
  Label downNotice;
  // What the apply button would do to the combat power.
  Label powerText;
};

}  // namespace temset

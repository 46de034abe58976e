#pragma once

#include "platform/widgets.h"

namespace temset {

// The controls of the exceptional panel that ExceptionalManager reads and writes; built by the screen.
struct ExceptionalWidgets {
  // The part, the granted lines and the buttons, shown for the items that take the enhancement.
  Panel exceptionalPanel{"exceptionalControls"};
  // The notice shown instead for every other item.
  Panel explanation1{"exceptionalExplanation"};
  // The granted lines, one a line, or the notice that the item is already enhanced.
  Label explanation2;
  Image exceptionalPartsImage;
  Label exceptionalPartsText;
  // What the button that can act would do to the combat power: applying, or removing once applied.
  Label powerText;
};

}  // namespace temset

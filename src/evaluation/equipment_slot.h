#pragma once

#include "platform/widgets.h"

namespace temset {

// One slot of the equipment window: the item's picture and, drawn over it, the potential frame.
struct EquipmentSlot {
  Image picture;
  Image frame;
};

}  // namespace temset

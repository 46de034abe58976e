#pragma once

#include <array>
#include <string_view>

// Where a ring or pendant slot sits in the equipment window: the slots of a kind that has several stand in
// one column, the lowest slot number on top.
namespace temset {

inline constexpr std::array<std::string_view, 4> kSlotPlaces{"위에서 첫 번째 칸", "위에서 두 번째 칸",
                                                             "위에서 세 번째 칸", "위에서 네 번째 칸"};

// The place of a ring slot (0-3) or a pendant slot (5-6) in its column, top first; -1 for any other slot.
constexpr int SlotPlace(int slot) {
  if (slot >= 0 && slot <= 3) return slot;
  if (slot == 5 || slot == 6) return slot - 5;
  return -1;
}

}  // namespace temset

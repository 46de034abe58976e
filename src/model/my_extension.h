#pragma once

#include <string_view>

#include "model/enums.h"

namespace temset {

// The Korean names under which the screens show the enumerations (the display names of the tables in
// model/enum_names.h); "NULL" for anything outside a table.
struct MyExtension {
  static std::string_view ToFriendlyString(ItemType value);
  static std::string_view ToFriendlyString(CharacterClassGroup value);
  static std::string_view ToFriendlyString(CharacterClass value);
  static std::string_view ToFriendlyString(OptionGrade value);
  static std::string_view ToFriendlyString(SetName value);
};

}  // namespace temset

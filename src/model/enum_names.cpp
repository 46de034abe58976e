#include "model/enum_names.h"

namespace temset {

std::optional<CharacterClass> CharacterClassFromName(std::string_view name) {
  for (const auto& row : kCharacterClassMembers)
    if (row.name == name) return row.value;
  return std::nullopt;
}

bool IsCharacterClassMember(CharacterClass value) {
  for (const auto& row : kCharacterClassMembers)
    if (row.value == value) return true;
  return false;
}

std::string_view ItemTypeName(ItemType type) {
  return MemberName(kItemTypeMembers, type).value_or("NULL");
}

}  // namespace temset

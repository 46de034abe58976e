/*
 * Each overload picks the member table of its enum and passes it to one template, so the lookup
 * and its fallback are written only once.
 */
#include "model/my_extension.h"

#include <array>

#include "model/enum_names.h"

namespace temset {
namespace {

template <class E, std::size_t N>
std::string_view Shown(const std::array<EnumMember<E>, N>& table, E value) {
  // The result is null when no row holds the value, so it is tested before the name is read.
  const auto* row = FindMember(table, value);
  return row != nullptr ? row->displayName : std::string_view("NULL");
}

}  // namespace

std::string_view MyExtension::ToFriendlyString(ItemType value) { return Shown(kItemTypeMembers, value); }

std::string_view MyExtension::ToFriendlyString(CharacterClassGroup value) {
  return Shown(kCharacterClassGroupMembers, value);
}

std::string_view MyExtension::ToFriendlyString(CharacterClass value) { return Shown(kCharacterClassMembers, value); }

std::string_view MyExtension::ToFriendlyString(OptionGrade value) { return Shown(kOptionGradeMembers, value); }

std::string_view MyExtension::ToFriendlyString(SetName value) { return Shown(kSetNameMembers, value); }

}  // namespace temset

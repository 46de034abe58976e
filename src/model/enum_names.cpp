#include "model/enum_names.h"

#include <type_traits>

namespace temset {
namespace {

template <class E>
constexpr long long Number(E value) {
  return static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
}

// No value twice, no name empty or twice (reading a name back must give one member), and a display
// name on every row exactly where the screens show the enumeration.
template <class E, std::size_t N>
constexpr bool WellFormed(const std::array<EnumMember<E>, N>& table, bool shown) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].name.empty() || table[i].displayName.empty() == shown) return false;
    for (std::size_t j = i + 1; j < N; ++j)
      if (table[i].value == table[j].value || table[i].name == table[j].name) return false;
  }
  return true;
}

// Rows in value order from `first` to `last` with no gap: code that counts through an enumeration by
// number (set cards by set number, the kind captions, the group chooser) meets every member.
template <class E, std::size_t N>
constexpr bool RunsFromTo(const std::array<EnumMember<E>, N>& table, E first, E last) {
  if (Number(last) - Number(first) + 1 != static_cast<long long>(N)) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (Number(table[i].value) != Number(first) + static_cast<long long>(i)) return false;
  return true;
}

constexpr std::size_t kClassGroups = static_cast<std::size_t>(CharacterClassGroup::Hybrid);

// NULL, then each group's classes numbered 1, 2, ... in chooser order up to the group's last class:
// the class chooser counts positions until the first code that is no class.
template <std::size_t N>
constexpr bool ClassCodesRun(const std::array<EnumMember<CharacterClass>, N>& table,
                             const std::array<CharacterClass, kClassGroups>& lastOfGroup) {
  if (table[0].value != CharacterClass::NULL_) return false;
  std::size_t i = 1;
  for (std::size_t g = 1; g <= kClassGroups; ++g) {
    const long long last = Number(lastOfGroup[g - 1]);
    if (last / 1000 != static_cast<long long>(g) || last % 1000 < 1) return false;
    for (long long k = 1; k <= last % 1000; ++k, ++i)
      if (i >= N || Number(table[i].value) != static_cast<long long>(g) * 1000 + k) return false;
  }
  return i == N;
}

static_assert(WellFormed(kItemTypeMembers, true) &&
              RunsFromTo(kItemTypeMembers, ItemType::NULL_, ItemType::SubWeapon2));
static_assert(WellFormed(kWeaponTypeMembers, false) &&
              RunsFromTo(kWeaponTypeMembers, WeaponType::None, WeaponType::HandCannon));
static_assert(WellFormed(kOptionGradeMembers, true) &&
              RunsFromTo(kOptionGradeMembers, OptionGrade::None, OptionGrade::Legendary));
static_assert(WellFormed(kPotentialOptionMembers, false) &&
              RunsFromTo(kPotentialOptionMembers, PotentialOption::None, PotentialOption::ETC));
static_assert(WellFormed(kPPMembers, false) && RunsFromTo(kPPMembers, PP::Percent, PP::Plus));
static_assert(WellFormed(kSetNameMembers, true) &&
              RunsFromTo(kSetNameMembers, SetName::NULL_, SetName::Eternel_Pirate));
static_assert(WellFormed(kCharacterClassGroupMembers, true) &&
              RunsFromTo(kCharacterClassGroupMembers, CharacterClassGroup::NULL_, CharacterClassGroup::Fail));
static_assert(WellFormed(kCharacterClassMembers, true) &&
              ClassCodesRun(kCharacterClassMembers,
                            {CharacterClass::Zero, CharacterClass::Kinesis, CharacterClass::Kain,
                             CharacterClass::HoYoung, CharacterClass::Ark, CharacterClass::Xenon}));

}  // namespace

std::optional<CharacterClass> CharacterClassFromName(std::string_view name) {
  return MemberFromName(kCharacterClassMembers, name);
}

bool IsCharacterClassMember(CharacterClass value) { return FindMember(kCharacterClassMembers, value) != nullptr; }

std::string_view ItemTypeName(ItemType type) { return MemberName(kItemTypeMembers, type).value_or("NULL"); }

}  // namespace temset

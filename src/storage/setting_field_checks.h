#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "model/enum_names.h"
#include "model/stat_bound.h"
#include "storage/record_members.h"
#include "storage/setting_limits.h"

// What a value read from a setting file must be to fit its field; both readers of the file use these.
namespace temset::setting_json {

template <class R>
concept Record = requires(R& r) { VisitMembers(r, [](std::string_view, auto&) {}); };

// The enumeration values a file may hold. A kind of item, a weapon kind and the percent-or-plus flag
// pick rows of tables (item lists, pictures, weapon constants, how a value applies), so only members
// read. Grades, set names, class groups, classes and line kinds are shown by name and "NULL" (or
// "-잡옵-") stands for any other value, so every value of their width reads.
template <class E>
bool IsReadable(E value) {
  if constexpr (std::is_same_v<E, ItemType>) return MemberName(kItemTypeMembers, value).has_value();
  if constexpr (std::is_same_v<E, WeaponType>) return MemberName(kWeaponTypeMembers, value).has_value();
  if constexpr (std::is_same_v<E, PP>) return MemberName(kPPMembers, value).has_value();
  return std::is_same_v<E, OptionGrade> || std::is_same_v<E, PotentialOption> || std::is_same_v<E, SetName> ||
         std::is_same_v<E, CharacterClassGroup> || std::is_same_v<E, CharacterClass>;
}

// How many elements a list member may hold (see storage/setting_limits.h).
template <class T>
inline constexpr std::size_t kMaxElements = std::is_same_v<T, Item> ? kMaxInventoryItems : kMaxExceptionalLines;

// The values an int member may take. An item's ints, with those of its option lines (which only items
// hold), lie within the stat bound, so that sums of them stay exact; the character's level and extra
// stats are typed by the user and take any int.
struct IntRange {
  long long min, max;
};
inline constexpr IntRange kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
inline constexpr IntRange kItemInt{-kStatBound, kStatBound};

template <class R>
inline constexpr IntRange kIntRangeOf =
    std::is_same_v<R, Item> || std::is_same_v<R, Potential> ? kItemInt : kAnyInt;

// The checks of a value against its field, shared by both readers; empty when the value fits.
inline std::string_view Convert(long long n, int& out, IntRange range) {
  if (n < range.min || n > range.max) return "out of range";
  out = static_cast<int>(n);
  return {};
}

inline std::string_view Convert(double d, float& out) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // Our writer prints the largest float as 3.4028235e38, a hair above it; what rounds to it is it.
  constexpr double kRoundsToMax = kMax + kMax * 0x1p-25;
  if (!(std::fabs(d) < kRoundsToMax)) return "out of range";
  out = std::fabs(d) <= kMax ? static_cast<float>(d) : static_cast<float>(std::copysign(kMax, d));
  return {};
}

template <class E>
  requires std::is_enum_v<E>
std::string_view Convert(long long n, E& out) {
  using U = std::underlying_type_t<E>;
  U raw;
  if constexpr (sizeof(U) == 1) {
    // An 8-bit member is a byte: 255 and -1 are the same byte, read in the enumeration's own signedness.
    if (n < -128 || n > 255) return "out of range";
    raw = static_cast<U>(static_cast<std::uint8_t>(n));
  } else {
    if (n < std::numeric_limits<U>::min() || n > std::numeric_limits<U>::max()) return "out of range";
    raw = static_cast<U>(n);
  }
  out = static_cast<E>(raw);
  if (!IsReadable(out)) return "not a member of its enumeration";
  return {};
}

}  // namespace temset::setting_json

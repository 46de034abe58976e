#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

// The one overflow policy for the ints an item stores (the stats of every layer, counters, star count,
// option line values and numbers, required level): each lies within ±kStatBound. A setting file with an
// item value outside it is refused; an enhancement clamps what it computes into it.
namespace temset {

// The widest sum ever taken of such values is one stat over every layer of all 25 equipped items. An
// item has at most 5 stored layers of one stat (basic, bonus, scroll, star force, amazing); allowing 8
// for margin, 25 × 8 × 10,000,000 = 2,000,000,000 < 2^31 − 1 = 2,147,483,647, so every such sum is
// exact in int. Real values are far below: the largest in the catalogue is 4,000.
inline constexpr int kStatBound = 10'000'000;
static_assert(std::int64_t{25} * 8 * kStatBound <= std::numeric_limits<int>::max());

// The checked arithmetic of every stored value an enhancement computes: the exact result, clamped
// into the bound.
constexpr int ClampToStatBound(std::signed_integral auto value) {
  return value < -kStatBound ? -kStatBound : value > kStatBound ? kStatBound : static_cast<int>(value);
}

// The same for a product worked out in floating point; NaN (no value at all) is 0.
constexpr int ClampToStatBound(double value) {
  if (value != value) return 0;
  if (value <= -kStatBound) return -kStatBound;
  if (value >= kStatBound) return kStatBound;
  return static_cast<int>(value);
}

// Adds ints exactly (in 64 bits, where a sum of a few ints cannot overflow), then clamps into the bound.
template <std::same_as<int>... Ints>
constexpr int BoundedSum(int first, Ints... rest) {
  return ClampToStatBound((std::int64_t{first} + ... + std::int64_t{rest}));
}

}  // namespace temset

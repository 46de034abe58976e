#pragma once

#include <cstddef>

// What a setting file may ask of memory. Real settings stay far below each bound; a file beyond one is
// not a setting of ours, and refusing it keeps a reader from allocating what a hostile count asks for.
namespace temset {

// A setting with all 25 slots filled is about 120 KB.
inline constexpr std::size_t kMaxSettingFileBytes = 64u << 20;

// The whole catalogue is about 615 items; a player keeps a few dozen spares. An item object is over
// 3 KB in our layout, so 10,000 of them (about 7 MB in memory) still fit in the file bound.
inline constexpr std::size_t kMaxInventoryItems = 10'000;

// An item takes a handful of exceptional enhancements.
inline constexpr std::size_t kMaxExceptionalLines = 100;

}  // namespace temset

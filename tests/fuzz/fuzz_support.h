#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/log.h"

// What every fuzz target shares: a failed property stops the run with a message (libFuzzer then keeps
// the input as a crash), and log lines go nowhere, so a run is quiet and fast.
namespace temset::fuzz {

[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// For the whole run: log lines are dropped.
inline void QuietLogs() {
  static log::ScopedSinks quiet{[](std::string_view) {}, [](std::string_view) {}};
}

inline std::string_view Text(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace temset::fuzz

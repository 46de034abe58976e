/*
 * Sends debug and error lines to two replaceable sinks, which start out as standard output and
 * standard error. ScopedSinks swaps in a new pair and puts the old pair back, so nested scopes
 * must end in reverse order.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace temset::log {
namespace {

void ToStream(std::FILE* stream, std::string_view prefix, std::string_view line) {
  std::fprintf(stream, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
               static_cast<int>(line.size()), line.data());
}

// A function-local static exists from its first use, so logging works even during static
// initialisation.
Sink& DebugSink() {
  static Sink sink = [](std::string_view line) { ToStream(stdout, "", line); };
  return sink;
}

Sink& ErrorSink() {
  static Sink sink = [](std::string_view line) { ToStream(stderr, "error: ", line); };
  return sink;
}

}  // namespace

void Debug(std::string_view line) {
  // An empty sink drops the line.
  if (DebugSink()) DebugSink()(line);
}

void Error(std::string_view line) {
  if (ErrorSink()) ErrorSink()(line);
}

ScopedSinks::ScopedSinks(Sink debug, Sink error)
    : previousDebug_(std::exchange(DebugSink(), std::move(debug))),
      previousError_(std::exchange(ErrorSink(), std::move(error))) {}

ScopedSinks::~ScopedSinks() {
  DebugSink() = std::move(previousDebug_);
  ErrorSink() = std::move(previousError_);
}

}  // namespace temset::log

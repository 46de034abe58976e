#pragma once

#include <functional>
#include <string_view>

// The debug and the error log: plain text lines. The app sends them to its log file (app/app_log.h); tests install
// their own sinks with a LogCapture and read the lines back.
namespace temset::log {

using Sink = std::function<void(std::string_view line)>;

void Debug(std::string_view line);
void Error(std::string_view line);

// Replaces both sinks while it lives and restores the previous ones afterwards.
class ScopedSinks {
 public:
  ScopedSinks(Sink debug, Sink error);
  ~ScopedSinks();
  ScopedSinks(const ScopedSinks&) = delete;
  ScopedSinks& operator=(const ScopedSinks&) = delete;

 private:
  Sink previousDebug_;
  Sink previousError_;
};

}  // namespace temset::log

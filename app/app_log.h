#pragma once

#include <QString>

#include "platform/log.h"
#include "platform/log_file.h"

class QCommandLineParser;

namespace temset::qt {

// "--debug-log": the debug lines also go to stderr (they always go to the log file).
inline constexpr char kDebugLogOption[] = "debug-log";
// temset.log and temset.log.1 in the data folder together stay within this.
inline constexpr std::uintmax_t kLogFileBytes = 256 * 1024;

void AddLogOptions(QCommandLineParser& parser);

// The app's log for as long as it lives: every line to the log file in the data folder, error lines to
// stderr as well, debug lines to stderr only when asked. Nothing goes to stdout.
class AppLog {
 public:
  AppLog(const QString& dataFolder, bool debugToStderr);

 private:
  log::RotatingFile file_;
  log::ScopedSinks sinks_;
};

}  // namespace temset::qt

/*
 * Installs one callback for debug lines and one for errors; each writes to the file before stderr.
 */
#include "app_log.h"

#include <QCommandLineParser>
#include <QDir>
#include <cstdio>
#include <string>

namespace temset::qt {
namespace {

void ToStderr(std::string_view prefix, std::string_view line) {
  // A string_view need not end in a zero byte, so the lengths are passed along; the precision
  // argument must be an int.
  std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(), static_cast<int>(line.size()),
               line.data());
}

}  // namespace

void AddLogOptions(QCommandLineParser& parser) {
  parser.addOption({QString::fromLatin1(kDebugLogOption),
                    QStringLiteral("Also write the debug log to stderr (it is always kept in temset.log in the "
                                   "app's data folder).")});
}

// file_ is declared before sinks_, so it is ready before a callback can run and is destroyed after
// them.
AppLog::AppLog(const QString& dataFolder, bool debugToStderr)
    : file_(QDir(dataFolder).filePath(QStringLiteral("temset.log")).toStdString(), kLogFileBytes),
      sinks_(
          [this, debugToStderr](std::string_view line) {
            file_.Write(line);
            if (debugToStderr) ToStderr("", line);
          },
          [this](std::string_view line) {
            file_.Write(std::string("error: ").append(line));
            ToStderr("error: ", line);
          }) {}

}  // namespace temset::qt

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "storage/item_setting_ui_base.h"

namespace temset::testing {

// A fresh folder under the system's temporary folder, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

void WriteFile(const std::string& path, std::string_view content);
std::string ReadFile(const std::string& path);
std::vector<std::string> FileNames(const std::string& folder);

// Collects the log lines while it lives. A test that expects error lines takes them with TakeErrors and
// checks them; a fixture calls ExpectNoErrorsLeft in its TearDown, so an error line nobody took fails the
// test.
struct LogCapture {
  std::vector<std::string> debug, error;
  log::ScopedSinks sinks{[this](std::string_view l) { debug.emplace_back(l); },
                         [this](std::string_view l) { error.emplace_back(l); }};

  std::vector<std::string> TakeErrors() { return std::exchange(error, {}); }
};

// Fails the running test for every error line still in `log`.
void ExpectNoErrorsLeft(const LogCapture& log);

struct PopUpRecorder : PopUpSink {
  std::vector<std::string> messages;
  void GeneratePopUp(std::string_view text) override { messages.emplace_back(text); }
};

}  // namespace temset::testing

#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace temset::log {

// A log file that never grows past a bound: once the file would pass half of it, it becomes
// `<path>.1` (replacing the older one) and a new file starts, so the two together stay within
// `maxBytes` and the newest lines are always kept. A line longer than half the bound keeps its start,
// cut at a whole UTF-8 character. A file that cannot be opened makes writing a no-op: the app runs on.
class RotatingFile {
 public:
  RotatingFile(std::string path, std::uintmax_t maxBytes);
  ~RotatingFile();
  RotatingFile(const RotatingFile&) = delete;
  RotatingFile& operator=(const RotatingFile&) = delete;

  void Write(std::string_view line);  // the line and a line break
  void Flush();

 private:
  void Open();
  void Rotate();

  std::string path_;
  std::uintmax_t halfBytes_;
  std::FILE* file_ = nullptr;
  std::uintmax_t size_ = 0;
};

}  // namespace temset::log

#include "platform/log_file.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace temset::log {
namespace {

// The longest start of `line` that fits `limit` bytes without splitting a character.
std::string_view Cut(std::string_view line, std::uintmax_t limit) {
  if (line.size() <= limit) return line;
  std::size_t end = static_cast<std::size_t>(limit);
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0u) == 0x80u) --end;
  return line.substr(0, end);
}

}  // namespace

RotatingFile::RotatingFile(std::string path, std::uintmax_t maxBytes)
    : path_(std::move(path)), halfBytes_(maxBytes / 2 > 1 ? maxBytes / 2 : 2) {
  Open();
}

RotatingFile::~RotatingFile() {
  if (file_) std::fclose(file_);
}

void RotatingFile::Open() {
  file_ = std::fopen(path_.c_str(), "ab");
  size_ = 0;
  if (!file_) return;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path_, ec);
  if (!ec) size_ = size;
}

void RotatingFile::Rotate() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);
  if (ec) std::filesystem::remove(path_, ec);
  Open();
}

void RotatingFile::Write(std::string_view line) {
  const std::string_view kept = Cut(line, halfBytes_ - 1);
  const std::uintmax_t bytes = kept.size() + 1;
  if (size_ + bytes > halfBytes_) Rotate();
  if (!file_) return;
  std::fwrite(kept.data(), 1, kept.size(), file_);
  std::fputc('\n', file_);
  size_ += bytes;
  // Each line reaches the disk at once: the app ends without tearing down, and a crash keeps its last words.
  std::fflush(file_);
}

void RotatingFile::Flush() {
  if (file_) std::fflush(file_);
}

}  // namespace temset::log

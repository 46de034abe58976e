/*
 * Gives each test its own folder on disk, with helpers to write, read and list files there, and
 * turns leftover error lines into failures.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/files.h"

namespace temset::testing {

TempFolder::TempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base ? base : "/tmp") + "/temset-test-XXXXXX";
  // mkdtemp writes the real name over the six X's in place, so path_ is taken from pattern only
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() { files::RemoveTree(path_); }

void WriteFile(const std::string& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string ReadFile(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> FileNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& path : files::ListFiles(folder)) names.emplace_back(files::FileName(path));
  // Folder listings come in no fixed order, so sorting makes them comparable.
  std::sort(names.begin(), names.end());
  return names;
}

void ExpectNoErrorsLeft(const LogCapture& log) {
  for (const std::string& line : log.error) ADD_FAILURE() << "error line the test did not expect: " << line;
}

}  // namespace temset::testing

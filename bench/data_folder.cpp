/*
 * Keeps one temporary folder per process, created lazily and remembered in a function-local static
 * whose destructor removes it if nobody did earlier.
 */
#include "data_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/files.h"

namespace temset::bench {
namespace {

struct Folder {
  std::string path;
  ~Folder() {
    if (!path.empty()) files::RemoveTree(path);
  }
};

Folder& TheFolder() {
  static Folder folder;
  return folder;
}

}  // namespace

const std::string& DataFolder() {
  Folder& folder = TheFolder();
  if (folder.path.empty()) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/temset-bench-XXXXXX";
    // mkdtemp fills in the X's in place. The path is stored only after success, so a failure
    // leaves nothing to remove.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder from " + pattern);
    folder.path = pattern;
  }
  return folder.path;
}

void RemoveDataFolder() {
  Folder& folder = TheFolder();
  if (folder.path.empty()) return;
  files::RemoveTree(folder.path);
  // An empty path keeps the destructor from removing the tree again.
  folder.path.clear();
}

}  // namespace temset::bench

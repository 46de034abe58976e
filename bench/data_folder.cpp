#include "data_folder.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace temset::bench {
namespace {

void RemoveTree(const std::string& path) {
  if (DIR* dir = ::opendir(path.c_str())) {
    while (const dirent* e = ::readdir(dir)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      RemoveTree(path + "/" + name);
    }
    ::closedir(dir);
    ::rmdir(path.c_str());
  } else {
    ::unlink(path.c_str());
  }
}

struct Folder {
  std::string path;
  ~Folder() {
    if (!path.empty()) RemoveTree(path);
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
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder from " + pattern);
    folder.path = pattern;
  }
  return folder.path;
}

void RemoveDataFolder() {
  Folder& folder = TheFolder();
  if (folder.path.empty()) return;
  RemoveTree(folder.path);
  folder.path.clear();
}

}  // namespace temset::bench

#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace temset::files {
namespace {

// The letters of a temporary's name: 12 of 32, 60 bits from the mixed word.
constexpr std::size_t kTemporaryLetters = 12;
constexpr std::string_view kTemporaryAlphabet = "abcdefghijklmnopqrstuvwxyz234567";
static_assert(kTemporaryAlphabet.size() == 32 && kTemporaryLetters * 5 <= 64);

bool WriteAll(int fd, std::string_view content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// splitmix64's finaliser: spreads every input bit over the whole word.
std::uint64_t Mix(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// A new file "." + kTemporaryStem + 12 letters + kTemporarySuffix (22 bytes, whatever the target's
// name) in the folder, created exclusively: no other save, in this process or another, can share it.
int CreateTemporary(const std::string& folder, std::string& temporary) {
  static std::atomic<std::uint64_t> counter{0};
  for (int attempt = 0; attempt < 64; ++attempt) {
    // Unique enough to make a clash rare (the process, a count, the clock); O_EXCL makes it certain.
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint64_t bits = Mix((static_cast<std::uint64_t>(::getpid()) << 40) ^ (counter.fetch_add(1) << 8) ^ now);
    std::string name = "." + std::string(kTemporaryStem);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i, bits >>= 5) name += kTemporaryAlphabet[bits & 31];
    name += kTemporarySuffix;
    temporary = Join(folder, name);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::string Join(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string_view FileName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool EnsureFolder(const std::string& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const auto slash = folder.rfind('/');
  if (slash != std::string::npos && slash > 0 && !EnsureFolder(folder.substr(0, slash))) return false;
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

std::optional<std::vector<std::string>> ListFolder(const std::string& folder) {
  std::vector<std::string> paths;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  for (;;) {
    errno = 0;
    const dirent* e = ::readdir(dir);
    if (e == nullptr) break;
    const std::string_view name(e->d_name);
    if (name == "." || name == "..") continue;
    std::string path = Join(folder, name);
    // The entry's own type spares a stat per file; a link (followed, as stat does) or a file system
    // that does not fill it in still asks.
    if (e->d_type == DT_REG) {
      paths.push_back(std::move(path));
      continue;
    }
    if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) continue;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) paths.push_back(std::move(path));
  }
  // A listing cut short by an error would pass for a folder with fewer files in it.
  const bool complete = errno == 0;
  ::closedir(dir);
  if (!complete) return std::nullopt;
  return paths;
}

std::vector<std::string> ListFiles(const std::string& folder) {
  return ListFolder(folder).value_or(std::vector<std::string>{});
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::optional<Stamp> StampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return Stamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
               static_cast<std::int64_t>(st.st_size),   static_cast<std::int64_t>(st.st_mtim.tv_sec),
               static_cast<std::int64_t>(st.st_mtim.tv_nsec), static_cast<std::int64_t>(st.st_ctim.tv_sec),
               static_cast<std::int64_t>(st.st_ctim.tv_nsec)};
}

bool Delete(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

void RemoveTree(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return;
  if (!S_ISDIR(st.st_mode)) {
    ::unlink(path.c_str());
    return;
  }
  for (const std::string& child : [&] {
         std::vector<std::string> children;
         if (DIR* dir = ::opendir(path.c_str())) {
           while (const dirent* e = ::readdir(dir)) {
             const std::string_view name(e->d_name);
             if (name != "." && name != "..") children.push_back(Join(path, name));
           }
           ::closedir(dir);
         }
         return children;
       }())
    RemoveTree(child);
  ::rmdir(path.c_str());
}

std::optional<std::string> ReadWhole(const std::string& path, std::size_t maxBytes) {
  std::string content;
  if (!ReadWholeInto(path, maxBytes, content)) return std::nullopt;
  return content;
}

bool ReadWholeInto(const std::string& path, std::size_t maxBytes, std::string& content) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return false;
  }
  // Only growth is filled in; what was there is overwritten by the read.
  content.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < content.size()) {
    const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Part of a file is no setting: a failed read is a failed read, whatever came before it.
      ::close(fd);
      content.clear();
      return false;
    }
    if (n == 0) break;  // the file shrank since fstat: what is there is the file
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  content.resize(got);
  return true;
}

namespace {

// rename(2) that fails with EEXIST instead of replacing. A file system without the flag (EINVAL) gets the
// check and the plain rename: the folder is the app's own, where nothing else makes files meanwhile.
int RenameNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  struct stat st {};
  if (::lstat(to, &st) == 0) {
    errno = EEXIST;
    return -1;
  }
  if (errno != ENOENT) return -1;
  return ::rename(from, to);
}

}  // namespace

NoReplace MoveNoReplace(const std::string& from, const std::string& to) {
  if (RenameNoReplace(from.c_str(), to.c_str()) != 0) return errno == EEXIST ? NoReplace::Exists : NoReplace::Failed;
  SyncFolder(FolderOf(to));
  return NoReplace::Done;
}

NoReplace WriteAtomicallyNew(const std::string& path, std::string_view content) {
  const std::string folder = FolderOf(path);
  std::string temporary;
  const int fd = CreateTemporary(folder, temporary);
  if (fd < 0) return NoReplace::Failed;
  const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || RenameNoReplace(temporary.c_str(), path.c_str()) != 0) {
    const NoReplace result = written && closed && errno == EEXIST ? NoReplace::Exists : NoReplace::Failed;
    ::unlink(temporary.c_str());
    return result;
  }
  SyncFolder(folder);
  return NoReplace::Done;
}

bool IsTemporaryName(std::string_view fileName) {
  // What older versions used for every save.
  if (fileName == ".save.tmp") return true;
  const std::size_t stem = 1 + kTemporaryStem.size();
  if (fileName.size() != stem + kTemporaryLetters + kTemporarySuffix.size() || fileName.front() != '.' ||
      fileName.substr(1, kTemporaryStem.size()) != kTemporaryStem ||
      fileName.substr(stem + kTemporaryLetters) != kTemporarySuffix)
    return false;
  for (const char c : fileName.substr(stem, kTemporaryLetters))
    if (kTemporaryAlphabet.find(c) == std::string_view::npos) return false;
  return true;
}

bool WriteAtomically(const std::string& path, std::string_view content) {
  const std::string folder = FolderOf(path);
  std::string temporary;
  const int fd = CreateTemporary(folder, temporary);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  // A listing in another running copy of the app may have removed our temporary as a leftover: the
  // rename then fails and this save reports failure, while the target keeps its last whole content.
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename is done: the target holds the new content. A failed folder sync only leaves the rename
  // less durable against a power cut, which nothing here could repair.
  SyncFolder(folder);
  return true;
}

}  // namespace temset::files

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File access in the app's private data folder. Plain POSIX; the app and the tests hand in the folder.
namespace temset::files {

std::string Join(std::string_view folder, std::string_view name);
// Creates the folder (and its parents) when missing; false when that fails.
bool EnsureFolder(const std::string& folder);
// Regular files of the folder (links followed) in the order the file system gives them, as full paths;
// nothing when the folder cannot be read to its end.
std::optional<std::vector<std::string>> ListFolder(const std::string& folder);
// The same, empty for a folder that cannot be read.
std::vector<std::string> ListFiles(const std::string& folder);
bool Exists(const std::string& path);

// Which file a path leads to and the marks any change of it leaves: its size and the times of its last
// change of content (modified) and of any change at all (changed, which no program can set back).
struct Stamp {
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
  std::int64_t changedSeconds = 0, changedNanoseconds = 0;
  friend bool operator==(const Stamp&, const Stamp&) = default;
};
// The stamp of the file at the path (links followed); nothing when it cannot be asked for.
std::optional<Stamp> StampOf(const std::string& path);
// True when no file is left at the path (also when there was none).
bool Delete(const std::string& path);
// Deletes a file, or a folder with everything in it (links are deleted, not followed).
void RemoveTree(const std::string& path);

// The whole file, or nothing when it cannot be read or is larger than maxBytes.
std::optional<std::string> ReadWhole(const std::string& path, std::size_t maxBytes);
// The same into `content`, whose buffer is reused: reading many files costs no allocation each.
bool ReadWholeInto(const std::string& path, std::size_t maxBytes, std::string& content);

// Replaces the file so that a crash at any moment leaves the old or the new content, never a mix:
// a temporary file in the same folder is written, flushed and synced, renamed over the target, and
// the folder is synced (true once the rename is done). Every save has a temporary of its own,
// "." + kTemporaryStem + 12 random letters + kTemporarySuffix, so saves may run at the same time, in
// one process or several; the name is short and fixed in length, so any target name fits beside it.
bool WriteAtomically(const std::string& path, std::string_view content);
// What a move or a write that must never replace a file did.
enum class NoReplace { Done, Exists, Failed };
// Moves the file to `to` (in the same folder) in one step, unless something is there already, which is
// then left as it is: at every moment the file is under exactly one of its two names.
NoReplace MoveNoReplace(const std::string& from, const std::string& to);
// As WriteAtomically, but a file already at the path is never replaced (Exists, nothing written).
NoReplace WriteAtomicallyNew(const std::string& path, std::string_view content);
inline constexpr std::string_view kTemporaryStem = "save-";
inline constexpr std::string_view kTemporarySuffix = ".tmp";
// Exactly the name a save gives its temporary (this version's pattern, or the one fixed name of older
// versions): no file a user made or copied has it, so a listing may clear it.
bool IsTemporaryName(std::string_view fileName);

std::string_view FileName(std::string_view path);

}  // namespace temset::files

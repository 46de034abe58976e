#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/setting_limits.h"

// The backup archive: a plain zip file (deflate), which any archive tool opens. Reading one is reading
// outside input: every size is bounded before anything is allocated for it.
namespace temset {

// An archive file larger than this is not a backup of ours (a thousand full settings pack into ~20 MB).
inline constexpr std::size_t kMaxArchiveBytes = 256u << 20;
// What all members may unpack to together, so that a small archive cannot ask for gigabytes.
inline constexpr std::size_t kMaxArchiveContentBytes = 512u << 20;
inline constexpr std::size_t kMaxArchiveMembers = 10'000;
// One member is one setting file, bounded as the file reader bounds a file.
inline constexpr std::size_t kMaxArchiveMemberBytes = kMaxSettingFileBytes;

struct ArchiveMember {
  std::string name;
  std::string bytes;
};

// The archive's bytes with the members stored in the given order and deflated; nothing when the library
// fails (out of memory).
std::optional<std::string> PackArchive(const std::vector<ArchiveMember>& members);

enum class MemberProblem { None, TooLarge, Damaged, OverArchiveLimit };

struct ReadMember {
  std::string name;  // as stored, not checked
  std::string bytes;  // empty unless problem is None
  MemberProblem problem = MemberProblem::None;
};

struct ArchiveReadResult {
  bool opened = false;
  std::string error;  // why the archive as a whole cannot be read, in Korean, when not opened
  std::vector<ReadMember> members;
};

// Unpacks every member of the archive's bytes, in stored order; each member larger than
// kMaxArchiveMemberBytes, failing its checksum or not unpackable is marked, and members past
// kMaxArchiveMembers or past kMaxArchiveContentBytes in total are marked OverArchiveLimit unread.
ArchiveReadResult UnpackArchive(std::string_view archive);

}  // namespace temset

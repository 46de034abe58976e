/*
 * Builds a zip archive in memory and unpacks one from memory through libzip. Packing writes into a
 * growing buffer source, closes the archive to finish it, then reads the buffer back as one
 * string. Unpacking fails as a whole only when the input is too large, cannot be opened or cannot
 * be counted; after that, trouble with one entry is marked on that entry and the loop goes on. A
 * running total of unpacked bytes ties the entries together, since each may use only what the
 * earlier ones left.
 */
#include "storage/setting_archive.h"

#include <zip.h>

#include <ctime>
#include <memory>

namespace temset {
namespace {

constexpr std::string_view kNotAnArchive = "백업 파일이 아니거나 손상된 파일입니다.";
constexpr std::string_view kArchiveTooLarge = "백업 파일이 너무 큽니다.";

// Discarding drops the archive without writing it, so an early return in PackArchive abandons the
// work. A successful zip_close frees the handle itself, hence the release() after it.
struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct SourceFreer {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// The member's bytes, read to one byte past `limit` at most: a size in the directory may lie.
MemberProblem ReadInto(zip_t* archive, zip_uint64_t index, std::size_t limit, std::string& bytes) {
  // `bytes` must come in empty. On a problem it may keep the part read so far, which UnpackArchive
  // counts and then drops.
  const std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
  if (!file) return MemberProblem::Damaged;
  char buffer[64 * 1024];
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
    if (got < 0) return MemberProblem::Damaged;  // a bad checksum shows here, at the member's end
    if (got == 0) return MemberProblem::None;
    // The subtraction cannot wrap, because `bytes` never grows past `limit`. With a limit of
    // 100,000 and a member of 120,000 bytes, a first read of 65,536 fits and leaves 34,464; a
    // second of 54,464 does not, and nothing of it is appended.
    if (static_cast<std::size_t>(got) > limit - bytes.size()) return MemberProblem::TooLarge;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::optional<std::string> PackArchive(const std::vector<ArchiveMember>& members) {
  zip_error_t error;
  zip_error_init(&error);
  const std::unique_ptr<zip_source_t, SourceFreer> target(zip_source_buffer_create(nullptr, 0, 0, &error));
  zip_error_fini(&error);
  if (!target) return std::nullopt;
  zip_error_init(&error);
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
  zip_error_fini(&error);
  if (!archive) return std::nullopt;
  // The open took over our reference to the source. This adds a second one, so that `target` and
  // the archive each release their own; it must follow a successful open, as a failed one takes
  // nothing.
  zip_source_keep(target.get());  // the archive's close writes into it; it is read afterwards
  const std::time_t now = std::time(nullptr);
  for (const ArchiveMember& member : members) {
    // The final 0 leaves the buffer ours: libzip reads the member's bytes during zip_close, so
    // `members` must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive.get(), member.bytes.data(), member.bytes.size(), 0);
    if (source == nullptr) return std::nullopt;
    const zip_int64_t index = zip_file_add(archive.get(), member.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once the add succeeds. A name already in the archive also
    // fails here, and with it the whole pack.
    if (index < 0) {
      zip_source_free(source);
      return std::nullopt;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive.get(), at, ZIP_CM_DEFLATE, 0) != 0) return std::nullopt;
    zip_file_set_mtime(archive.get(), at, now, 0);
  }
  // A failed close leaves the archive open, and ZipCloser then discards it.
  if (zip_close(archive.get()) != 0) return std::nullopt;
  static_cast<void>(archive.release());  // closed

  if (zip_source_open(target.get()) != 0) return std::nullopt;
  std::string bytes;
  char buffer[64 * 1024];
  zip_int64_t got = 0;
  while ((got = zip_source_read(target.get(), buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(got));
  zip_source_close(target.get());
  if (got < 0) return std::nullopt;
  return bytes;
}

ArchiveReadResult UnpackArchive(std::string_view bytes) {
  ArchiveReadResult result;
  if (bytes.size() > kMaxArchiveBytes) {
    result.error = kArchiveTooLarge;
    return result;
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  // The source borrows `bytes`, which must outlive the archive; the results hold their own copies.
  // ZIP_CHECKCONS makes the open fail when the zip's headers disagree with each other.
  std::unique_ptr<zip_t, ZipCloser> archive(
      source != nullptr ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
  zip_error_fini(&error);
  if (!archive) {
    if (source != nullptr) zip_source_free(source);  // the archive did not take it
    result.error = kNotAnArchive;
    return result;
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0) {
    result.error = kNotAnArchive;
    return result;
  }
  result.opened = true;
  std::size_t unpacked = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    // Added before any check, so that members[i] stays entry i of the archive even when it cannot
    // be read.
    ReadMember& member = result.members.emplace_back();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 || stat.name == nullptr) {
      member.problem = MemberProblem::Damaged;
      continue;
    }
    member.name = stat.name;
    if (i >= kMaxArchiveMembers) {
      member.problem = MemberProblem::OverArchiveLimit;
      continue;
    }
    // Cannot wrap: ReadInto never returns more than the limit it was given, which is at most
    // `left`.
    const std::size_t left = kMaxArchiveContentBytes - unpacked;
    // The declared size only serves to refuse early. The member's own bound is tested first, so a
    // member over both bounds is TooLarge.
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > kMaxArchiveMemberBytes) {
      member.problem = MemberProblem::TooLarge;
      continue;
    }
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > left) {
      member.problem = MemberProblem::OverArchiveLimit;
      continue;
    }
    // When less is left than one member may hold, the remainder is the limit, and hitting it is
    // the archive's problem, not the member's. With 3 MB left, a member declared as 1 MB that
    // unpacks to 5 MB ends as OverArchiveLimit.
    const bool overArchive = left < kMaxArchiveMemberBytes;
    member.problem = ReadInto(archive.get(), i, overArchive ? left : kMaxArchiveMemberBytes, member.bytes);
    if (member.problem == MemberProblem::TooLarge && overArchive) member.problem = MemberProblem::OverArchiveLimit;
    // Counted before the bytes are dropped, so partly read members use up the total too.
    unpacked += member.bytes.size();
    // Swapping with a fresh string gives the memory back, where clear() would usually keep the
    // capacity.
    if (member.problem != MemberProblem::None) std::string().swap(member.bytes);
  }
  return result;
}

}  // namespace temset

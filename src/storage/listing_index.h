#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include "model/enums.h"
#include "platform/files.h"

namespace temset {

// What reading a setting file told the listing: a setting of that class, or unreadable for that reason.
struct ListingVerdict {
  bool readable = false;
  CharacterClass cls = CharacterClass::NULL_;  // what the list shows beside the file's name
  std::string error;  // why it is no setting, when unreadable
  std::string power;  // the combat-power line the list shows, when the listing shows one
  friend bool operator==(const ListingVerdict&, const ListingVerdict&) = default;
};

// The verdicts of the last listing, by file name, each with the stamp its file had when it was read. A
// file whose stamp is the same is the same file with the same bytes, and its verdict stands; any other
// is read again. Kept in one file beside the settings folder, written whole and atomically; an index
// that is missing, damaged, or written by another build of the readers and of what the combat power is
// computed from (the build digest), or for a list of another kind (`figures`), counts as empty.
class ListingIndex {
 public:
  // Seconds a file must have been left alone before its stamp is trusted: a change within the same tick
  // of a file system's clock (two seconds on the coarsest) can leave every mark as it was.
  static constexpr int kSettledSeconds = 3;

  // `figures` names what the verdicts' power lines are ("" for none); an index of other ones is not trusted.
  static ListingIndex Load(const std::string& path, std::string_view figures = {});
  bool Save(const std::string& path, std::string_view figures = {}) const;

  // The verdict on the file, if its stamp is the one it was read with.
  const ListingVerdict* Find(const std::string& fileName, const files::Stamp& stamp) const;
  // Notes a verdict, if the file was settled at `now` (else it will simply be read again).
  void Put(const std::string& fileName, const files::Stamp& stamp, ListingVerdict verdict,
           std::chrono::system_clock::time_point now);
  std::size_t size() const { return entries_.size(); }
  friend bool operator==(const ListingIndex&, const ListingIndex&) = default;

  // The index of the settings folder `folder`: "<folder>.listing" beside it.
  static std::string PathFor(std::string_view folder);

 private:
  struct Entry {
    files::Stamp stamp;
    ListingVerdict verdict;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  std::map<std::string, Entry> entries_;
};

}  // namespace temset

/*
 * Exercises the stored verdicts on setting files: an entry is keyed by file name and stamp and
 * tells whether the file was readable, its class, the error and a text of figures. Put takes the
 * current time and leaves out a file whose stamp is too recent; Save writes the entries, Load
 * reads them back, and Find returns null unless both name and stamp match. A text that fails a
 * check in Load gives an empty index, not a partial one.
 */
#include "storage/listing_index.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace temset {
namespace {

using Clock = std::chrono::system_clock;

// A stamp from long ago, so that it counts as settled now.
files::Stamp Stamp(std::uint64_t inode, std::int64_t size) {
  return files::Stamp{2049, inode, size, 1'700'000'000, 123'456'789, 1'700'000'001, 5};
}

// One time is taken per test and handed to each Put, so the age of a stamp does not depend on how
// long the test runs.
struct Index : ::testing::Test {
  testing::TempFolder temp;
  std::string path = temp.File("settings.listing");
  Clock::time_point now = Clock::now();
};

TEST_F(Index, WhatIsSavedIsWhatIsFoundForTheSameStampOnly) {
  ListingIndex index;
  // Names and reasons with every byte that could break a line or a field.
  const std::string odd = "탭\t줄\n%25 \x7F\xC7\xD1.json";
  // An entry is readable or not, class, error and figures, in that order. Between them the four
  // entries fill each field, so one lost or shifted in the file shows up.
  index.Put("a.json", Stamp(1, 10), {true, CharacterClass::Hero, {}, {}}, now);
  index.Put(odd, Stamp(2, 20), {false, CharacterClass::NULL_, "items: expected\tan array\n(at 3%)", {}}, now);
  index.Put("c.json", Stamp(3, 30), {true, static_cast<CharacterClass>(-77), {}, {}}, now);  // a class of no name
  index.Put("d.json", Stamp(4, 40), {true, CharacterClass::Hero, {}, "전투력 28만\t%"}, now);
  ASSERT_TRUE(index.Save(path));
  const ListingIndex loaded = ListingIndex::Load(path);
  EXPECT_EQ(loaded, index);
  ASSERT_NE(loaded.Find(odd, Stamp(2, 20)), nullptr);
  EXPECT_EQ(loaded.Find(odd, Stamp(2, 20))->error, "items: expected\tan array\n(at 3%)");
  EXPECT_EQ(loaded.Find("c.json", Stamp(3, 30))->cls, static_cast<CharacterClass>(-77));
  EXPECT_EQ(loaded.Find("d.json", Stamp(4, 40))->power, "전투력 28만\t%");

  // Any mark of a change makes the verdict none of this file's.
  const files::Stamp same = Stamp(1, 10);
  // Six copies, each one step off in a single field. The last goes backwards: stamps must be
  // equal, and an older file is as much a stranger as a newer one.
  std::vector<files::Stamp> changed(6, same);
  changed[0].device += 1;
  changed[1].inode += 1;
  changed[2].size += 1;
  changed[3].modifiedNanoseconds += 1;
  changed[4].changedSeconds += 1;
  changed[5].modifiedSeconds -= 1;
  for (const files::Stamp& s : changed) EXPECT_EQ(loaded.Find("a.json", s), nullptr);
  EXPECT_EQ(loaded.Find("b.json", same), nullptr);
  EXPECT_NE(loaded.Find("a.json", same), nullptr);
}

TEST_F(Index, AFileChangedLessThanTheSettlingTimeAgoIsNotVouchedFor) {
  files::Stamp recent = Stamp(1, 10);
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  recent.changedSeconds = seconds - 2;  // changed 2 to 3 s ago: within the coarsest clock's tick and a second
  ListingIndex index;
  index.Put("a.json", recent, {true, CharacterClass::Hero, {}, {}}, now);
  EXPECT_EQ(index.size(), 0u);
  // Two seconds on, the same stamp is 4 to 5 s old and is accepted.
  index.Put("a.json", recent, {true, CharacterClass::Hero, {}, {}}, now + std::chrono::seconds(2));
  EXPECT_EQ(index.size(), 1u);
  // A time from the future (a clock set back since) is never settled.
  files::Stamp ahead = Stamp(2, 10);
  // One time ahead is enough to refuse the entry: the changed time of this stamp is still the old
  // one.
  ahead.modifiedSeconds = seconds + 100;
  index.Put("b.json", ahead, {true, CharacterClass::Hero, {}, {}}, now);
  EXPECT_EQ(index.size(), 1u);
}

TEST_F(Index, AnIndexThatIsNotWhatThisBuildWroteIsEmpty) {
  ListingIndex index;
  index.Put("a.json", Stamp(1, 10), {true, CharacterClass::Hero, {}, {}}, now);
  index.Put("b.json", Stamp(2, 10), {false, CharacterClass::NULL_, "why", {}}, now);
  ASSERT_TRUE(index.Save(path));
  const std::string good = testing::ReadFile(path);
  ASSERT_EQ(ListingIndex::Load(path).size(), 2u);
  // Kept for a list without figures: none for a list with them, nor the other way round.
  EXPECT_EQ(ListingIndex::Load(path, "전투력").size(), 0u);
  ASSERT_TRUE(index.Save(temp.File("with.listing"), "전투력"));
  EXPECT_EQ(ListingIndex::Load(temp.File("with.listing"), "전투력").size(), 2u);
  EXPECT_EQ(ListingIndex::Load(temp.File("with.listing")).size(), 0u);
  // Header and first entry keep their newlines, so the pieces can be joined as they are.
  const std::string header = good.substr(0, good.find('\n') + 1);
  const std::string line = good.substr(header.size(), good.find('\n', header.size()) + 1 - header.size());
  // For the format number, find(' ', 15) starts past the space that follows the 14 characters of
  // "temset-listing". Dropping 7 characters of the header makes room for "beef -" and its newline,
  // dropping 2 for another label and its newline.
  const struct {
    const char* what;
    std::string text;
  } damaged[] = {
      {"empty", ""},
      {"cut in its last line", good.substr(0, good.size() - 3)},
      {"another format", "temset-listing 1" + good.substr(good.find(' ', 15))},
      {"other readers", header.substr(0, header.size() - 7) + "beef -\n" + good.substr(header.size())},
      {"other figures", header.substr(0, header.size() - 2) + "전투력\n" + good.substr(header.size())},
      {"no header", good.substr(header.size())},
      {"a line twice", good + line},
      {"a field too many", header + "1\t" + line},
      {"a number that is none", header + "x" + line},
      {"an unknown verdict", header + std::string(line).replace(line.find("\tR\t"), 3, "\tQ\t")},
      {"a bad escape", header + std::string(line).replace(line.rfind('\t') + 1, 1, "%G")},
  };
  // Zero, not one: intact lines next to a damaged one are dropped with it.
  for (const auto& d : damaged) {
    testing::WriteFile(path, d.text);
    EXPECT_EQ(ListingIndex::Load(path).size(), 0u) << d.what;
  }
  EXPECT_EQ(ListingIndex::Load(temp.File("missing.listing")).size(), 0u);
}

TEST(IndexPath, SitsBesideTheFolder) {
  // Trailing slashes go before the suffix is added; otherwise the index would land inside the
  // folder.
  EXPECT_EQ(ListingIndex::PathFor("/data/ITemSettingFiles"), "/data/ITemSettingFiles.listing");
  EXPECT_EQ(ListingIndex::PathFor("/data/ITemSettingFiles//"), "/data/ITemSettingFiles.listing");
}

}  // namespace
}  // namespace temset

// The listing with its index: what it reports is what reading every file reports, and only files left
// alone since the last listing go unread.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/my_extension.h"
#include "platform/files.h"
#include "storage/is_file_manager.h"
#include "storage/listing_index.h"
#include "storage/setting_json.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

using Clock = std::chrono::system_clock;

std::string SettingText(const std::string& name, CharacterClassGroup group, CharacterClass cls) {
  ItemSettingData data(name, group, cls);
  CompleteForSave(data);
  return WriteSettingJson(data);
}

// What a listing shows and says.
struct Report {
  std::vector<std::string> rows;  // "name / class"
  std::vector<std::string> paths, popUps, errors;
  friend bool operator==(const Report&, const Report&) = default;
};

struct Listing : ::testing::Test {
  testing::TempFolder temp;
  std::string folder = temp.path() + "/ITemSettingFiles";
  std::string index = ListingIndex::PathFor(folder);
  testing::LogCapture log;
  // Ten seconds on: the files written by the test count as left alone.
  Clock::time_point later = Clock::now() + std::chrono::seconds(10);

  void SetUp() override {
    ASSERT_TRUE(files::EnsureFolder(folder));
    Write("영웅.json", SettingText("영웅", CharacterClassGroup::Warrior, CharacterClass::Hero));
    Write("비숍.json", SettingText("비숍", CharacterClassGroup::Magician, CharacterClass::Bishop));
    Write("cut.json", SettingText("cut", CharacterClassGroup::Thief, CharacterClass::Khali).substr(0, 300));
    Write("config.json", "{\"theme\": \"dark\"}");
    Write("notes.txt", "메모");
  }
  void TearDown() override { testing::ExpectNoErrorsLeft(log); }
  void Write(const std::string& name, std::string_view text) { testing::WriteFile(files::Join(folder, name), text); }

  Report List(Clock::time_point now) {
    Container list;
    testing::PopUpRecorder popUps;
    ISFileManager manager(folder, list, popUps);
    manager.clock = [now] { return now; };
    Report r;
    r.paths = manager.LoadItemSettingsFromFile();
    for (std::size_t i = 0; i < list.childCount(); ++i)
      r.rows.push_back(list.GetChild(i).labels[0]->text() + " / " + list.GetChild(i).labels[1]->text());
    r.popUps = popUps.messages;
    r.errors = log.TakeErrors();
    return r;
  }
  // The index told that the file holds a setting of `cls`, as if it had been read so.
  void Vouch(const std::string& name, CharacterClass cls) {
    ListingIndex known = ListingIndex::Load(index);
    known.Put(name, *files::StampOf(files::Join(folder, name)), {true, cls, {}, {}}, later);
    ASSERT_TRUE(known.Save(index));
  }
};

TEST_F(Listing, ReportsWhatReadingEveryFileReports) {
  const Report read = List(later);
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.popUps, std::vector<std::string>{"읽을 수 없는 템셋팅 파일이 2개 있습니다."});
  EXPECT_EQ(read.errors.size(), 2u);
  EXPECT_EQ(ListingIndex::Load(index).size(), 4u);  // the two settings and the two unreadable files
  const auto written = files::StampOf(index);
  EXPECT_EQ(List(later), read);
  EXPECT_EQ(files::StampOf(index), written) << "nothing new, nothing written";
  // Nothing of the user's folder is the index's.
  EXPECT_EQ(testing::FileNames(folder), (std::vector<std::string>{"config.json", "cut.json", "notes.txt", "비숍.json", "영웅.json"}));
}

TEST_F(Listing, AFileLeftAloneIsNotReadAgainAndAChangedOneIs) {
  const std::string hero = "영웅 / " + std::string(MyExtension::ToFriendlyString(CharacterClass::Hero));
  const std::string paladin = "영웅 / " + std::string(MyExtension::ToFriendlyString(CharacterClass::Paladin));
  const auto lists = [](const Report& r, const std::string& row) {
    return std::find(r.rows.begin(), r.rows.end(), row) != r.rows.end();
  };
  EXPECT_TRUE(lists(List(later), hero));
  // Were the file read, it would list as a hero's; it lists as the index says.
  Vouch("영웅.json", CharacterClass::Paladin);
  EXPECT_TRUE(lists(List(later), paladin));

  // Written again (a name of another length inside, so that the size tells even within one tick of the
  // file system's clock): a changed file, read in full.
  Write("영웅.json", SettingText("영웅 사본", CharacterClassGroup::Warrior, CharacterClass::Hero));
  EXPECT_TRUE(lists(List(later), hero));
  // A file mended since is read and listed; a new one too.
  Write("cut.json", SettingText("cut", CharacterClassGroup::Thief, CharacterClass::Khali));
  Write("새 셋.json", SettingText("새 셋", CharacterClassGroup::Pirate, CharacterClass::Ark));
  const Report after = List(later);
  EXPECT_EQ(after.rows.size(), 4u);
  EXPECT_EQ(after.errors.size(), 1u);
  EXPECT_EQ(ListingIndex::Load(index).size(), 5u);
}

TEST_F(Listing, FilesJustWrittenAreReadEveryTimeAndADamagedIndexIsRebuilt) {
  const Report read = List(Clock::now());
  EXPECT_FALSE(files::Exists(index)) << "no file was settled: nothing to vouch for";
  testing::WriteFile(index, "temset-listing 1 bad\n\xff\n");
  EXPECT_EQ(List(later), read);
  EXPECT_EQ(ListingIndex::Load(index).size(), 4u);
}

}  // namespace
}  // namespace temset

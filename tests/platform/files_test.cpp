#include "platform/files.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace temset {
namespace {

using testing::FileNames;

// A save replaces the file and leaves nothing beside it, also next to the longest name a folder takes
// (255 bytes): the temporary's name does not grow with the target's.
TEST(FileAccess, ASaveReplacesTheFileAndLeavesNoTemporary) {
  for (const std::string& name : {std::string("abc.json"), std::string(250, 'a') + ".json"}) {
    testing::TempFolder temp;
    const std::string path = temp.File(name);
    ASSERT_TRUE(files::WriteAtomically(path, "first, and longer than the second"));
    ASSERT_TRUE(files::WriteAtomically(path, "second"));
    EXPECT_EQ(testing::ReadFile(path), "second");
    EXPECT_EQ(FileNames(temp.path()), std::vector<std::string>{name});
  }
}

// The tests run as root, so a folder's permissions stop nothing: a regular file where the folder
// should be makes every operation inside it fail (ENOTDIR).
TEST(FileAccess, AFileWhereTheFolderShouldBeFailsEveryOperation) {
  testing::TempFolder temp;
  const std::string folder = temp.File("data");
  testing::WriteFile(folder, "not a folder");
  const std::string inside = files::Join(folder, "abc.json");

  EXPECT_FALSE(files::EnsureFolder(folder));
  EXPECT_FALSE(files::EnsureFolder(files::Join(folder, "below")));
  EXPECT_FALSE(files::WriteAtomically(inside, "x"));
  EXPECT_FALSE(files::Delete(inside));
  EXPECT_FALSE(files::ReadWhole(inside, 100));
  EXPECT_FALSE(files::ListFolder(folder));
  EXPECT_TRUE(files::ListFiles(folder).empty());
  EXPECT_EQ(testing::ReadFile(folder), "not a folder");
  EXPECT_EQ(FileNames(temp.path()), std::vector<std::string>{"data"});
}

TEST(FileAccess, DeletingWhatIsNotThereSucceeds) {
  testing::TempFolder temp;
  EXPECT_TRUE(files::Delete(temp.File("never.json")));
  testing::WriteFile(temp.File("once.json"), "{}");
  EXPECT_TRUE(files::Delete(temp.File("once.json")));
  EXPECT_TRUE(FileNames(temp.path()).empty());
}

TEST(FileAccess, ReadWholeKeepsToItsLimit) {
  testing::TempFolder temp;
  const std::string path = temp.File("ten.json");
  testing::WriteFile(path, "0123456789");
  EXPECT_EQ(files::ReadWhole(path, 10), "0123456789");
  EXPECT_FALSE(files::ReadWhole(path, 9));
  EXPECT_FALSE(files::ReadWhole(temp.path(), 1 << 20));  // a folder is not a file
  std::string reused(50, 'x');
  ASSERT_TRUE(files::ReadWholeInto(path, 10, reused));
  EXPECT_EQ(reused, "0123456789");
}

TEST(FileAccess, TemporaryNamesAreTheSavesOwnAndNoSettingsFile) {
  struct Case {
    std::string name;
    bool temporary;
  };
  const std::vector<Case> cases{
      {".save-abcdefgh2345.tmp", true},  // this version's
      {".save-zzzzzzzzzzzz.tmp", true},
      {".save.tmp", true},               // the one fixed name of older versions
      {".save-abcdefgh234.tmp", false},   // a letter short
      {".save-abcdefgh23456.tmp", false}, // a letter over
      {".save-abcdefgh2341.tmp", false},  // 1 is none of the letters
      {".save-ABCDEFGH2345.tmp", false},
      {".notes.tmp", false},              // a user's own hidden file
      {".abc.json.tmp", false},
      {".tmp", false},
      {"save.tmp", false},
      {"abc.json", false},
      {".abc.json", false},   // a setting named ".abc"
      {"x.tmp.json", false},  // a setting named "x.tmp"
  };
  for (const Case& c : cases) EXPECT_EQ(files::IsTemporaryName(c.name), c.temporary) << c.name;
}

}  // namespace
}  // namespace temset

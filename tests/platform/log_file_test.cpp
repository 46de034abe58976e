#include "platform/log_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace temset {
namespace {

using testing::FileNames;
using testing::ReadFile;

// A bound of 100 bytes: each file takes 50. Lines of 9 letters are 10 bytes with their break, so five fill
// a file; the sixth starts a new one and the full file becomes .1. Twelve lines: 1-5 are gone, 6-10 in .1,
// 11 and 12 in the file.
TEST(LogFile, RotatesAtHalfTheBoundAndKeepsTheNewestLines) {
  testing::TempFolder temp;
  const std::string path = temp.File("temset.log");
  {
    log::RotatingFile file(path, 100);
    for (char c = 'a'; c < 'a' + 12; ++c) file.Write(std::string(9, c));
  }
  EXPECT_EQ(ReadFile(path + ".1"), "fffffffff\nggggggggg\nhhhhhhhhh\niiiiiiiii\njjjjjjjjj\n");
  EXPECT_EQ(ReadFile(path), "kkkkkkkkk\nlllllllll\n");
  EXPECT_EQ(FileNames(temp.path()), (std::vector<std::string>{"temset.log", "temset.log.1"}));

  // The next run goes on where this one ended: 20 bytes there, three more lines fill it and one rotates.
  log::RotatingFile again(path, 100);
  for (char c = 'm'; c < 'm' + 4; ++c) again.Write(std::string(9, c));
  EXPECT_EQ(ReadFile(path + ".1"), "kkkkkkkkk\nlllllllll\nmmmmmmmmm\nnnnnnnnnn\nooooooooo\n");
  EXPECT_EQ(ReadFile(path), "ppppppppp\n");
}

// A bound of 18 gives files of 9 bytes, 8 for the text. "가나다라" is 12 bytes (3 a syllable); 8 ends
// inside 다, so the line keeps 가나 (6 bytes). A line that fits is kept whole.
TEST(LogFile, ALongLineKeepsItsStartCutAtAWholeCharacter) {
  testing::TempFolder temp;
  const std::string path = temp.File("temset.log");
  log::RotatingFile file(path, 18);
  file.Write("가나다라");
  EXPECT_EQ(ReadFile(path), "가나\n");
  file.Write("abc");
  EXPECT_EQ(ReadFile(path), "abc\n");
  EXPECT_EQ(ReadFile(path + ".1"), "가나\n");
}

TEST(LogFile, AFolderThatIsNotThereMakesWritingANoOp) {
  testing::TempFolder temp;
  log::RotatingFile file(temp.File("missing/temset.log"), 1000);
  file.Write("lost");
  file.Flush();
  EXPECT_EQ(FileNames(temp.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace temset

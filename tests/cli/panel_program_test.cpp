/*
 * Drives the built temset-cli through its edit command on a setting file on disk, then checks the
 * exit status, the two output streams and what the file holds afterwards. The fixture saves a
 * fresh setting in its own temporary folder and keeps its bytes, so refusals and dry runs can be
 * compared with the untouched original.
 */
#include <gtest/gtest.h>

#include "cli/dagger_setting.h"
#include "cli/run_program.h"

namespace temset {
namespace {

using testing::Ran;
using testing::RunProgram;

struct Program : ::testing::Test {
  // The order of these members matters: the file is saved into temp, and original is read from
  // that file.
  testing::TempFolder temp;
  std::string file = testing::SaveDaggerHero(temp);
  std::string original = testing::ReadFile(file);
  Ran Edit(const std::string& rest) {
    std::vector<std::string> args{"edit", file};
    // Splitting is on white space alone, so the comma between two edits must stand apart to reach
    // the program as its own argument.
    std::istringstream words(rest);
    for (std::string w; words >> w;) args.push_back(w);
    return RunProgram(temp, args);
  }
};

TEST_F(Program, ARefusedEditLeavesTheFileByteForByte) {
  // The first star down takes back the star just gained, and the second finds none left. The two
  // edits accepted before it must not reach the file either.
  const Ran ran = Edit("slot 7 star up , star down , star down");
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err, "temset-cli: star down: refused: 0성 -> 1성\n");
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(testing::ReadFile(file), original);
  EXPECT_EQ(testing::FileNames(temp.path()), std::vector<std::string>{"단검.json"});
}

TEST_F(Program, ADryRunLeavesTheFileUntouched) {
  const Ran ran = Edit("slot 7 star up --dry-run");
  EXPECT_EQ(ran.status, 0) << ran.err;
  // One star: STR 1018 + 2 = 1020, DEX 4 + 2 = 6, S = (4 x 1020 + 6) / 100 = 40.86, attack 103;
  // trunc(1.35 x 40.86 x 103) = trunc(5681.58) = 5681.
  EXPECT_EQ(ran.out, "5502 -> 5681\n");
  EXPECT_EQ(testing::ReadFile(file), original);
}

TEST_F(Program, AnEditReplacesTheFileThatTheAppReadsBack) {
  // Two stars and STR grade 3: STR 1018 + 4 + 24 = 1046, DEX 4 + 4 = 8, S = (4 x 1046 + 8) / 100 = 41.92;
  // attack 100 + 6 = 106; trunc(1.35 x 41.92 x 106) = trunc(5998.75) = 5998.
  const Ran ran = Edit("slot 7 star up , star up , bonus 1:0");
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_EQ(ran.out, "5502 -> 5998\n");
  EXPECT_EQ(ran.err, "");
  const SettingReadResult read = ReadSettingJson(testing::ReadFile(file));
  ASSERT_TRUE(read.data) << read.error;
  const Item& dagger = read.data->items[testing::kDaggerSlot];
  EXPECT_EQ(dagger.starforce, 2);
  EXPECT_EQ(dagger._starforceSTR, 4);
  EXPECT_EQ(dagger.additionalSTR, 24);
  EXPECT_EQ(read.data->settingName, "단검");
  EXPECT_EQ(read.data->Inventory.size(), 1u);
  EXPECT_EQ(testing::FileNames(temp.path()), std::vector<std::string>{"단검.json"}) << "no temporary left";
  // A second process computes the power again from the saved file, so it must agree with what edit
  // announced.
  EXPECT_EQ(RunProgram(temp, {"power", file}).out, "5998\n");
}

TEST_F(Program, UsageAndUnreadableFilesExitTwo) {
  testing::WriteFile(temp.File("broken.json"), "{");
  EXPECT_EQ(RunProgram(temp, {"edit", temp.File("broken.json"), "slot", "7", "star", "up"}).status, 2);
  EXPECT_EQ(Edit("slot 30 star up").status, 2);
  EXPECT_EQ(Edit("slot 7 stars up").status, 2);
  EXPECT_EQ(testing::ReadFile(file), original);
}

}  // namespace
}  // namespace temset

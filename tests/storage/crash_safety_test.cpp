#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/files.h"
#include "storage/setting_json.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

ItemSettingData BigSetting(int level) {
  ItemSettingData data("kill", CharacterClassGroup::Bowman, CharacterClass::Kain);
  for (std::size_t i = 0; i < data.items.size(); ++i) {
    data.items[i] = Item(ItemType::Weapon, "아케인셰이드 에인션트 보우", 200, 100, 100, 0, 0, 0, 276, 0, 30, 20, 0, 0, 8, 10);
    data.items[i].upPotential = {Potential("공격력 : +12%"), Potential("공격력 : +9%"), Potential("데미지 : +9%")};
  }
  data.plusStat.Level = level;
  CompleteForSave(data);
  return data;
}

// How many kills: 300 in the suite, TEMSET_KILL_ROUNDS of them in a long run (see README).
int KillRounds() {
  const char* rounds = std::getenv("TEMSET_KILL_ROUNDS");
  return rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : 300;
}

// A child process saves the same setting in a loop, each time with a new level, and is killed at a
// random moment. After every kill the file must parse and hold one of the levels written.
TEST(CrashSafety, AKilledSaveLeavesTheOldOrTheNewFile) {
  testing::TempFolder temp;
  const std::string path = temp.File("kill.json");
  ASSERT_TRUE(files::WriteAtomically(path, WriteSettingJson(BigSetting(100))));

  // Kill anywhere within about three saves, however slow this build saves (sanitizers, a busy machine).
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(files::WriteAtomically(path, WriteSettingJson(BigSetting(100))));
  const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::mt19937 random(20261223);
  std::uniform_int_distribution<long> delayMicros(0, std::max<long>(4000, 3 * oneSave.count()));
  const int rounds = KillRounds();
  int lastSeen = 100, intact = 0;
  for (int round = 0; round < rounds; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int level = lastSeen + 1;; ++level) files::WriteAtomically(path, WriteSettingJson(BigSetting(level)));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    const std::string text = testing::ReadFile(path);
    const auto read = ReadSettingJson(text);
    EXPECT_TRUE(read.data) << "round " << round << ": " << read.error;
    if (!read.data) continue;
    EXPECT_GE(read.data->plusStat.Level, lastSeen) << "round " << round;
    intact += read.data->plusStat.Level >= lastSeen;
    lastSeen = std::max(lastSeen, read.data->plusStat.Level);
  }
  std::printf("%d of %d kills in the middle of saves left the file intact\n", intact, rounds);
  EXPECT_EQ(intact, rounds);
  EXPECT_GT(lastSeen, 100);  // the children did get to save

  // What the killed saves left behind are temporaries, which the next listing clears.
  for (const std::string& name : testing::FileNames(temp.path())) {
    if (name != "kill.json") {
      EXPECT_TRUE(files::IsTemporaryName(name)) << name;
    }
  }
}

// Two running copies of the app save different settings into one folder at the same moment, again
// and again. Each save must put its own setting's bytes under its own name; a shared temporary would
// at times rename one setting's bytes to the other's name, and the next listing would delete that file.
TEST(CrashSafety, SavesAtTheSameMomentKeepEachSettingInItsOwnFile) {
  testing::TempFolder temp;
  const std::string folder = temp.File("ITemSettingFiles");
  ASSERT_TRUE(files::EnsureFolder(folder));
  ItemSettingData alpha = BigSetting(200);
  alpha.settingName = "alpha";
  ItemSettingData beta("beta", CharacterClassGroup::Pirate, CharacterClass::Ark);
  CompleteForSave(beta);
  const std::vector<std::pair<std::string, std::string>> saves{
      {files::Join(folder, "alpha.json"), WriteSettingJson(alpha)},
      {files::Join(folder, "beta.json"), WriteSettingJson(beta)}};
  ASSERT_NE(saves[0].second.size(), saves[1].second.size());

  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (const auto& [path, bytes] : saves) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      char go = 0;
      if (::read(start[0], &go, 1) != 1) ::_exit(3);
      // Only this process writes this file: after each save it must read back exactly its own bytes.
      for (int round = 0; round < 50; ++round) {
        if (!files::WriteAtomically(path, bytes)) ::_exit(1);
        if (files::ReadWhole(path, 1 << 20) != bytes) ::_exit(2);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  ASSERT_EQ(::write(start[1], "gg", 2), 2);  // both start together
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "exit status " << WEXITSTATUS(status) << " (1: a save failed, 2: the file held other bytes)";
  }
  ::close(start[0]);
  ::close(start[1]);

  for (const auto& [path, bytes] : saves) EXPECT_EQ(testing::ReadFile(path), bytes) << path;
  EXPECT_EQ(testing::FileNames(folder), (std::vector<std::string>{"alpha.json", "beta.json"}));
}

}  // namespace
}  // namespace temset

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
  int lastSeen = 100;
  for (int round = 0; round < 300; ++round) {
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
    ASSERT_TRUE(read.data) << "round " << round << ": " << read.error;
    ASSERT_GE(read.data->plusStat.Level, lastSeen) << "round " << round;
    lastSeen = read.data->plusStat.Level;
  }
  EXPECT_GT(lastSeen, 100);  // the children did get to save
}

}  // namespace
}  // namespace temset

/*
 * Checks the power command on several files at once: results go to the output stream in argument
 * order, while unreadable files go to the error stream without stopping the rest.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli_commands.h"
#include "platform/files.h"
#include "storage/setting_json.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

// Saves a Hero setting as NAME.json in temp and returns its path. Without the weapon the file is
// still a readable setting, but it has no combat power to report.
std::string SaveHero(const testing::TempFolder& temp, const std::string& name, int level, bool withWeapon) {
  ItemSettingData d(name, CharacterClassGroup::Warrior, CharacterClass::Hero);
  d.plusStat.Level = level;
  if (withWeapon) {
    d.items[7] = Item(ItemType::Weapon, "단검", 150, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, -1);
    d.items[7].weaponType = WeaponType::Dagger;
  }
  CompleteForSave(d);
  const std::string path = temp.File(name + ".json");
  files::WriteAtomically(path, WriteSettingJson(d));
  return path;
}

TEST(PowerCommand, OneLinePerFileAndErrorsForTheUnreadable) {
  testing::TempFolder temp;
  const std::string dagger = SaveHero(temp, "단검", 200, true);
  const std::string bare = SaveHero(temp, "맨손", 200, false);
  const std::string broken = temp.File("broken.json");
  testing::WriteFile(broken, "{\"settingName\": ");

  std::ostringstream out, err;
  const int status = cli::Run({"power", dagger, broken, bare, temp.File("missing.json")}, out, err);
  // Two of the four files fail, so the status is 1 although the other two are answered.
  EXPECT_EQ(status, 1);
  // The missing weapon is an answer on the output stream, not an error.
  EXPECT_EQ(out.str(), "5502\n무기를 장착하시오.\n");
  std::istringstream errors(err.str());
  std::string first, second, more;
  std::getline(errors, first);
  std::getline(errors, second);
  EXPECT_NE(first.find(broken), std::string::npos);
  EXPECT_NE(second.find("missing.json"), std::string::npos);
  EXPECT_FALSE(std::getline(errors, more));
}

TEST(PowerCommand, NeedsFiles) {
  std::ostringstream out, err;
  EXPECT_EQ(cli::Run({"power"}, out, err), 2);
  EXPECT_NE(err.str().find("usage"), std::string::npos);
}

}  // namespace
}  // namespace temset

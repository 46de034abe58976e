/*
 * Runs the show and edit commands in process on the upper and lower potential of the dagger in a
 * saved setting. The show test compares the printed choosers and the power label. The edit tests
 * read the file back after each command, because a later edit starts from what the earlier one
 * saved. Refused and malformed edits are told apart by exit status and must leave the file as it
 * was.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/dagger_setting.h"
#include "cli/run_cli.h"

namespace temset {
namespace {

using testing::Output;
using testing::RunCli;

// Reads the dagger back from disk, so the checks see what was saved. An unreadable file records a
// failure and yields a default Item, which lets the calling test go on without dereferencing an
// empty result.
Item Stored(const std::string& path) {
  const SettingReadResult read = ReadSettingJson(testing::ReadFile(path));
  EXPECT_TRUE(read.data) << read.error;
  return read.data ? read.data->items[testing::kDaggerSlot] : Item();
}

TEST(PotentialCommand, ShowListsTheGradesAndTheThreeLineListsOfTheGrade) {
  testing::TempFolder temp;
  const std::string file = testing::SaveDaggerHero(temp);
  // The level-150 dagger reads UpCube/Weapon/L/120.
  const Output o = RunCli("show", file, "slot 7 potential upper 4");
  ASSERT_EQ(o.status, 0) << o.err;
  std::istringstream lines(o.out);
  std::string grade, line1, line2, line3, power, more;
  std::getline(lines, grade);
  std::getline(lines, line1);
  std::getline(lines, line2);
  std::getline(lines, line3);
  std::getline(lines, power);
  // Exactly five lines are expected: the grade, the three line lists and the power label.
  EXPECT_FALSE(std::getline(lines, more)) << more;
  // Each line at its first option, STR +12 %: STR trunc(1018 x 136 / 100) = 1384, S = (4 x 1384 + 4) / 100 = 55.40;
  // trunc(1.35 x 55.40 x 100) = 7479.
  EXPECT_EQ(power, "label: 전투력 +1977 (5502 -> 7479)");
  EXPECT_EQ(grade, "dropdown grade: 잠재옵션 없음 | 레어 | 에픽 | 유니크 | *레전더리");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // list goes on after these options.
  EXPECT_EQ(line1.rfind("dropdown line1: *STR : +12% | DEX : +12% | INT : +12% | LUK : +12% | 최대 HP : +12%", 0), 0u)
      << line1;
  // The bars on both sides make this match a whole option inside the list, not part of a longer
  // one.
  EXPECT_NE(line1.find("| 보스 몬스터 공격 시 데미지 : +40% |"), std::string::npos);
  EXPECT_EQ(line1.find("공격력 : +9%"), std::string::npos);  // the unique lines come on lines 2 and 3
  EXPECT_NE(line2.find("| 공격력 : +9% |"), std::string::npos) << line2;
  // Compared from the colon on, since the labels before it differ while the option lists must be
  // equal.
  EXPECT_EQ(line2.substr(line2.find(':')), line3.substr(line3.find(':')));

  // Without a grade there are no options to list, yet the three choosers are still printed, empty,
  // and the power stays at 5502.
  const Output none = RunCli("show", file, "slot 7 potential lower 0");
  EXPECT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.out,
            "dropdown grade: *잠재옵션 없음 | 레어 | 에픽 | 유니크 | 레전더리\ndropdown line1:\ndropdown line2:\n"
            "dropdown line3:\nlabel: 전투력 0 (5502 -> 5502)\n");
}

// From 5502 (see SaveDaggerHero: STR 1018, DEX 4, attack 100 counted as it is, damage 100 %).
// Upper legendary 공격력 +12 % (option 6 of line 1), 보스 +40 % (13), 공격력 +12 % (6):
//   attack trunc(100 x 124 / 100) = 124, damage 140 %: trunc(1.35 x 40.76 x 124 x 1.40) = trunc(9552.51) = 9552.
// Then lower unique 보스 +12 % (13), 공격력 +11 (0), STR +4 % (2): STR trunc(1018 x 104 / 100) = 1058,
//   S = (4 x 1058 + 4) / 100 = 42.36, attack trunc(111 x 124 / 100) = 137, damage 152 %:
//   trunc(1.35 x 42.36 x 137 x 1.52) = trunc(11908.41) = 11908.
TEST(PotentialCommand, EditAppliesOnePotentialAtATimeAndSaves) {
  testing::TempFolder temp;
  const std::string file = testing::SaveDaggerHero(temp);
  // The numbers are the grade, then one option index for each line: grade 4, options 6, 13 and 6.
  Output o = RunCli("edit", file, "slot 7 potential upper 4 6 13 6");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, "5502 -> 9552\n");
  Item dagger = Stored(file);
  EXPECT_EQ(dagger.upPotentialGrade, OptionGrade::Legendary);
  EXPECT_EQ(dagger.upPotential[1], Potential(PotentialOption::BossATK, 40, PP::Percent));
  EXPECT_EQ(dagger.upPotentialN, (std::array<int, 3>{6, 13, 6}));
  EXPECT_EQ(dagger.downPotentialGrade, OptionGrade::None);

  o = RunCli("edit", file, "slot 7 potential lower 3 13 0 2");
  ASSERT_EQ(o.status, 0) << o.err;
  // From 10000 on the power is printed with 만 as a separator, so 11908 appears as 1만1908.
  EXPECT_EQ(o.out, "9552 -> 1만1908\n");
  dagger = Stored(file);
  EXPECT_EQ(dagger.upPotentialN, (std::array<int, 3>{6, 13, 6}));  // the upper one stays
  EXPECT_EQ(dagger.downPotentialGrade, OptionGrade::Unique);
  EXPECT_EQ(dagger.downPotential[1], Potential(PotentialOption::ATK, 11, PP::Plus));

  // Grade 0 clears.
  o = RunCli("edit", file, "slot 7 potential lower 0 , potential upper 0");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, "1만1908 -> 5502\n");
  dagger = Stored(file);
  EXPECT_EQ(dagger.upPotentialGrade, OptionGrade::None);
  EXPECT_EQ(dagger.downPotential[0], Potential());
}

TEST(PotentialCommand, OptionsTheListsLackAreRefusedAndBadArgumentsAreUsageErrors) {
  testing::TempFolder temp;
  const std::string file = testing::SaveDaggerHero(temp);
  // Status 1 is a well-formed edit that the item does not allow; status 2 is a command that cannot
  // be understood. The err text only has to occur somewhere in the error output.
  const struct {
    const char* args;
    int status;
    const char* err;
  } cases[] = {
      {"slot 7 potential upper 5 0 0 0", 1,
       "temset-cli: potential upper 5 0 0 0: refused: grade: no option 5 for this item (options 0-4)\n"},
      {"slot 7 potential upper 4 6 99 0", 1,
       "temset-cli: potential upper 4 6 99 0: refused: line2: no option 99 for this item (options 0-30)\n"},
      {"slot 7 potential sideways 4 1 1 1", 2, "potential: needs upper or lower first"},
      {"slot 7 potential upper 4 1", 2, "potential: needs the options N1 N2 N3 of the three lines"},
      {"slot 7 potential upper 0 1 1 1", 2, "potential: grade 0 clears the potential and takes no line options"},
      {"slot 7 potential lower x", 2, "potential: needs the grade option G after lower"},
  };
  const std::string before = testing::ReadFile(file);
  for (const auto& c : cases) {
    const Output o = RunCli("edit", file, c.args);
    EXPECT_EQ(o.status, c.status) << c.args;
    EXPECT_NE(o.err.find(c.err), std::string::npos) << c.args << ": " << o.err;
  }
  // The cases share one file, so this single comparison after the loop shows that none of them
  // wrote to it.
  EXPECT_EQ(testing::ReadFile(file), before);
}

}  // namespace
}  // namespace temset

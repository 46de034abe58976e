/*
 * Checks how a potential line is read from its text into an option, a whole number and percent or
 * plus, and how it is written out again. A table of texts covers lines that are read, sealed or
 * unknown. The other tests cover malformed lines, which log an error and leave an empty Potential,
 * and values built without any text.
 */
#include <gtest/gtest.h>

#include "model/potential.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

// The text shown is kept apart from the text read, because the two can differ: a max HP line is
// written back under the key MaxHP.
struct LineCase {
  std::string text;
  PotentialOption option;
  int value;
  PP pp;
  std::string shown;
};

class PotentialLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PotentialLine, ReadsAndShows) {
  const LineCase& c = GetParam();
  const Potential p(c.text);
  EXPECT_EQ(p.potentialOption, c.option) << c.text;
  EXPECT_EQ(p.potentialValue, c.value) << c.text;
  EXPECT_EQ(p.percentOrPlus, c.pp) << c.text;
  EXPECT_EQ(p.ToString(), c.shown) << c.text;
}

// The text says -2 but the stored value is 2, as a plus amount; ToString puts the minus sign back.
// The percent sign in the brackets does not make it a percent line.
const std::string kCooldown = "모든 스킬의 재사용 대기시간 : -2초(10초 이하는 5%감소, 5초 미만으로 감소 불가)";

// Spacing around the colon counts: "HP : +180" is max HP, "HP: +180" is ETC with value 0. An empty
// key gives None instead of ETC.
INSTANTIATE_TEST_SUITE_P(
    Texts, PotentialLine,
    ::testing::Values(
        LineCase{"공격력 : +3%", PotentialOption::ATK, 3, PP::Percent, "공격력 : +3%"},
        LineCase{"보스 몬스터 공격 시 데미지 : +30%", PotentialOption::BossATK, 30, PP::Percent,
                 "보스 몬스터 공격 시 데미지 : +30%"},
        LineCase{"STR : +4", PotentialOption::STR, 4, PP::Plus, "STR : +4"},
        LineCase{"LUK : +12%", PotentialOption::LUK, 12, PP::Percent, "LUK : +12%"},
        LineCase{"최대 HP : +2000", PotentialOption::MaxHP, 2000, PP::Plus, "MaxHP : +2000"},
        LineCase{"최대 MP : +10%", PotentialOption::MaxMP, 10, PP::Percent, "MaxMP : +10%"},
        LineCase{"캐릭터 기준 9레벨 당 INT : +1", PotentialOption::INT9, 1, PP::Plus,
                 "캐릭터 기준 9레벨 당 INT : +1"},
        LineCase{"크리티컬 데미지 : +8%", PotentialOption::CriticalDamage, 8, PP::Percent, "크리티컬 데미지 : +8%"},
        LineCase{"메소 획득량 : +20%", PotentialOption::MesoAcquiredRate, 20, PP::Percent, "메소 획득량 : +20%"},
        LineCase{kCooldown, PotentialOption::CooldownReduction, 2, PP::Plus, kCooldown},
        LineCase{"잠재능력이 봉인되어 있습니다.", PotentialOption::None, 0, PP::Percent, ""},
        // The soul chooser's flat options: read as all stats, max HP and max MP, shown under their own keys.
        LineCase{"ALL : +2", PotentialOption::AllStats, 2, PP::Plus, "올스탯 : +2"},
        LineCase{"HP : +180", PotentialOption::MaxHP, 180, PP::Plus, "MaxHP : +180"},
        LineCase{"MP : +300", PotentialOption::MaxMP, 300, PP::Plus, "MaxMP : +300"},
        LineCase{"HP: +180", PotentialOption::ETC, 0, PP::Percent, "-잡옵-"},
        LineCase{"ALL  : +5", PotentialOption::ETC, 0, PP::Percent, "-잡옵-"},
        LineCase{"STR: +2", PotentialOption::ETC, 0, PP::Percent, "-잡옵-"},
        LineCase{"아무 의미 없는 글", PotentialOption::ETC, 0, PP::Percent, "-잡옵-"},
        LineCase{": +3%", PotentialOption::None, 0, PP::Percent, ""}));

// The attack key and the 3 are both dropped, so nothing half-read remains.
TEST(PotentialLine, TwoColonsAreLoggedAndLeaveAnEmptyLine) {
  testing::LogCapture log;
  const Potential p("공격력 : +3 : 4%");
  EXPECT_EQ(p, Potential());
  ASSERT_EQ(log.error.size(), 1u);
  EXPECT_EQ(log.error[0], "잠재능력 오류! : 공격력 : +3 : 4%");
}

// A known key does not save the line. 99999999999 is a whole number but too large for an int, and
// is treated like the others.
TEST(PotentialLine, NumberThatIsNotWholeLeavesAnEmptyLine) {
  testing::LogCapture log;
  for (const char* text : {"공격력 : +3.5%", "공격력 : +", "공격력 :", "STR : +99999999999", "마력 : +abc"}) {
    EXPECT_EQ(Potential(text), Potential()) << text;
  }
  EXPECT_EQ(log.error.size(), 5u);
}

// 200 fits the option's byte but lies beyond ETC (22). The cooldown line reads in seconds even
// when the value is marked as percent.
TEST(PotentialLine, KindsBeyondTheEvaluatedOnesShowAsJunk) {
  EXPECT_EQ(Potential(static_cast<PotentialOption>(200), 5, PP::Plus).ToString(), "-잡옵-");
  EXPECT_EQ(Potential(PotentialOption::CooldownReduction, 1, PP::Percent).ToString(),
            "모든 스킬의 재사용 대기시간 : -1초(10초 이하는 5%감소, 5초 미만으로 감소 불가)");
}

}  // namespace
}  // namespace temset

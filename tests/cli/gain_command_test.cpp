/*
 * Pins the text of the rank and breakdown commands for the hero saved by SaveDaggerHero, whose
 * power of 5502 is the base of each figure. The output is compared whole, so order, signs and
 * column padding count too. Refused arguments exit with 2, a missing file with 1.
 */
#include <gtest/gtest.h>

#include "dagger_setting.h"
#include "run_cli.h"

namespace temset {
namespace {

using testing::RunCli;

TEST(RankCommand, BeltsForTheDaggerHeroBestFirst) {
  testing::TempFolder temp;
  const std::string path = testing::SaveDaggerHero(temp);
  // Each belt over 5502 (worked out in tests/evaluation/power_gain_test.cpp): 7300, 6190, 5680, 5659; the
  // tyrant belts of the other class groups do not fit a warrior.
  const testing::Output o = RunCli({"rank", path, "slot", "8"});
  EXPECT_EQ(o.status, 0) << o.err;
  // The change is the new power minus 5502, largest first: 7300 - 5502 = 1798, down to 5659 - 5502
  // = 157. Padding counts a Hangul syllable as two columns.
  EXPECT_EQ(o.out,
            "현재 전투력: 5502\n"
            "변화   이름                    바꾼 뒤 전투력\n"
            "+1798  타일런트 히아데스 벨트  7300\n"
            "+688   몽환의 벨트             6190\n"
            "+178   분노한 자쿰의 벨트      5680\n"
            "+157   골든 클로버 벨트        5659\n");
}

TEST(RankCommand, RefusesWhatTheSlotDoesNotTake) {
  testing::TempFolder temp;
  const std::string path = testing::SaveDaggerHero(temp);
  // In turn: a kind slot 8 does not take, a slot past the last, a slot that is no number, the word
  // slot left out, and one argument too many.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"rank", path, "slot", "8", "Ring"}, {"rank", path, "slot", "25"},
        {"rank", path, "slot", "x"}, {"rank", path, "8"}, {"rank", path, "slot", "8", "Belt", "more"}}) {
    const testing::Output o = RunCli(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.out.empty());
    EXPECT_NE(o.err.find("usage: temset-cli rank"), std::string::npos);
  }
  const testing::Output missing = RunCli({"rank", temp.File("없음.json"), "slot", "8"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("not an item setting"), std::string::npos);
}

TEST(BreakdownCommand, FactorsAndShares) {
  testing::TempFolder temp;
  const std::string path = testing::SaveDaggerHero(temp);
  // STR 1018, DEX 4, S 40.76, ATK 100, no damage, critical 1.35: 5502; without the dagger there is no figure.
  const testing::Output o = RunCli({"breakdown", path});
  EXPECT_EQ(o.status, 0) << o.err;
  // The share of the only worn item is a message instead of a number. The helmet in the inventory
  // has no row, as it adds nothing to the power.
  EXPECT_EQ(o.out,
            "전투력: 5502\n"
            "주스탯: 1018\n"
            "부스탯: 4\n"
            "스탯 계수 (4 x 주스탯 + 부스탯) / 100: 40.76\n"
            "공격력: 100\n"
            "데미지 + 보스 데미지: x1\n"
            "크리티컬 데미지: x1.35\n"
            "최종 배율: x1\n"
            "장비별 몫 (벗으면):\n"
            " 7  단검  무기를 장착하시오.\n");
  EXPECT_EQ(RunCli({"breakdown"}).status, 2);
}

}  // namespace
}  // namespace temset

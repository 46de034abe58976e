/*
 * Compares two saved settings that differ in one flag: the second is the first read back, switched
 * to reboot and written under another name, so the marked differences come from that flag. Words
 * removes the alignment before the lines are compared. The refusals separate a wrong number of
 * files, status 2, from a file that cannot be read as a setting, status 1.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "dagger_setting.h"
#include "run_cli.h"

namespace temset {
namespace {

using testing::RunCli;

// The lines of a text with every run of spaces made one and none at either end: what is said, not how it
// is aligned.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Extraction skips runs of spaces, so "a   b " becomes "a b". A blank line stays as an empty
    // string and would still show up as a difference.
    std::istringstream words(line);
    std::string joined;
    for (std::string w; words >> w;) joined += (joined.empty() ? "" : " ") + w;
    lines.push_back(joined);
  }
  return lines;
}

TEST(CompareCommand, TheDaggerHeroBesideItselfOnAReboot) {
  testing::TempFolder temp;
  const std::string dagger = testing::SaveDaggerHero(temp);
  // The same file on a reboot world, listed under its own file name: FNL 1.6 at level 200, attack 100 + 5.
  // trunc(1.6 x 1.35 x 40.76 x 105) = trunc(9244.4) = 9244; 9244 - 5502 = 3742.
  auto text = files::ReadWhole(dagger, 1 << 20);
  ASSERT_TRUE(text);
  SettingReadResult read = ReadSettingJson(*text);
  ASSERT_TRUE(read.data);
  read.data->plusStat.isReboot = true;
  // The setting name inside stays 단검 in both files, so the heading 리부트 can only come from the file
  // name.
  const std::string reboot = temp.File("리부트.json");
  ASSERT_TRUE(files::WriteAtomically(reboot, WriteSettingJson(*read.data)));

  const testing::Output o = RunCli({"compare", dagger, reboot});
  EXPECT_EQ(o.status, 0) << o.err;
  // A leading * marks a row whose two columns differ. The level row has one although both are 200,
  // because the reboot is written in it. The difference is the second file minus the first.
  std::vector<std::string> expected{
      "전투력 차이 (리부트 − 단검): +3742",
      "단검 리부트",
      "직업 히어로 히어로",
      "* 레벨 200 200 · 리부트",
      "* 전투력 5502 9244",
      "[전투력 계산]",
      "주스탯 1018 1018",
      "부스탯 4 4",
      "스탯 계수 (4 × 주스탯 + 부스탯) / 100 40.76 40.76",
      "* 공격력 100 105",
      "데미지 + 보스 데미지 ×1 ×1",
      "크리티컬 데미지 ×1.35 ×1.35",
      "* 최종 배율 ×1 ×1.6",
      "[장비]",
  };
  // Slots print in index order: seven before the weapon in slot 7 and seventeen after it, 25 in
  // all. The helmet in the inventory gets no row, so 모자 stays 없음.
  for (const char* slot : {"반지 1", "반지 2", "반지 3", "반지 4", "포켓 아이템", "펜던트 1", "펜던트 2"})
    expected.push_back(std::string(slot) + " 없음 없음");
  expected.push_back("무기 단검 / 0성 / 잠재 없음 / 에디셔널 없음 단검 / 0성 / 잠재 없음 / 에디셔널 없음");
  for (const char* slot : {"벨트", "모자", "얼굴장식", "눈장식", "상의", "하의", "신발", "귀고리", "어깨장식", "장갑",
                           "안드로이드", "엠블렘", "뱃지", "훈장", "보조무기", "망토", "기계심장"})
    expected.push_back(std::string(slot) + " 없음 없음");
  EXPECT_EQ(Words(o.out), expected);
}

TEST(CompareCommand, RefusesWhatItCannotCompare) {
  testing::TempFolder temp;
  const std::string dagger = testing::SaveDaggerHero(temp);
  // Exists but stops in the middle of the JSON, while 없음.json below is never written; both must
  // give the same message.
  const std::string broken = temp.File("깨짐.json");
  ASSERT_TRUE(files::WriteAtomically(broken, "{\"settingName\": "));
  for (const std::vector<std::string>& args : {std::vector<std::string>{"compare"}, {"compare", dagger},
                                               {"compare", dagger, dagger, dagger}}) {
    const testing::Output o = RunCli(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("usage: temset-cli compare FILE1 FILE2"), std::string::npos);
  }
  for (const std::string& bad : {broken, temp.File("없음.json")}) {
    const testing::Output o = RunCli({"compare", dagger, bad});
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.out.empty());
    EXPECT_NE(o.err.find(bad + ": not an item setting"), std::string::npos) << o.err;
  }
}

}  // namespace
}  // namespace temset

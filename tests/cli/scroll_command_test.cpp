#include <gtest/gtest.h>

#include <sstream>

#include "cli/dagger_setting.h"
#include "cli/run_cli.h"

// temset-cli's scroll verb on the dagger hero's setting: the level-160 helmet in inventory place 0 (STR, DEX
// 30, 11 upgrade slots, for every class) and the dagger in slot 7, which has no upgrade slots.
namespace temset {
namespace {

using testing::Output;
using testing::RunCli;

Item Helmet(const std::string& path) {
  const SettingReadResult read = ReadSettingJson(testing::ReadFile(path));
  EXPECT_TRUE(read.data) << read.error;
  return read.data && !read.data->Inventory.empty() ? read.data->Inventory[0] : Item();
}

constexpr const char* kFamilies =
    "dropdown family: 주문서 선택 | *15% 주문서 | 30% 주문서 | 70% 주문서 | 100% 주문서 | 혼돈의 주문서 | "
    "악세서리 공격력 주문서 | 방어구 공격력 주문서 | 이그드라실 주문서 | 귀고리 지력 주문서 | 무기 공격력 주문서 | "
    "주문서작 초기화 | 전용 주문서 | 럭키 아이템 주문서\n";

struct ScrollCli : ::testing::Test {
  testing::TempFolder temp;
  std::string path = testing::SaveDaggerHero(temp);
};

TEST_F(ScrollCli, ShowPrintsTheChoosersThePreviewAndTheSlots) {
  // Grade 1 at level 160: STR 10 and max HP 170.
  const Output o = RunCli("show", path, "inventory 0 scroll 1 0");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, std::string(kFamilies) +
                       "dropdown scroll: *힘 | 민첩 | 운 | 체력 | 지력 | 올스탯\n"
                       "label: STR +10\n"
                       "label: 최대 HP +170\n"
                       "label: 남은 업그레이드 가능 횟수 : 11\n"
                       "label: 전투력 0 (5502 -> 5502)\n");  // an inventory item counts for nothing

  const Output chaos = RunCli("show", path, "inventory 0 scroll 5");
  EXPECT_EQ(chaos.status, 0) << chaos.err;
  EXPECT_NE(chaos.out.find("dropdown STR: *+0 | +1 | +2 | +3 | +4 | +5 | +6 | -1 | -2 | -3 | -4 | -5 | -6\n"),
            std::string::npos);
  EXPECT_NE(chaos.out.find("dropdown DEX:"), std::string::npos);
  EXPECT_EQ(chaos.out.find("dropdown HP:"), std::string::npos) << "the helmet has no max HP";

  const Output yggdrasil = RunCli("show", path, "inventory 0 scroll 8 3 10");
  EXPECT_EQ(yggdrasil.status, 0) << yggdrasil.err;
  EXPECT_NE(yggdrasil.out.find("dropdown amount: +5 | +6 |"), std::string::npos);
  EXPECT_NE(yggdrasil.out.find("label: LUK +15\n"), std::string::npos);
}

TEST_F(ScrollCli, ARefusedFamilyShowsItsPopUpAndExitsOne) {
  const std::string file = testing::ReadFile(path);
  const Output o = RunCli("show", path, "inventory 0 scroll 6");
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.out.find("label: 악세서리가 아닙니다.(어깨장식도 안됩니다.)\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("dropdown family: *주문서 선택"), std::string::npos) << "back to none";
  EXPECT_NE(o.err.find("refused: 악세서리가 아닙니다.(어깨장식도 안됩니다.)"), std::string::npos) << o.err;

  // The dagger has no upgrade slots: every family goes back to none without a pop-up; the label says why.
  const Output dagger = RunCli("edit", path, "slot 7 scroll 1 0");
  EXPECT_EQ(dagger.status, 1);
  EXPECT_NE(dagger.err.find("refused: 주문서 작이 불가능한 장비입니다."), std::string::npos) << dagger.err;
  EXPECT_EQ(testing::ReadFile(path), file);
}

TEST_F(ScrollCli, EditAppliesEveryScrollOnOneCopyAndSavesOnce) {
  // Four 30 % "힘" scrolls: 4 x (STR 7, max HP 120); the fourth, with three upgrades used on an item for every
  // class, also gives attack and magic attack 1. An inventory item leaves the combat power as it was.
  const Output o = RunCli("edit", path, "inventory 0 scroll 2 0 , scroll 2 0 , scroll 2 0 , scroll 2 0");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, "5502 -> 5502\n");
  Item helmet = Helmet(path);
  EXPECT_EQ(helmet.spellSTR, 28);
  EXPECT_EQ(helmet.spellMaxHP, 480);
  EXPECT_EQ(helmet.spellATK, 1);
  EXPECT_EQ(helmet.spellMAG, 1);
  EXPECT_EQ(helmet.remainingUpgrade, 7);

  // Chaos: STR +3, DEX -1 (option 7); then the reset gives every slot back and empties the layer.
  const Output chaos = RunCli("edit", path, "inventory 0 scroll 5 3 7 0 0 0 0 6 0 --json");
  EXPECT_EQ(chaos.status, 0) << chaos.err;
  EXPECT_NE(chaos.out.find("\"messages\": [\"주문서가 적용되었습니다.\"]"), std::string::npos) << chaos.out;
  helmet = Helmet(path);
  EXPECT_EQ(helmet.spellSTR, 31);
  EXPECT_EQ(helmet.spellDEX, -1);
  EXPECT_EQ(helmet.spellATK, 7) << "1 and +6: the helmet's own attack is the scroll layer's";
  EXPECT_EQ(helmet.remainingUpgrade, 6);
  EXPECT_EQ(RunCli("edit", path, "inventory 0 scroll 11").status, 0);
  helmet = Helmet(path);
  EXPECT_EQ(helmet.spellSTR, 0);
  EXPECT_EQ(helmet.spellATK, 0);
  EXPECT_EQ(helmet.remainingUpgrade, 11);
}

TEST_F(ScrollCli, EditRefusesWhatThePanelDoesNotOfferAndLeavesTheFileAlone) {
  const std::string file = testing::ReadFile(path);
  const struct {
    const char* args;
    const char* reason;
  } cases[] = {
      {"scroll 12", "refused: 전용 주문서가 존재하지 않습니다."},
      {"scroll 1 9", "refused: scroll: no option 9 for this item (options 0-5)"},
      {"scroll 14", "refused: family: no option 14 for this item (options 0-13)"},
      {"scroll 13 1", "refused: scroll: no option 1 for this item (it offers none)"},
      {"scroll 5 0 0 0 0 1 0 0 0", "refused: HP: the item has none, so the panel shows no chooser for it"},
      {"scroll 5 13 0 0 0 0 0 0 0", "refused: STR: no option 13 for this item (options 0-12)"},
      // Applied in turn on the copy: the second finds the Yggdrasil scroll used.
      {"scroll 8 0 0 , scroll 8 0 0", "refused: 이미 이그드라실이 적용됐습니다."},
  };
  for (const auto& c : cases) {
    const Output o = RunCli("edit", path, std::string("inventory 0 ") + c.args);
    EXPECT_EQ(o.status, 1) << c.args;
    EXPECT_NE(o.err.find(c.reason), std::string::npos) << c.args << ": " << o.err;
    EXPECT_EQ(testing::ReadFile(path), file) << c.args;
  }
  for (const char* usage : {"scroll", "scroll 5 1 2", "scroll 1 0 0 0", "scroll x"}) {
    const Output o = RunCli("edit", path, std::string("inventory 0 ") + usage);
    EXPECT_EQ(o.status, 2) << usage;
  }
}

TEST(ScrollCliHelp, ListsTheFamiliesAndTheChaosOptions) {
  std::ostringstream out, err;
  EXPECT_EQ(cli::Run({"edit", "--help"}, out, err), 0);
  EXPECT_NE(out.str().find("scroll F [O [A]] | 5 V0 ... V7"), std::string::npos);
  EXPECT_NE(out.str().find("F: 0 주문서 선택 | 1 15% 주문서 |"), std::string::npos);
  EXPECT_NE(out.str().find("0 +0 | 1 +1 |"), std::string::npos);
  EXPECT_NE(out.str().find("12 -6"), std::string::npos);
}

}  // namespace
}  // namespace temset

#include "screens/breakdown_panel.h"

#include "saved_setting_fixture.h"

namespace temset {
namespace {

using testing::kSwordHeroRingSlot;

struct Breakdown : testing::SavedSetting {
  BreakdownPanel& panel() { return settingScreen().breakdownPanel; }
  std::vector<std::pair<std::string, std::string>> Factors() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : panel().factors) rows.emplace_back(row.name.text(), row.value.text());
    return rows;
  }
  // Name, slot kind and value of each shown share row, top first.
  std::vector<std::vector<std::string>> Shares() {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : panel().shares)
      if (row.panel.shown()) rows.push_back({row.name.text(), row.slot.text(), row.value.text()});
    return rows;
  }
};

// A hero of level 260 with 아케인셰이드 세이버 (STR, DEX 100; boss 30 %; it enters as the level-200 dagger,
// attack 276) and 버서커의 임모탈 링 (all stats 5, attack 2):
//   STR 4 + 100 + 5 + 260 x 5 + 14 = 1423, DEX 4 + 100 + 5 = 109, S = (4 x 1423 + 109) / 100 = 58.01;
//   attack 278; damage 100 + 30 = 130 %; critical 135 %; no reboot, no genesis weapon: final 1.
//   power trunc(1 x 1.35 x 58.01 x 278 x 1.30) = trunc(28302.50) = 28302.
// Without the ring: STR 1418, DEX 104, attack 276: trunc(1.35 x 57.76 x 276 x 1.30) = 27977, a share of −325.
// Without the sword there is no weapon: no figure at all, the largest share.
TEST_F(Breakdown, ShowsTheFactorsAndEachItemsShareLargestFirst) {
  Open(SwordHero());
  EXPECT_EQ(widgets().combatPowerText.text(), "2만8302");
  EXPECT_FALSE(panel().panel->shown());
  Invoke("breakdown/open");
  EXPECT_TRUE(panel().panel->shown());
  EXPECT_EQ(panel().figure.text(), "2만8302");
  EXPECT_TRUE(panel().factorsPanel.shown());
  EXPECT_EQ(Factors(), (std::vector<std::pair<std::string, std::string>>{
                           {"주스탯", "1423"},
                           {"부스탯", "109"},
                           {"스탯 계수 (4 × 주스탯 + 부스탯) ÷ 100", "58.01"},
                           {"공격력", "278"},
                           {"데미지 + 보스 데미지", "× 1.3"},
                           {"크리티컬 데미지", "× 1.35"},
                           {"최종 배율 (제네시스 무기, 리부트)", "× 1"},
                       }));
  EXPECT_EQ(Shares(), (std::vector<std::vector<std::string>>{{"아케인셰이드 세이버", "무기", "무기를 장착하시오."},
                                                             {"버서커의 임모탈 링", "반지", "-325"}}));
  EXPECT_FALSE(panel().noShares.shown());

  // The back key closes it like every panel.
  Back();
  EXPECT_FALSE(panel().panel->shown());
  EXPECT_TRUE(widgets().itemSettingCanvas->shown());
}

// Whatever changes the figure while the panel is open, the rows follow: 1000 extra STR makes the main stat
// 1423 + 1000 = 2423, and reboot at level 260 a final multiplier of 1.65.
TEST_F(Breakdown, FollowsEveryShownFigure) {
  Open(SwordHero());
  Invoke("breakdown/open");
  widgets().plusStat_texts[0].SetText("1000");
  widgets().rebootToggle.SetIsOn(true);
  ASSERT_TRUE(settingScreen().ui.SetPlusStats());
  EXPECT_EQ(Factors()[0].second, "2423");
  EXPECT_EQ(Factors()[6].second, "× 1.65");
  EXPECT_EQ(panel().figure.text(), widgets().combatPowerText.text());
  Invoke("breakdown/close");
  EXPECT_FALSE(panel().panel->shown());
}

TEST_F(Breakdown, WithoutAFigureOnlyTheMessageAndTheShares) {
  ItemSettingData setting = SwordHero();
  setting.items[testing::kSwordHeroWeaponSlot] = Item();
  Open(setting);
  Invoke("breakdown/open");
  EXPECT_EQ(panel().figure.text(), "무기를 장착하시오.");
  EXPECT_FALSE(panel().factorsPanel.shown());
  EXPECT_EQ(Shares(), (std::vector<std::vector<std::string>>{{"버서커의 임모탈 링", "반지", "무기를 장착하시오."}}));

  // The ring discarded (a plain item goes at once) under the open panel.
  settingScreen().ui.ClickEquipmentWindowBtn(static_cast<int>(kSwordHeroRingSlot));
  Invoke("Discard");
  EXPECT_EQ(Shares(), std::vector<std::vector<std::string>>{});
  EXPECT_TRUE(panel().noShares.shown());
}

TEST(FactorLines, AMagicianCountsMagicAttack) {
  CombatPower::Factors f;
  f.magic = true;
  f.attack = 1234;
  f.final = 1.1 * 1.65;  // a genesis weapon in reboot at level 260
  const auto lines = FactorLines(f);
  EXPECT_EQ(lines[3].caption, "마력");
  EXPECT_EQ(lines[3].value, "1234");
  EXPECT_EQ(lines[6].value, "× 1.815");
}

}  // namespace
}  // namespace temset

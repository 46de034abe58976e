#include "enhancement/power_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "enhancement/additional_manager.h"
#include "enhancement/cube_manager.h"
#include "enhancement/exceptional_manager.h"
#include "enhancement/growth_manager.h"
#include "enhancement/item_info_fixture.h"
#include "enhancement/soul_manager.h"
#include "enhancement/spell_manager.h"
#include "enhancement/star_force_manager.h"
#include "platform/panel_colors.h"
#include "enhancement/slot_panel_fixture.h"

namespace temset {
namespace {

constexpr std::size_t kPendant = 5, kWeapon = 7, kBelt = 8;

Rgb ToRgb(Color c) {
  return {static_cast<std::uint8_t>(std::lround(c.r * 255)), static_cast<std::uint8_t>(std::lround(c.g * 255)),
          static_cast<std::uint8_t>(std::lround(c.b * 255))};
}

std::vector<Dropdown*> Lines(std::array<Dropdown, 4>& dropdowns, bool withKinds) {
  std::vector<Dropdown*> pointers;
  const auto& labels = AdditionalKindLabels();
  for (Dropdown& d : dropdowns) {
    // The screen fills the kind choosers before the panel binds them.
    if (withKinds) d.AddOptions({labels.begin(), labels.end()});
    pointers.push_back(&d);
  }
  return pointers;
}

// Every enhancement panel of the app over one open setting, applying through the real apply path. The setting:
// a level-200 hero with a level-150 dagger of attack 100 (slot 7), 몽환의 벨트 (STR, DEX, INT, LUK 50, attack
// and magic 6, three upgrade slots; slot 8) and 피어리스 펜던트 (the four stats 5, attack and magic 2; it grows;
// slot 5). Its combat power by hand: STR 4 + 200 x 5 + 14 + 50 + 5 = 1073, DEX 4 + 55 = 59, a dagger counts
// its attack as it is: A = 100 + 6 + 2 = 108; S = (4 x 1073 + 59) / 100 = 43.51; trunc(1.35 x 43.51 x 108) =
// trunc(6343.76) = 6343.
struct PreviewPanels : testing::SlotPanel {
  PreviewPanels() : SlotPanel(kWeapon) {}

  StarForceWidgets starW;
  StarForceManager star{info, starW};
  SpellWidgets spellW;
  SpellManager spell{info, popUps, spellW};
  std::array<Dropdown, 4> kinds, values;
  std::array<Panel, 2> explanations;
  AdditionalManager bonus{info,           logic, fileManager, popUps, Lines(kinds, true), Lines(values, false),
                          {&explanations[0], &explanations[1]}};
  PotentialLists lists{testing::ShippedResources()};
  CubeWidgets cubeW;
  CubeManager cube{info, logic, screen, popUps, lists, cubeW};
  SoulWidgets soulW;
  SoulManager soul{info, soulW};
  ExceptionalWidgets exceptionalW;
  ExceptionalManager exceptional{info, testing::ShippedResources(), exceptionalW};
  GrowthWidgets growthW;
  GrowthManager growth{info, growthW};

  // A new setting, written and read back as the app opens it, with the panels on `slot`.
  void Open(std::size_t slot) {
    ItemSettingData d("미리보기" + std::to_string(++settings), CharacterClassGroup::Warrior, CharacterClass::Hero);
    d.plusStat.Level = 200;
    Item dagger(ItemType::Weapon, "단검", 150, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, -1);
    dagger.weaponType = WeaponType::Dagger;
    dagger.reqClassGroup = CharacterClassGroup::Warrior;
    d.items[kWeapon] = dagger;
    Item belt(ItemType::Belt, "몽환의 벨트", 200, 50, 50, 50, 50, 150, 6, 6, 0, 0, 0, 0, 3, 0);
    belt.basicMaxMP = 150;
    d.items[kBelt] = belt;
    Item pendant(ItemType::Pendant, "피어리스 펜던트", 120, 5, 5, 5, 5, 0, 2, 2, 0, 0, 0, 0, 0, -1);
    pendant.isBasicGrowth = true;
    d.items[kPendant] = pendant;
    ASSERT_TRUE(fileManager.CreateISToJson(d));
    const std::string path = files::Join(temp.path(), d.settingName + ".json");
    auto read = fileManager.GetItemSettingData(path);
    ASSERT_TRUE(read);
    logic.SetItems(std::move(*read), path);
    info.slot = slot;
  }
  void StarView() {
    starW.dropdown.SetValue(1);
    starW.dropdown.SetValue(0);
  }
  void AmazingView() {
    starW.dropdown.SetValue(0);
    starW.dropdown.SetValue(1);
  }
  // The line a button without a line of its own would show: the same what-if of the edit it applies.
  std::string LineOf(const std::function<void(Item&)>& edit) { return PowerLineOf(info.WhatIfCurItem(edit)).text; }
};

struct PanelAction {
  const char* name;
  std::size_t slot;
  std::function<void(PreviewPanels&)> setUp;          // opens the panel and sets its controls as a user does
  std::function<std::string(PreviewPanels&)> preview;  // the line the panel shows for the button
  std::function<void(PreviewPanels&)> press;
  std::string line;   // worked out by hand
  std::string after;  // the combat power shown after pressing
};

const std::vector<PanelAction>& Actions() {
  using P = PreviewPanels;
  static const std::vector<PanelAction> actions{
      // One star of the level-150 band: STR and DEX +2, attack +3 (100 / 50 + 1): STR 1075, DEX 61, A 111;
      // S = (4300 + 61) / 100 = 43.61; trunc(1.35 x 43.61 x 111) = trunc(6534.96) = 6534.
      {"star force up", kWeapon, [](P& p) { p.StarView(); }, [](P& p) { return p.starW.powerText.text(); },
       [](P& p) { p.star.StarForceUp(); }, "전투력 +191 (6343 -> 6534)", "6534"},
      {"star force down", kWeapon,
       [](P& p) {
         p.StarView();
         p.star.StarForceUp();
       },
       [](P& p) { return p.LineOf(p.star.StarForceDownEdit()); }, [](P& p) { p.star.StarForceDown(); },
       "전투력 -191 (6534 -> 6343)", "6343"},
      // The first amazing step with the attack bonus: 1 + growth 3 = 4, the dagger has no stats of its own:
      // A 112; trunc(1.35 x 43.51 x 112) = trunc(6578.71) = 6578.
      {"amazing up with the attack bonus", kWeapon,
       [](P& p) {
         p.AmazingView();
         p.starW.amazingDropdowns[0].SetValue(1);
       },
       [](P& p) { return p.starW.powerText.text(); }, [](P& p) { p.star.AmazingUp(); }, "전투력 +235 (6343 -> 6578)",
       "6578"},
      // Without the bonus the step adds the growth 3: A 111, 6519 (the scroll's figure below).
      {"amazing back to zero", kWeapon,
       [](P& p) {
         p.AmazingView();
         p.star.AmazingUp();
       },
       [](P& p) { return p.LineOf(p.star.AmazingToZeroEdit()); }, [](P& p) { p.star.AmazingToZero(); },
       "전투력 -176 (6519 -> 6343)", "6343"},
      // 악세서리 공격력 주문서 공 +3 on the belt: A 111; trunc(1.35 x 43.51 x 111) = trunc(6519.97) = 6519.
      {"scroll", kBelt,
       [](P& p) {
         p.spellW.spellDropdown1.SetValue(6);
         p.spellW.spellDropdown2.SetValue(2);
       },
       [](P& p) { return p.spellW.powerText.text(); }, [](P& p) { p.spell.SpellApply(); },
       "전투력 +176 (6343 -> 6519)", "6519"},
      // Bonus STR, grade 3 at level 150: (150 / 20 + 1) x 3 = 24: STR 1097; S = (4388 + 59) / 100 = 44.47;
      // trunc(1.35 x 44.47 x 108) = trunc(6483.73) = 6483.
      {"bonus stats", kWeapon,
       [](P& p) {
         p.bonus.UIReset();
         p.kinds[0].SetValue(1);
       },
       [](P& p) { return p.bonus.powerText.text(); }, [](P& p) { p.bonus.AdditionalApply(); },
       "전투력 +140 (6343 -> 6483)", "6483"},
      // Legendary, each line at its first option STR +12 %: STR trunc(1073 x 136 / 100) = 1459;
      // S = (5836 + 59) / 100 = 58.95; trunc(1.35 x 58.95 x 108) = trunc(8594.91) = 8594.
      {"both potentials", kWeapon,
       [](P& p) {
         p.cube.Init();
         p.cubeW.upP_Dropdowns[0].SetValue(4);
       },
       [](P& p) { return p.cubeW.powerText.text(); }, [](P& p) { p.cube.CubePotentialApply(); },
       "전투력 +2251 (6343 -> 8594)", "8594"},
      // 반 레온의 소울, STR +7: STR 1080; S = (4320 + 59) / 100 = 43.79; trunc(1.35 x 43.79 x 108) = 6384.
      {"soul", kWeapon,
       [](P& p) {
         p.soul.UIReset();
         p.soulW.soulDropdown.SetValue(13);
       },
       [](P& p) { return p.soulW.powerText.text(); }, [](P& p) { p.soul.ApplySoul(); },
       "전투력 +41 (6343 -> 6384)", "6384"},
      // The belt's lines: the four stats +20, attack and magic +15: STR 1093, DEX 79, A 123;
      // S = (4372 + 79) / 100 = 44.51; trunc(1.35 x 44.51 x 123) = trunc(7390.89) = 7390.
      {"exceptional", kBelt, [](P& p) { p.exceptional.UIReset(); },
       [](P& p) { return p.exceptionalW.powerText.text(); }, [](P& p) { p.exceptional.ApplyExceptional(); },
       "전투력 +1047 (6343 -> 7390)", "7390"},
      // Once applied, the line says what removing them would do.
      {"exceptional removed", kBelt,
       [](P& p) {
         p.exceptional.UIReset();
         p.exceptional.ApplyExceptional();
       },
       [](P& p) { return p.exceptionalW.powerText.text(); }, [](P& p) { p.exceptional.ResetExceptional(); },
       "전투력 -1047 (7390 -> 6343)", "6343"},
      // The pendant grown STR and DEX +5: STR 1078, DEX 64; S = (4312 + 64) / 100 = 43.76;
      // trunc(1.35 x 43.76 x 108) = trunc(6380.21) = 6380.
      {"growth", kPendant,
       [](P& p) {
         p.growth.UIReset();
         p.growthW.option_Dropdowns[0].SetValue(5);
         p.growthW.option_Dropdowns[1].SetValue(5);
       },
       [](P& p) { return p.growthW.powerText.text(); }, [](P& p) { p.growth.ApplyGrowth(); },
       "전투력 +37 (6343 -> 6380)", "6380"},
  };
  return actions;
}

TEST_F(PreviewPanels, EachButtonDoesWhatItsLineSays) {
  for (const PanelAction& action : Actions()) {
    SCOPED_TRACE(action.name);
    Open(action.slot);
    action.setUp(*this);
    const std::string file = testing::ReadFile(logic.GetCurPath());
    const std::string line = action.preview(*this);
    EXPECT_EQ(line, action.line);
    EXPECT_EQ(testing::ReadFile(logic.GetCurPath()), file) << "a preview saves nothing";
    action.press(*this);
    EXPECT_EQ(logic.GetCombatPower(), action.after);
    EXPECT_NE(testing::ReadFile(logic.GetCurPath()), file) << "the button saved its change";
  }
}

TEST(PowerLine, SignColourAndForm) {
  const auto figure = [](std::string text, std::optional<std::int64_t> power) {
    PowerFigure f;
    f.text = std::move(text);
    f.factors.power = power;
    return f;
  };
  const PowerFigure none = figure("무기를 장착하시오.", std::nullopt);
  const struct {
    const char* name;
    std::optional<PowerWhatIf> whatIf;
    std::string text;
    Color color;
  } cases[] = {
      {"a gain", PowerWhatIf{figure("5502", 5502), figure("7300", 7300)}, "전투력 +1798 (5502 -> 7300)",
       PowerGainColor()},
      // 123456 - 110000 = 13456, in units of ten thousand.
      {"a loss in Korean units", PowerWhatIf{figure("12만3456", 123456), figure("11만", 110000)},
       "전투력 -1만3456 (12만3456 -> 11만)", PowerLossColor()},
      {"no change", PowerWhatIf{figure("5502", 5502), figure("5502", 5502)}, "전투력 0 (5502 -> 5502)",
       kPowerPlainColor},
      {"no figure either side", PowerWhatIf{none, none}, "전투력 무기를 장착하시오.", kPowerPlainColor},
      {"a figure from none", PowerWhatIf{none, figure("5502", 5502)}, "전투력 무기를 장착하시오. -> 5502",
       kPowerPlainColor},
      {"nothing to weigh", std::nullopt, "", kPowerPlainColor},
  };
  for (const auto& c : cases) {
    const PowerLineLook look = PowerLineOf(c.whatIf);
    EXPECT_EQ(look.text, c.text) << c.name;
    EXPECT_EQ(look.color, c.color) << c.name;
  }
  // The bonus layer's green and the red of a value below zero; drawn lightened to 4.5:1 on every panel, plain
  // as the panels' text.
  EXPECT_EQ(ToRgb(PowerGainColor()), (Rgb{0x25, 0x91, 0x1B}));
  EXPECT_EQ(ToRgb(PowerLossColor()), (Rgb{0xC8, 0x00, 0x00}));
  for (const Color c : {PowerGainColor(), PowerLossColor(), kPowerPlainColor})
    for (const Rgb panel : kDarkPanels) EXPECT_GE(ContrastRatio(ToRgb(OnDarkPanels(c)), panel), kMinContrast);
  EXPECT_EQ(ToRgb(OnDarkPanels(kPowerPlainColor)), kDarkPanelText);
}

TEST_F(PreviewPanels, TheLineFollowsEveryChooser) {
  Open(kWeapon);
  // Bonus STR grade 3 is 24 (above); grade 4 is 8 x 4 = 32: STR 1105, S = (4420 + 59) / 100 = 44.79,
  // trunc(1.35 x 44.79 x 108) = trunc(6530.38) = 6530. No kind: the layer written again as it is.
  bonus.UIReset();
  const Label& bonusLine = bonus.powerText;
  EXPECT_EQ(bonusLine.text(), "전투력 0 (6343 -> 6343)");
  kinds[0].SetValue(1);
  EXPECT_EQ(bonusLine.text(), "전투력 +140 (6343 -> 6483)");
  EXPECT_EQ(bonusLine.color(), PowerGainColor());
  values[0].SetValue(1);
  EXPECT_EQ(bonusLine.text(), "전투력 +187 (6343 -> 6530)");
  kinds[0].SetValue(0);
  EXPECT_EQ(bonusLine.text(), "전투력 0 (6343 -> 6343)");
  EXPECT_EQ(bonusLine.color(), kPowerPlainColor);

  // The amazing step with and without its attack bonus (6578 and 6519 above).
  AmazingView();
  EXPECT_EQ(starW.powerText.text(), "전투력 +176 (6343 -> 6519)");
  starW.amazingDropdowns[0].SetValue(1);
  EXPECT_EQ(starW.powerText.text(), "전투력 +235 (6343 -> 6578)");
  starW.amazingDropdowns[0].SetValue(0);
  EXPECT_EQ(starW.powerText.text(), "전투력 +176 (6343 -> 6519)");
  // The star view weighs its own step.
  StarView();
  EXPECT_EQ(starW.powerText.text(), "전투력 +191 (6343 -> 6534)");

  // The soul's option: DEX +7 for a hero: DEX 66, S = (4292 + 66) / 100 = 43.58, trunc(1.35 x 43.58 x 108) =
  // trunc(6353.96) = 6353.
  soul.UIReset();
  soulW.soulDropdown.SetValue(13);
  soulW.soulOptionDropdown.SetValue(1);
  EXPECT_EQ(soulW.powerText.text(), "전투력 +10 (6343 -> 6353)");

  // The dagger has no upgrade slots: every family falls back to none, and a button that would do nothing
  // has no line.
  spellW.spellDropdown1.SetValue(6);
  EXPECT_EQ(spellW.powerText.text(), "");
}

TEST_F(PreviewPanels, ALossIsShownInRedAndTheConfirmationsFollowTheButtons) {
  Open(kBelt);
  exceptional.UIReset();
  exceptional.ApplyExceptional();
  EXPECT_EQ(exceptionalW.powerText.color(), PowerLossColor());
  EXPECT_EQ(popUps.messages, std::vector<std::string>{std::string(kExceptionalAppliedMessage)});
}

}  // namespace
}  // namespace temset

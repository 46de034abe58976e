/*
 * Drives the soul panel through its choosers and checks the result in the setting file read back,
 * in the item in memory and in the recorded pop-ups. A test that applies a soul keeps a fixed
 * order: Put writes and reopens a setting with the item, UIReset brings the panel in line with it,
 * Choose picks the soul and its option, and ApplySoul stores them. Where nothing may change, the
 * file's text is compared before and after. The last test leaves the panel out and takes a stored
 * line through a write and a read.
 */
#include "enhancement/soul_manager.h"

#include <gtest/gtest.h>

#include "enhancement/slot_panel_fixture.h"
#include "rules/soul_options.h"

namespace temset {
namespace {

constexpr std::size_t kWeaponSlot = 7;
const std::vector<std::string> kSoulApplied{std::string(kSoulAppliedMessage)};

// The arguments go by position. The combat power test counts on this item having attack 100,
// basicSTR and no other stat, so a figure added here would change its sums.
Item Weapon(ItemType type = ItemType::Weapon, int basicSTR = 0) {
  return Item(type, "시험 무기", 100, basicSTR, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 7, 0);
}

// The choosers return std::string values while the rules hold string views, and vectors of the two
// do not compare with each other.
std::vector<std::string> Strings(std::span<const std::string_view> texts) { return {texts.begin(), texts.end()}; }

// The manager is built from info and w, so both must exist first: info comes with the base, and w
// has to stay declared above manager.
struct SoulPanel : testing::SlotPanel {
  SoulPanel() : SlotPanel(kWeaponSlot) {}
  SoulWidgets w;
  SoulManager manager{info, w};

  // The user's choice: the soul first, then its option.
  void Choose(int s, int o) {
    // Setting the soul replaces the option list, so the option number means something only
    // afterwards: 1 is magic attack +3% under soul 3 but DEX +4 under soul 14.
    w.soulDropdown.SetValue(s);
    w.soulOptionDropdown.SetValue(o);
  }
};

TEST_F(SoulPanel, TheSoulChooserHoldsTheSoulNamesAndEachGroupItsOptions) {
  EXPECT_EQ(w.soulDropdown.options(), Strings(kSoulNames));
  // No chooser has been touched and UIReset has not run, so building the panel must already fill
  // the options.
  EXPECT_EQ(w.soulOptionDropdown.options(), Strings(kGreatSoulOptions)) << "soul 0's list from the start";
  const std::vector<std::string> great{"공격력 : +3%",
                                       "마력 : +3%",
                                       "보스 몬스터 공격 시 데미지 : +7%",
                                       "몬스터 방어율 무시 : +7%",
                                       "크리티컬 확률 : +12%",
                                       "올스탯 : +5%",
                                       "최대 HP : +2000"};
  for (int s = 0; s <= 12; ++s) {
    w.soulDropdown.SetValue(s);
    EXPECT_EQ(w.soulOptionDropdown.options(), great) << "soul " << s;
    EXPECT_EQ(w.notice.text(), "");
  }
  w.soulDropdown.SetValue(13);
  EXPECT_EQ(w.soulOptionDropdown.options(), (std::vector<std::string>{"STR : +7", "DEX : +7", "INT : +7", "LUK : +7",
                                                                      "ALL : +5", "HP : +300", "MP : +300"}));
  w.soulDropdown.SetValue(14);
  EXPECT_EQ(w.soulOptionDropdown.options(), (std::vector<std::string>{"STR : +4", "DEX : +4", "INT : +4", "LUK : +4",
                                                                      "ALL : +2", "HP : +180", "MP : +180"}));
}

// One choice and what it must leave behind. The stored name can differ from the chooser's label:
// under soul 13, option 0 gives "기운찬 반 레온의 소울" and option 5 "강인한 반 레온의 소울", so the first word
// follows the option.
struct SoulCase {
  const char* name;
  ItemType type;
  int s, o;
  std::string soul;
  Potential option;
  std::string shown;  // the option's text as the detail panel writes it
  // GoogleTest finds this through argument-dependent lookup and prints the case's name in place of
  // its raw bytes.
  friend void PrintTo(const SoulCase& c, std::ostream* os) { *os << c.name; }
};

class SoulApply : public SoulPanel, public ::testing::WithParamInterface<SoulCase> {};

TEST_P(SoulApply, StoresTheNameAndTheOptionLine) {
  const SoulCase& c = GetParam();
  Put(Weapon(c.type));
  manager.UIReset();
  EXPECT_TRUE(w.soulPanel.shown());
  EXPECT_FALSE(w.impossible.shown());
  Choose(c.s, c.o);
  manager.ApplySoul();
  // Stored reads the file again on each call, so these checks see what was saved, and the later
  // look at Cur() shows that the memory agrees.
  EXPECT_EQ(Stored().soul, c.soul);
  ASSERT_TRUE(Stored().soulOption);
  EXPECT_EQ(*Stored().soulOption, c.option);
  EXPECT_EQ(Stored().soulOption->ToString(), c.shown);
  EXPECT_EQ(Cur().soul, c.soul) << "memory follows the file";
  EXPECT_EQ(popUps.messages, kSoulApplied);
  EXPECT_EQ(info.redraws, 1);
}

// Takes both ends of the group 0 to 12, one soul between them, and then the two flat groups. Label
// and shown text can differ: "ALL : +2" is stored as AllStats with PP::Plus and shown as "올스탯 :
// +2". The names the lambda returns become test names, so they have to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SoulApply,
                         ::testing::Values(SoulCase{"Great3Option1",
                                                    ItemType::Weapon,
                                                    3,
                                                    1,
                                                    "위대한 반반의 소울",
                                                    {PotentialOption::MAG, 3, PP::Percent},
                                                    "마력 : +3%"},
                                           SoulCase{"Great0MaxHP",
                                                    ItemType::Weapon,
                                                    0,
                                                    6,
                                                    "위대한 시그너스의 소울",
                                                    {PotentialOption::MaxHP, 2000, PP::Plus},
                                                    "MaxHP : +2000"},
                                           SoulCase{"Great12OnLapis",
                                                    ItemType::Lapis,
                                                    12,
                                                    2,
                                                    "위대한 진 힐라의 소울",
                                                    {PotentialOption::BossATK, 7, PP::Percent},
                                                    "보스 몬스터 공격 시 데미지 : +7%"},
                                           SoulCase{"Soul13STR",
                                                    ItemType::Weapon,
                                                    13,
                                                    0,
                                                    "기운찬 반 레온의 소울",
                                                    {PotentialOption::STR, 7, PP::Plus},
                                                    "STR : +7"},
                                           SoulCase{"Soul13HP",
                                                    ItemType::Weapon,
                                                    13,
                                                    5,
                                                    "강인한 반 레온의 소울",
                                                    {PotentialOption::MaxHP, 300, PP::Plus},
                                                    "MaxHP : +300"},
                                           SoulCase{"Soul14ALL",
                                                    ItemType::Weapon,
                                                    14,
                                                    4,
                                                    "화려한 자쿰의 소울",
                                                    {PotentialOption::AllStats, 2, PP::Plus},
                                                    "올스탯 : +2"},
                                           SoulCase{"Soul14MP",
                                                    ItemType::Weapon,
                                                    14,
                                                    6,
                                                    "풍부한 자쿰의 소울",
                                                    {PotentialOption::MaxMP, 180, PP::Plus},
                                                    "MaxMP : +180"},
                                           SoulCase{"Soul14LUK",
                                                    ItemType::Weapon,
                                                    14,
                                                    3,
                                                    "놀라운 자쿰의 소울",
                                                    {PotentialOption::LUK, 4, PP::Plus},
                                                    "LUK : +4"}),
                         [](const ::testing::TestParamInfo<SoulCase>& info) { return std::string(info.param.name); });

// The second apply has to overwrite the name and the line together. Magic attack +3% of soul 3
// must give way to DEX +4 of soul 14, though the option number is 1 both times.
TEST_F(SoulPanel, ApplyingAgainReplacesBoth) {
  Put(Weapon());
  manager.UIReset();
  Choose(3, 1);
  manager.ApplySoul();
  Choose(14, 1);
  manager.ApplySoul();
  EXPECT_EQ(Stored().soul, "날렵한 자쿰의 소울");
  EXPECT_EQ(*Stored().soulOption, Potential(PotentialOption::DEX, 4, PP::Plus));
}

TEST_F(SoulPanel, ReopeningRestoresTheChoosersOnlyWhereTheirLabelsReadAsTheStoredTexts) {
  Put(Weapon());
  manager.UIReset();
  Choose(3, 1);
  manager.ApplySoul();
  // "위대한 반반의 소울" and "마력 : +3%" read as stored: both come back.
  Choose(5, 4);
  // The choosers were moved to 5 and 4 without an apply, so the 3 and 1 found below can come only
  // from the stored item.
  manager.UIReset();
  EXPECT_EQ(w.soulDropdown.value(), 3);
  EXPECT_EQ(w.soulOptionDropdown.options(), Strings(kGreatSoulOptions));
  EXPECT_EQ(w.soulOptionDropdown.value(), 1);

  // Soul 13 is stored as "기운찬 반 레온의 소울", which no label reads: the soul chooser keeps what it holds.
  Choose(13, 0);
  manager.ApplySoul();
  w.soulOptionDropdown.SetValue(5);
  manager.UIReset();
  EXPECT_EQ(w.soulDropdown.value(), 13);
  EXPECT_EQ(w.soulOptionDropdown.value(), 0) << "\"STR : +7\" is selected again";
  // Soul 0 brings its own list, which has no "STR : +7". With neither stored text found, UIReset
  // must leave both choosers where they are.
  w.soulDropdown.SetValue(0);
  w.soulOptionDropdown.SetValue(2);
  manager.UIReset();
  EXPECT_EQ(w.soulDropdown.value(), 0) << "the prefixed name does not select its soul";
  EXPECT_EQ(w.soulOptionDropdown.value(), 2) << "no \"STR : +7\" among soul 0's options";

  // "최대 HP : +2000" is shown as "MaxHP : +2000", "ALL : +5" as "올스탯 : +5": neither option comes back.
  Choose(1, 6);
  manager.ApplySoul();
  w.soulOptionDropdown.SetValue(3);
  manager.UIReset();
  EXPECT_EQ(w.soulDropdown.value(), 1);
  EXPECT_EQ(w.soulOptionDropdown.value(), 3);
  Choose(13, 4);
  manager.ApplySoul();
  w.soulOptionDropdown.SetValue(1);
  manager.UIReset();
  EXPECT_EQ(w.soulOptionDropdown.value(), 1);
}

TEST_F(SoulPanel, ABladeHidesTheControlsAndApplyingChangesNothing) {
  Put(Item(ItemType::Blade, "스톤투스 블레이드", 140, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0));
  manager.UIReset();
  EXPECT_FALSE(w.soulPanel.shown());
  EXPECT_TRUE(w.impossible.shown());
  const std::string file = File();
  const Item before = Cur();
  // The widgets can still be set while hidden, so it is ApplySoul that has to refuse this item,
  // and without a pop-up.
  Choose(3, 1);
  manager.ApplySoul();
  EXPECT_EQ(File(), file);
  EXPECT_EQ(Cur().soul, "");
  EXPECT_EQ(Cur().soulOption, before.soulOption);
  EXPECT_TRUE(popUps.messages.empty());
}

TEST_F(SoulPanel, ASoulFromFifteenOnHasNoOptionsAndCannotBeApplied) {
  // The rules go by option number only; a chooser with more souls than the groups cover.
  w.soulDropdown.AddOptions({"그룹 없는 소울 1", "그룹 없는 소울 2"});
  Put(Weapon());
  manager.UIReset();
  // The names added above land at positions 15 and 16, behind the fifteen known souls. Choosing
  // one empties the option list, and with no option to store, ApplySoul must leave file, item and
  // pop-ups alone.
  for (int s : {15, 16}) {
    w.soulDropdown.SetValue(s);
    EXPECT_TRUE(w.soulOptionDropdown.options().empty()) << s;
    EXPECT_EQ(w.notice.text(), kSoulNoOptionsText);
    const std::string file = File();
    manager.ApplySoul();
    EXPECT_EQ(File(), file);
    EXPECT_EQ(Cur().soul, "");
    EXPECT_TRUE(popUps.messages.empty());
  }
  w.soulDropdown.SetValue(14);
  EXPECT_EQ(w.notice.text(), "") << "a soul with options clears the notice";
}

TEST_F(SoulPanel, AFlatStatSoulCountsInTheCombatPower) {
  // Hero, level 260, a weapon with basic STR 6 and attack 100 and nothing else.
  // STR = 4 + 6 + (260·5 + 14) = 1324, DEX = 4: stat = (4·1324 + 4) / 100 = 53; attack 100;
  // power = 1.35 · 53 · 100 · 1 = 7155.
  Put(Weapon(ItemType::Weapon, 6));
  EXPECT_EQ(logic.GetCombatPower(), "7155");
  manager.UIReset();
  Choose(13, 4);  // "ALL : +5": STR 1329, DEX 9
  // The power is read right after this with no reload, so the edited item must already count. The
  // fraction is cut, not rounded: 7188.75 reads 7188.
  manager.ApplySoul();
  // stat = (4·1329 + 9) / 100 = 53.25; power = 1.35 · 53.25 · 100 = 7188.75.
  EXPECT_EQ(logic.GetCombatPower(), "7188");
  EXPECT_EQ(Stored().soul, "화려한 반 레온의 소울");
  EXPECT_EQ(Stored().soulOption->ToString(), "올스탯 : +5");
}

TEST_F(SoulPanel, ALineStoredAsAnUnknownKindKeepsItsKind) {
  // A file written before the flat options were read as stats holds them as junk lines.
  Item weapon = Weapon();
  // By its name this soul would go with "ALL : +2", option 4 of soul 14. The stored ETC line must
  // win: reading does not rebuild the option from the name.
  weapon.soul = "화려한 자쿰의 소울";
  weapon.soulOption = Potential(PotentialOption::ETC, 0, PP::Percent);
  Put(weapon);
  ASSERT_TRUE(Cur().soulOption);
  EXPECT_EQ(Cur().soulOption->potentialOption, PotentialOption::ETC);
  EXPECT_EQ(Cur().soulOption->ToString(), "-잡옵-");
}

}  // namespace
}  // namespace temset

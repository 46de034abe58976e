/*
 * Checks the comparison of two settings: the rows with their captions and colours, the difference
 * in combat power, and which rows are shown when only differences are wanted. Small builders make
 * heroes and bishops whose figures can be worked out by hand, and CompareSettings turns a pair of
 * them into a SettingComparison. Its rows carry no key of their own here: row k belongs to head k
 * of CompareRowHeads, and RowOf and ShownKeys both rely on that shared order. Differences are
 * taken as right minus left.
 */
#include "evaluation/setting_compare.h"

#include <gtest/gtest.h>

#include "platform/panel_colors.h"

namespace temset {
namespace {

const SetOptionPrefabs kNoSetCards{};

// The constructor takes its numbers by position: the level 150, five zeros of which the first is
// STR, then attack and magic attack. The weapon kind is not among them and is set afterwards.
Item Dagger(int attack, int magic) {
  Item w(ItemType::Weapon, "단검", 150, 0, 0, 0, 0, 0, attack, magic, 0, 0, 0, 0, 0, -1);
  w.weaponType = WeaponType::Dagger;
  return w;
}

// A level-200 hero with a level-150 dagger of attack 100 (the figure worked out in combat_power_test):
// STR 4 + 200 x 5 + 14 = 1018, DEX 4: S = (4 x 1018 + 4) / 100 = 40.76; A = 100; trunc(1.35 x 4076) = 5502.
ItemSettingData DaggerHero(std::string name) {
  ItemSettingData d(std::move(name), CharacterClassGroup::Warrior, CharacterClass::Hero);
  d.plusStat.Level = 200;
  d.items[7] = Dagger(100, 0);
  CompleteForSave(d);
  return d;
}

// The same hero on a reboot world with a belt of STR 50 and a legendary potential of STR +12 %:
// STR 4 + 50 + 1014 = 1068 at 112 %: trunc(1068 x 112 / 100) = trunc(1196.16) = 1196; DEX 4.
// S = (4 x 1196 + 4) / 100 = 47.88; A = 100 + 5 (reboot) = 105; FNL 1.6 (level 200 to 249).
// trunc(1.6 x 1.35 x 47.88 x 105) = trunc(1.6 x 1.35 x 5027.4) = trunc(10859.18) = 10859, written 1만859.
ItemSettingData RebootBeltHero() {
  ItemSettingData d = DaggerHero("사냥용");
  d.plusStat.isReboot = true;
  Item belt(ItemType::Belt, "벨트", 150, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
  belt.upPotentialGrade = OptionGrade::Legendary;
  belt.upPotential[0] = Potential("STR : +12%");
  d.items[8] = belt;
  // DaggerHero completed the setting before the belt was put on, so it is completed again with the
  // belt in place.
  CompleteForSave(d);
  return d;
}

std::string Tag(std::string_view color, const std::string& text) {
  return "<color=" + std::string(color) + ">" + text + "</color>";
}

// Looks the key up in the heads and returns the row at the same index. An unknown key throws, so a
// mistyped one fails the test instead of passing unnoticed. The result refers into c and must not
// outlive it.
const CompareRow& RowOf(const SettingComparison& c, std::string_view key) {
  const auto& heads = CompareRowHeads();
  for (std::size_t k = 0; k < heads.size(); ++k)
    if (heads[k].key == key) return c.rows.at(k);
  throw std::runtime_error("no row " + std::string(key));
}

struct ExpectedRow {
  const char* key;
  const char* caption;
  std::string left, right;
  bool differs;
};

TEST(SettingCompare, TwoHeroesRowByRow) {
  const SettingComparison c = CompareSettings(DaggerHero("보스용"), RebootBeltHero(), kNoSetCards);
  EXPECT_EQ(c.leftName, "보스용");
  EXPECT_EQ(c.rightName, "사냥용");
  ASSERT_TRUE(c.change);
  // Right minus left, so a stronger right side gives a positive number and a plus sign in the
  // text.
  EXPECT_EQ(*c.change, 10859 - 5502);  // 5357
  EXPECT_EQ(c.difference, Tag(kCompareHigher, "+5357"));
  // Has to hold before going on, because the loops below use one index for both rows and heads.
  ASSERT_EQ(c.rows.size(), CompareRowHeads().size());

  // An item reads as four lines: name, stars, potential and additional potential.
  const std::string dagger = "단검\n0성\n잠재 없음\n에디셔널 없음";
  // Rows that measure something colour the smaller and the larger side differently, while rows of
  // plain text give both sides the same changed colour. The level row counts as text: both heroes
  // are level 200, and the reboot mark alone makes it differ.
  const std::vector<ExpectedRow> expected{
      {"class", "직업", "히어로", "히어로", false},
      {"level", "레벨", Tag(kCompareChanged, "200"), Tag(kCompareChanged, "200 · 리부트"), true},
      {"power", "전투력", Tag(kCompareLower, "5502"), Tag(kCompareHigher, "1만859"), true},
      {"mainStat", "주스탯", Tag(kCompareLower, "1018"), Tag(kCompareHigher, "1196"), true},
      {"secondaryStat", "부스탯", "4", "4", false},
      {"stat", "스탯 계수 (4 × 주스탯 + 부스탯) / 100", Tag(kCompareLower, "40.76"), Tag(kCompareHigher, "47.88"), true},
      {"attack", "공격력", Tag(kCompareLower, "100"), Tag(kCompareHigher, "105"), true},
      {"damage", "데미지 + 보스 데미지", "×1", "×1", false},
      {"critical", "크리티컬 데미지", "×1.35", "×1.35", false},
      {"final", "최종 배율", Tag(kCompareLower, "×1"), Tag(kCompareHigher, "×1.6"), true},
      {"slot7", "무기", dagger, dagger, false},
      // Every part of the belt is new beside the empty slot.
      {"slot8", "벨트", Tag(kCompareChanged, "없음"),
       Tag(kCompareChanged, "벨트") + "\n" + Tag(kCompareChanged, "0성") + "\n" + Tag(kCompareChanged, "잠재 레전더리") +
           "\n" + Tag(kCompareChanged, "에디셔널 없음"),
       true},
      {"slot0", "반지 1", "없음", "없음", false},
      {"slot6", "펜던트 2", "없음", "없음", false},
      {"slot24", "기계심장", "없음", "없음", false},
  };
  for (const ExpectedRow& e : expected) {
    SCOPED_TRACE(e.key);
    const CompareRow& row = RowOf(c, e.key);
    EXPECT_EQ(row.caption, e.caption);
    EXPECT_EQ(row.left, e.left);
    EXPECT_EQ(row.right, e.right);
    EXPECT_EQ(row.differs, e.differs);
  }
  // Only the rows marked above differ.
  std::vector<std::string> differing;
  for (std::size_t k = 0; k < c.rows.size(); ++k)
    if (c.rows[k].differs) differing.push_back(CompareRowHeads()[k].key);
  EXPECT_EQ(differing, (std::vector<std::string>{"level", "power", "mainStat", "stat", "attack", "final", "slot8"}));
}

TEST(SettingCompare, OnlyThePartsThatDifferAreMarked) {
  ItemSettingData left = DaggerHero("왼쪽"), right = DaggerHero("오른쪽");
  right.items[7].starforce = 12;
  // An amazing item words its stars differently, so the line reads 놀장 12성 instead of 12성.
  right.items[7].isAmazing = true;
  right.items[7].downPotentialGrade = OptionGrade::Epic;
  // Copied rather than bound to a reference, because RowOf refers into a temporary comparison that
  // is gone when this statement ends.
  const CompareRow row = RowOf(CompareSettings(left, right, kNoSetCards), "slot7");
  EXPECT_TRUE(row.differs);
  // The item is compared line by line: the name and the first potential agree and stay untagged,
  // while the stars and the additional potential are tagged on both sides.
  EXPECT_EQ(row.left, "단검\n" + Tag(kCompareChanged, "0성") + "\n잠재 없음\n" + Tag(kCompareChanged, "에디셔널 없음"));
  EXPECT_EQ(row.right, "단검\n" + Tag(kCompareChanged, "놀장 12성") + "\n잠재 없음\n" + Tag(kCompareChanged, "에디셔널 에픽"));
}

// A bishop of level 200 with a dagger-kind weapon of magic attack 100: INT 1018, LUK 4, MAG 100, so the same
// 5502 as the hero, measured by magic attack instead.
ItemSettingData DaggerBishop() {
  ItemSettingData d("마법사", CharacterClassGroup::Magician, CharacterClass::Bishop);
  d.plusStat.Level = 200;
  d.items[7] = Dagger(0, 100);
  CompleteForSave(d);
  return d;
}

ItemSettingData Unarmed() {
  ItemSettingData d = DaggerHero("맨손");
  // With no weapon the combat power is a message instead of a number, which leaves nothing to
  // subtract.
  d.items[7] = Item();
  return d;
}

ItemSettingData UnarmedBishop() {
  ItemSettingData d = DaggerBishop();
  d.items[7] = Item();
  return d;
}

struct EdgeCase {
  const char* name;
  ItemSettingData left, right;
  // Empty when either side has no figure, which is not the same as 0, the result of two equal
  // figures.
  std::optional<std::int64_t> change;
  std::string difference;
  bool anyDiffers;
  std::vector<ExpectedRow> rows;
};

TEST(SettingCompare, EdgeCases) {
  // The two names differ in the first case and still no row does, since the names are kept outside
  // the rows. In the second case the change is 5502 - 5502 = 0 while the class and attack rows
  // differ, so a change of 0 does not mean equal settings.
  const std::vector<EdgeCase> cases{
      {"the same setting twice: nothing differs", DaggerHero("a"), DaggerHero("b"), 0, "0", false, {}},
      {"attack beside magic attack: each value says which, neither is larger",
       DaggerHero("a"),
       DaggerBishop(),
       0,
       "0",
       true,
       {{"class", "직업", Tag(kCompareChanged, "히어로"), Tag(kCompareChanged, "비숍"), true},
        {"power", "전투력", "5502", "5502", false},
        {"attack", "공격력 / 마력", Tag(kCompareChanged, "공격력 100"), Tag(kCompareChanged, "마력 100"), true}}},
      {"two magicians: the row is magic attack", DaggerBishop(), DaggerBishop(), 0, "0", false,
       {{"attack", "마력", "100", "100", false}}},
      {"one side without a figure: its message, no factors, no difference",
       DaggerHero("a"),
       Unarmed(),
       std::nullopt,
       std::string(kNoDifference),
       true,
       {{"power", "전투력", Tag(kCompareChanged, "5502"), Tag(kCompareChanged, "무기를 장착하시오."), true},
        {"mainStat", "주스탯", Tag(kCompareChanged, "1018"), Tag(kCompareChanged, "-"), true},
        {"final", "최종 배율", Tag(kCompareChanged, "×1"), Tag(kCompareChanged, "-"), true}}},
      {"a magician beside one without a figure: the row is still magic attack",
       DaggerBishop(),
       UnarmedBishop(),
       std::nullopt,
       std::string(kNoDifference),
       true,
       {{"attack", "마력", Tag(kCompareChanged, "100"), Tag(kCompareChanged, "-"), true}}},
      {"neither has a figure: the factors read alike", Unarmed(), Unarmed(), std::nullopt, std::string(kNoDifference), false,
       {{"power", "전투력", "무기를 장착하시오.", "무기를 장착하시오.", false}, {"stat", "스탯 계수 (4 × 주스탯 + 부스탯) / 100", "-", "-", false}}},
      // 5502 - 10859 = -5357.
      {"the smaller on the right", RebootBeltHero(), DaggerHero("a"), -5357, Tag(kCompareLower, "-5357"), true, {}},
  };
  for (const EdgeCase& e : cases) {
    SCOPED_TRACE(e.name);
    const SettingComparison c = CompareSettings(e.left, e.right, kNoSetCards);
    EXPECT_EQ(c.change, e.change);
    EXPECT_EQ(c.difference, e.difference);
    bool anyDiffers = false;
    // Looks at the whole comparison, so a difference in a row that the case does not list is
    // noticed too.
    for (const CompareRow& row : c.rows) anyDiffers = anyDiffers || row.differs;
    EXPECT_EQ(anyDiffers, e.anyDiffers);
    for (const ExpectedRow& r : e.rows) {
      SCOPED_TRACE(r.key);
      const CompareRow& row = RowOf(c, r.key);
      EXPECT_EQ(row.caption, r.caption);
      EXPECT_EQ(row.left, r.left);
      EXPECT_EQ(row.right, r.right);
      EXPECT_EQ(row.differs, r.differs);
    }
  }
}

// Keys of the rows ShownRows draws.
std::vector<std::string> ShownKeys(const SettingComparison& c, bool onlyDifferences) {
  // One flag per row, in the order of the heads; headings are rows as well and appear among the
  // keys.
  const std::vector<bool> shown = ShownRows(c, onlyDifferences);
  std::vector<std::string> keys;
  for (std::size_t k = 0; k < shown.size(); ++k)
    if (shown[k]) keys.push_back(CompareRowHeads()[k].key);
  return keys;
}

TEST(SettingCompare, OnlyTheDifferencesAndTheCombatPowerWhenAsked) {
  const SettingComparison heroes = CompareSettings(DaggerHero("보스용"), RebootBeltHero(), kNoSetCards);
  EXPECT_EQ(ShownKeys(heroes, false).size(), CompareRowHeads().size());
  // Each heading stays because a row under it differs: mainStat, stat, attack and final under the
  // factors, slot8 under the slots.
  EXPECT_EQ(ShownKeys(heroes, true), (std::vector<std::string>{"level", "power", "factorsHeading", "mainStat", "stat",
                                                               "attack", "final", "slotsHeading", "slot8"}));
  // Nothing differs: the combat power alone, no heading over an empty section.
  const SettingComparison same = CompareSettings(DaggerHero("a"), DaggerHero("b"), kNoSetCards);
  // The power row stays although both sides read 5502.
  EXPECT_EQ(ShownKeys(same, true), std::vector<std::string>{"power"});
  // Only a slot differs: the factors' heading goes with its rows.
  ItemSettingData ringed = DaggerHero("b");
  // The ring's stats are all 0, so the figure and its factors do not move and slot 0 alone
  // differs.
  ringed.items[0] = Item(ItemType::Ring, "반지", 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
  EXPECT_EQ(ShownKeys(CompareSettings(DaggerHero("a"), ringed, kNoSetCards), true),
            (std::vector<std::string>{"power", "slotsHeading", "slot0"}));
}

TEST(SettingCompare, TheRowsAreTheSettingThenTheFiguresThenEverySlot) {
  const auto& heads = CompareRowHeads();
  std::vector<std::string> keys;
  for (const CompareRowHead& h : heads) keys.push_back(h.key);
  // Class, level, power and the factors' heading make 4, then come 7 factors and the slots'
  // heading. That puts the headings at 3 and 4 + 7 = 11, and slot s at 12 + s.
  ASSERT_EQ(keys.size(), 4u + 7u + 1u + kSlotCount);
  EXPECT_EQ(keys[0], "class");
  EXPECT_EQ(keys[2], "power");
  EXPECT_EQ(heads[3].kind, "heading");
  EXPECT_EQ(heads[11].kind, "heading");
  for (std::size_t s = 0; s < kSlotCount; ++s) {
    EXPECT_EQ(keys[12 + s], "slot" + std::to_string(s));
    EXPECT_EQ(heads[12 + s].argument, static_cast<int>(s));
  }
  // Captions count from 1 while slots count from 0, so slot 3 is the fourth ring.
  EXPECT_EQ(heads[12 + 3].caption, "반지 4");
  EXPECT_EQ(heads[12 + 4].caption, "포켓 아이템");
  EXPECT_EQ(heads[12 + 22].caption, "보조무기");
}

TEST(SettingCompare, TheHighlightsReadOnEveryDarkPanel) {
  for (std::string_view hex : {kCompareHigher, kCompareLower, kCompareChanged, kCompareSame}) {
    const auto rgb = ParseHexColor(hex);
    ASSERT_TRUE(rgb) << hex;
    // Measured on the panel where the colour stands out least, so reaching the minimum there
    // covers the other panels too.
    EXPECT_GE(LeastContrastOnPanels(*rgb), kMinContrast) << hex;
    // OnDarkPanels may return another colour for one that reads badly; getting the same one back
    // means the highlight needs no adjusting.
    EXPECT_EQ(OnDarkPanels(*rgb), *rgb) << hex << " is drawn as chosen";
  }
}

}  // namespace
}  // namespace temset

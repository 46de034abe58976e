/*
 * Checks the additional options of an item: what each kind is worth at each grade, how it is
 * worded, and how it is added to the item's fields. Small item shapes are turned into items and
 * run through tables of expected values, one for attack bonuses and one for the kinds by level.
 * The tests after them take catalogue weapons, extreme numbers, texts and sums. Values depend on
 * type, level, class, base attack and, for a few weapons, the name.
 */
#include "rules/additional_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>

#include "catalogue/item_dictionary.h"
#include "model/enum_names.h"
#include "model/stat_bound.h"

namespace temset {
namespace {

using T = ItemType;
using G = CharacterClassGroup;
using C = CharacterClass;
using Values = std::vector<int>;

// The fields of an item that the tables below vary. Cases fill them by position, so a new field
// belongs at the end or every table shifts; the defaults let a plain item be written with type,
// name and level alone.
struct ItemShape {
  T type;
  const char* name;
  int reqLev;
  G group = G::NULL_;
  C cls = C::NULL_;
  int basicATK = 0;
  int basicMAG = 0;
  bool isNormalAdditional = false;
};

// Fields the shape does not have keep what the Item constructor gives them.
Item Make(const ItemShape& s) {
  Item item(s.type, s.name);
  item.reqLev = s.reqLev;
  item.reqClassGroup = s.group;
  item.reqClass = s.cls;
  item.basicATK = s.basicATK;
  item.basicMAG = s.basicMAG;
  item.isNormalAdditional = s.isNormalAdditional;
  return item;
}

void PrintShape(const ItemShape& s, std::ostream* os) {
  *os << ItemTypeName(s.type) << " \"" << s.name << "\" of level " << s.reqLev << ", group "
      << static_cast<int>(s.group) << ", class " << static_cast<int>(s.cls) << ", basicATK " << s.basicATK
      << ", basicMAG " << s.basicMAG << (s.isNormalAdditional ? ", normal grades" : "");
}

// The label becomes part of the test's name, so it has to be unique in its suite and made of
// letters and digits. An empty expected list means the item has no attack bonus at all.
struct AttackCase {
  const char* label;
  ItemShape item;
  Values expected;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the one that holds
// AttackCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const AttackCase& c, std::ostream* os) {
  *os << c.label << ": ";
  PrintShape(c.item, os);
}

class AttackBonus : public ::testing::TestWithParam<AttackCase> {};

// Compares the whole list, so a missing or surplus grade fails as well as a wrong value.
TEST_P(AttackBonus, ByGradeLowestFirst) {
  EXPECT_EQ(GetATKMAGAdditional_Num(Make(GetParam().item)), GetParam().expected);
}

std::string Label(const ::testing::TestParamInfo<AttackCase>& info) { return info.param.label; }

// Ordinary weapons have grades 3 to 7. Level 200 with base attack 295 at grade 4: (200 / 40 + 1) ×
// 2.95 × 4 × 1.1 = 77.88, rounded up to 78. With isNormalAdditional the grades are 1 to 5, so the
// third value for level 160 and attack 100 is 15, which is the first one without it. A special
// name goes before the level: the level-170 lapis named here gets 21 first, another lapis of that
// level 9.
INSTANTIATE_TEST_SUITE_P(
    Weapons, AttackBonus,
    ::testing::Values(
        AttackCase{"Level200Attack295", {T::Weapon, "w", 200, G::Warrior, C::NULL_, 295}, {54, 78, 108, 142, 182}},
        // Grade 4 is 23, not 22: the single-precision 1.1 lies slightly above 1.1.
        AttackCase{"Level160Attack100", {T::Weapon, "w", 160, G::Thief, C::NULL_, 100}, {15, 23, 31, 40, 52}},
        AttackCase{"MagicianTakesMagicAttack",
                   {T::Weapon, "w", 200, G::Magician, C::NULL_, 100, 295},
                   {54, 78, 108, 142, 182}},
        AttackCase{
            "OthersIgnoreMagicAttack", {T::Weapon, "w", 160, G::Pirate, C::NULL_, 100, 295}, {15, 23, 31, 40, 52}},
        AttackCase{
            "NormalGradesUseTheFormula", {T::Weapon, "w", 160, G::Thief, C::NULL_, 100, 0, true}, {5, 10, 15, 23, 31}},
        AttackCase{"UnleashedKayserium",
                   {T::Weapon, "해방된 카이세리움", 200, G::Warrior, C::Kaiser, 295, 0, true},
                   {16, 36, 59, 86, 118}},
        AttackCase{"Zero170Lapis", {T::Lapis, "z", 170, G::Warrior, C::Zero, 200, 0, true}, {9, 20, 32, 47, 64}},
        AttackCase{"Zero180", {T::Weapon, "z", 180, G::Warrior, C::Zero, 200, 0, true}, {11, 23, 38, 56, 76}},
        AttackCase{"Zero200", {T::Weapon, "z", 200, G::Warrior, C::Zero, 200, 0, true}, {18, 40, 65, 95, 131}},
        AttackCase{"GenesisLazuliWhateverItsLevel",
                   {T::Weapon, "제네시스 라즐리", 200, G::Warrior, C::Zero, 200, 0, true},
                   {21, 46, 75, 110, 151}},
        AttackCase{"GenesisLapis",
                   {T::Lapis, "제네시스 라피스", 170, G::Warrior, C::Zero, 200, 0, true},
                   {21, 46, 75, 110, 151}},
        AttackCase{"ZeroOfAnotherLevelHasNone", {T::Weapon, "z", 190, G::Warrior, C::Zero, 200, 0, true}, {}},
        // A level or base attack below 0 (a hand-edited file) counts as 0.
        AttackCase{"NegativeLevelAsLevel0", {T::Weapon, "w", -40, G::Warrior, C::NULL_, 100}, {3, 5, 7, 8, 11}},
        AttackCase{"Level0", {T::Weapon, "w", 0, G::Warrior, C::NULL_, 100}, {3, 5, 7, 8, 11}},
        AttackCase{"NegativeAttackGivesZero", {T::Weapon, "w", 200, G::Warrior, C::NULL_, -500}, {0, 0, 0, 0, 0}},
        // At the bound: (250,000 + 1) × 100,000 × grade × 1.1^(grade − 3) is far beyond it.
        AttackCase{"ValuesAtTheBoundClampToIt",
                   {T::Weapon, "w", kStatBound, G::Warrior, C::NULL_, kStatBound},
                   {kStatBound, kStatBound, kStatBound, kStatBound, kStatBound}},
        AttackCase{"ValuesBeyondTheBoundClampToIt",
                   {T::Weapon, "w", INT_MAX, G::Warrior, C::NULL_, INT_MAX},
                   {kStatBound, kStatBound, kStatBound, kStatBound, kStatBound}}),
    Label);

// Off weapons the bonus is the grade itself, 3 to 7 or, with isNormalAdditional, 1 to 5. Level,
// base attack and class have no say: the helmet's 500 attack and its huge level change nothing.
INSTANTIATE_TEST_SUITE_P(
    NonWeapons, AttackBonus,
    ::testing::Values(
        AttackCase{"Ring200", {T::Ring, "r", 200}, {3, 4, 5, 6, 7}},
        AttackCase{"HugeLevelStillGrades", {T::Helmet, "h", INT_MAX, G::Warrior, C::NULL_, 500}, {3, 4, 5, 6, 7}},
        AttackCase{"NormalGrades", {T::Pocket, "p", 100, G::NULL_, C::NULL_, 0, 0, true}, {1, 2, 3, 4, 5}},
        // The special tables are for weapons only.
        AttackCase{"ZeroShoes", {T::Shoes, "z", 180, G::Warrior, C::Zero, 0, 0, true}, {1, 2, 3, 4, 5}},
        AttackCase{"BladeIsNoWeaponHere", {T::Blade, "b", 200, G::Warrior, C::NULL_, 295}, {3, 4, 5, 6, 7}}),
    Label);

// Every weapon the catalogue offers has five rising attack grades, the special ones from their tables.
TEST(AttackBonus, EveryCatalogueWeaponHasFiveRisingGrades) {
  // The list below holds pointers into this dictionary's items, so it has to live as long as they
  // are used.
  const ItemDictionary dictionary;
  std::vector<const Item*> weapons;
  for (const Item& item : dictionary.weaponList) weapons.push_back(&item);
  for (const Item& item : dictionary.subWeaponList)
    if (IsAdditionalWeapon(item.type)) weapons.push_back(&item);
  // An empty catalogue would otherwise pass the loop without checking anything.
  ASSERT_FALSE(weapons.empty());
  int special = 0;
  for (const Item* item : weapons) {
    const Values values = GetATKMAGAdditional_Num(*item);
    // Stops here on a wrong count, because front() on an empty list is undefined.
    ASSERT_EQ(values.size(), 5u) << item->name;
    EXPECT_GT(values.front(), 0) << item->name;
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << item->name;
    if (item->reqClass == C::Zero || item->name == "해방된 카이세리움") {
      EXPECT_TRUE(item->isNormalAdditional) << item->name;
      ++special;
    }
  }
  // Adding, removing or renaming such a weapon in the catalogue changes this count.
  EXPECT_EQ(special, 9);  // four long swords, four lapis, the unleashed Kayserium
}

TEST(WeaponATKAdditional, ExtremeInputsStayDefined) {
  // Level and attack both count as 0: (0 / 40 + 1) × 0 is 0 at whatever grade.
  EXPECT_EQ(WeaponATKAdditional(INT_MIN, INT_MIN, 7), 0);
  // Inputs at the bound: (10^7 / 40 + 1) × 1 × 3 × 1.1^0 = 750,003; 6 × 100,000 × 7 × 1.1f^4 (1.4641001)
  // = 6,149,220.5, rounded up; both inside the bound.
  EXPECT_EQ(WeaponATKAdditional(kStatBound, 100, 3), 750'003);
  EXPECT_EQ(WeaponATKAdditional(200, kStatBound, 7), 6'149'221);
  // (53,687,092 + 1) × 3 = 161,061,279 and more are clamped into it.
  EXPECT_EQ(WeaponATKAdditional(INT_MAX, 100, 3), kStatBound);
  // With both inputs at their largest the product is far beyond int, so it has to be clamped
  // before it is converted.
  EXPECT_EQ(WeaponATKAdditional(INT_MAX, INT_MAX, 7), kStatBound);
  // 1.1^INT_MAX is infinite; times a base attack of 0 it is NaN, which counts as 0.
  EXPECT_EQ(WeaponATKAdditional(200, 0, INT_MAX), 0);
  // 1.1^997 (about 1.6e41) is finite in double and beyond float: infinite growth, clamped or NaN.
  EXPECT_EQ(WeaponATKAdditional(200, 100, 1000), kStatBound);
  // The attack of -5 counts as 0, which has to win over growth too large for float.
  EXPECT_EQ(WeaponATKAdditional(200, -5, 1000), 0);
}

// Kinds are numbered 1 to 17: 1 to 4 are STR, DEX, INT and LUK, 5 to 10 their pairs, 11 and 12
// maximum HP and MP, 13 and 14 attack and magic attack, 15 all stats, 16 boss damage and 17
// damage. The expected values run from the lowest grade up, and an empty list means the kind gives
// nothing.
struct LevelCase {
  const char* label;
  ItemShape item;
  int kind;
  Values expected;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << c.label << ": kind " << c.kind << " on ";
  PrintShape(c.item, os);
}

class LevelValues : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelValues, ByOption) {
  const Item item = Make(GetParam().item);
  Values actual;
  // An option is an index from 0, not a grade: option 0 is grade 3, or grade 1 with
  // isNormalAdditional. Options without a value are left out, so a kind that has none ends as an
  // empty list.
  for (int option = 0; option < kAdditionalGradeCount; ++option)
    if (auto v = AdditionalValue(item, GetParam().kind, option)) actual.push_back(*v);
  EXPECT_EQ(actual, GetParam().expected);
}

std::string LevelLabel(const ::testing::TestParamInfo<LevelCase>& info) { return info.param.label; }

// Divisions drop the remainder. A single stat is (level / 20 + 1) × grade: level 159 gives 7 + 1 =
// 8, so 24 at grade 3. A pair divides by 40: level 200 gives 6, so 18 for each stat. HP and MP are
// level / 10 × 30 × grade, 1440 for level 165, and 3 × grade at level 0. Level 250 departs from
// this for a single stat and HP, with 12 and 700 per grade where the formulas would give 13 and
// 750.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LevelValues,
    ::testing::Values(
        LevelCase{"Level250SingleStat", {T::Helmet, "h", 250}, 1, {36, 48, 60, 72, 84}},
        LevelCase{"Level250MaxHP", {T::Helmet, "h", 250}, 11, {2100, 2800, 3500, 4200, 4900}},
        LevelCase{"Level250TwoStatsFollowTheFormula", {T::Helmet, "h", 250}, 9, {21, 28, 35, 42, 49}},
        LevelCase{"Level0MaxHP", {T::Belt, "b", 0}, 11, {9, 12, 15, 18, 21}},
        LevelCase{"Level0MaxMP", {T::Belt, "b", 0}, 12, {9, 12, 15, 18, 21}},
        LevelCase{"Level0SingleStat", {T::Belt, "b", 0}, 4, {3, 4, 5, 6, 7}},
        LevelCase{"Ring200TwoStats", {T::Ring, "r", 200}, 5, {18, 24, 30, 36, 42}},
        LevelCase{"Ring200Attack", {T::Ring, "r", 200}, 13, {3, 4, 5, 6, 7}},
        LevelCase{"Ring200MagicAttack", {T::Ring, "r", 200}, 14, {3, 4, 5, 6, 7}},
        LevelCase{"Level160SingleStat", {T::Cape, "c", 160}, 2, {27, 36, 45, 54, 63}},
        LevelCase{"Level159SingleStatTruncates", {T::Cape, "c", 159}, 3, {24, 32, 40, 48, 56}},
        LevelCase{"Level160MaxMP", {T::Cape, "c", 160}, 12, {1440, 1920, 2400, 2880, 3360}},
        LevelCase{"Level165MaxHPTruncates", {T::Cape, "c", 165}, 11, {1440, 1920, 2400, 2880, 3360}},
        LevelCase{"AllStats", {T::Cape, "c", 160}, 15, {3, 4, 5, 6, 7}},
        LevelCase{"BossDamage", {T::Weapon, "w", 160}, 16, {6, 8, 10, 12, 14}},
        LevelCase{"Damage", {T::Weapon, "w", 160}, 17, {3, 4, 5, 6, 7}},
        LevelCase{
            "NormalGradesSingleStat", {T::Pocket, "p", 160, G::NULL_, C::NULL_, 0, 0, true}, 1, {9, 18, 27, 36, 45}},
        LevelCase{
            "NormalGradesBossDamage", {T::Weapon, "w", 160, G::NULL_, C::NULL_, 0, 0, true}, 16, {2, 4, 6, 8, 10}},
        LevelCase{"WeaponAttack", {T::Weapon, "w", 200, G::Warrior, C::NULL_, 295}, 13, {54, 78, 108, 142, 182}},
        LevelCase{"ZeroOfAnotherLevelAttack", {T::Weapon, "z", 190, G::Warrior, C::Zero, 0, 0, true}, 14, {}},
        LevelCase{"NegativeLevelMaxHPAsLevel0", {T::Cape, "c", -15}, 11, {9, 12, 15, 18, 21}},
        LevelCase{"NegativeLevelSingleStatAsLevel0", {T::Cape, "c", INT_MIN}, 1, {3, 4, 5, 6, 7}},
        // A level at the bound: (10^7 / 20 + 1) × grade fits; 10^7 / 10 × 30 × grade does not.
        LevelCase{"LevelAtTheBoundSingleStat",
                  {T::Cape, "c", kStatBound},
                  1,
                  {1'500'003, 2'000'004, 2'500'005, 3'000'006, 3'500'007}},
        LevelCase{"LevelAtTheBoundMaxHPClampsToIt",
                  {T::Cape, "c", kStatBound},
                  11,
                  {kStatBound, kStatBound, kStatBound, kStatBound, kStatBound}},
        LevelCase{"LevelBeyondTheBoundClampsToIt",
                  {T::Cape, "c", INT_MAX},
                  1,
                  {kStatBound, kStatBound, kStatBound, kStatBound, kStatBound}},
        LevelCase{"KindNoneHasNoValue", {T::Cape, "c", 160}, 0, {}},
        LevelCase{"KindPastTheTableHasNoValue", {T::Cape, "c", 160}, 18, {}},
        LevelCase{"NegativeKindHasNoValue", {T::Cape, "c", 160}, -1, {}}),
    LevelLabel);

TEST(AdditionalValue, OptionOutsideTheGradesHasNoValue) {
  const Item item = Make({T::Weapon, "w", 200, G::Warrior, C::NULL_, 295});
  // One kind from each way of computing a value: single stat, pair, HP, attack and a plain
  // multiple of the grade.
  for (int kind : {1, 5, 11, 13, 16})
    for (int option : {-1, 5, INT_MAX, INT_MIN}) {
      EXPECT_FALSE(AdditionalValue(item, kind, option)) << "kind " << kind << ", option " << option;
    }
}

// Holds the texts of the lowest and the highest grade only; the grades between them are covered by
// the value tables above.
struct TextCase {
  int kind;
  std::string first;
  std::string last;
};

// A level-200 warrior weapon with base attack 295: every kind shows its own words.
TEST(AdditionalOptionTexts, EveryKindOnAWeapon) {
  // At level 200 a single stat is worth 200 / 20 + 1 = 11 per grade, so 33 to 77, and a pair 200 /
  // 40 + 1 = 6, so 18 to 42.
  const Item item = Make({T::Weapon, "w", 200, G::Warrior, C::NULL_, 295});
  // A pair is one text with a line break between its stats, not two texts. Kinds 15 to 17 end in a
  // percent sign.
  const std::vector<TextCase> table{
      {1, "STR +33", "STR +77"},
      {2, "DEX +33", "DEX +77"},
      {3, "INT +33", "INT +77"},
      {4, "LUK +33", "LUK +77"},
      {5, "STR +18\nDEX +18", "STR +42\nDEX +42"},
      {6, "STR +18\nINT +18", "STR +42\nINT +42"},
      {7, "STR +18\nLUK +18", "STR +42\nLUK +42"},
      {8, "DEX +18\nINT +18", "DEX +42\nINT +42"},
      {9, "DEX +18\nLUK +18", "DEX +42\nLUK +42"},
      {10, "INT +18\nLUK +18", "INT +42\nLUK +42"},
      {11, "최대 HP +1800", "최대 HP +4200"},
      {12, "최대 MP +1800", "최대 MP +4200"},
      {13, "공격력 +54", "공격력 +182"},
      {14, "마력 +54", "마력 +182"},
      {15, "올스탯 +3%", "올스탯 +7%"},
      {16, "보스 몬스터 공격 시 데미지 +6%", "보스 몬스터 공격 시 데미지 +14%"},
      {17, "데미지 +3%", "데미지 +7%"},
  };
  for (const TextCase& c : table) {
    const std::vector<std::string> texts = AdditionalOptionTexts(item, c.kind);
    // Has to stop the test on a wrong count, since front() and back() need an element.
    ASSERT_EQ(texts.size(), 5u) << "kind " << c.kind;
    EXPECT_EQ(texts.front(), c.first) << "kind " << c.kind;
    EXPECT_EQ(texts.back(), c.last) << "kind " << c.kind;
  }
}

TEST(AdditionalOptionTexts, AttackTextsListTheBonusValues) {
  // The base attack is 0 and only the magic attack is 100, yet both lists carry the same numbers:
  // the class group picks the base, and the kind changes nothing but the word.
  const Item item = Make({T::Weapon, "w", 160, G::Magician, C::NULL_, 0, 100});
  const std::vector<std::string> attack{"공격력 +15", "공격력 +23", "공격력 +31", "공격력 +40", "공격력 +52"};
  const std::vector<std::string> magic{"마력 +15", "마력 +23", "마력 +31", "마력 +40", "마력 +52"};
  EXPECT_EQ(GetATKAdditional(item), attack);
  EXPECT_EQ(GetMAGAdditional(item), magic);
  EXPECT_EQ(AdditionalOptionTexts(item, 13), attack);
}

TEST(AdditionalOptionTexts, NoOptionsWithoutAKindOrValues) {
  const Item weapon = Make({T::Weapon, "w", 200, G::Warrior, C::NULL_, 295});
  // Kinds just outside 1 to 17 and at the ends of int give an empty list and must not be used as
  // an index.
  for (int kind : {0, 18, -1, INT_MAX, INT_MIN}) EXPECT_TRUE(AdditionalOptionTexts(weapon, kind).empty()) << kind;
  // This class has attack tables for certain levels, and 190 is not among them.
  const Item zero = Make({T::Weapon, "z", 190, G::Warrior, C::Zero, 295, 0, true});
  EXPECT_TRUE(GetATKAdditional(zero).empty());
  EXPECT_TRUE(GetMAGAdditional(zero).empty());
  // Only the attack kinds are missing; a single stat depends on the level alone and keeps its five
  // grades.
  EXPECT_EQ(AdditionalOptionTexts(zero, 1).size(), 5u);
}

TEST(AddAdditional, AddsToTheKindsFieldsWithinTheBound) {
  Item item(T::Weapon, "w");
  // Values add up over calls: STR gets 18 here and 24 from the next one, 42 together, while DEX
  // and INT each get one share.
  AddAdditional(item, 5, 18);  // STR and DEX
  AddAdditional(item, 6, 24);  // STR and INT
  AddAdditional(item, 4, 7);
  EXPECT_EQ(item.additionalSTR, 42);
  EXPECT_EQ(item.additionalDEX, 18);
  EXPECT_EQ(item.additionalINT, 24);
  EXPECT_EQ(item.additionalLUK, 7);

  // Each of these kinds goes to one field, named by a member pointer so that one loop can check
  // them all.
  const std::vector<std::pair<int, int Item::*>> single{{11, &Item::additionalMaxHP},    {12, &Item::additionalMaxMP},
                                                        {13, &Item::additionalATK},      {14, &Item::additionalMAG},
                                                        {15, &Item::additionalAllStats}, {16, &Item::additionalBossATK},
                                                        {17, &Item::additionalDamage}};
  for (const auto& [kind, field] : single) {
    // A new item for each kind, so that what an earlier kind added cannot hide a wrong field.
    Item fresh(T::Weapon, "w");
    AddAdditional(fresh, kind, 5);
    EXPECT_EQ(fresh.*field, 5) << "kind " << kind;
    // Catches a kind that also reaches STR or the ignore-defence field.
    EXPECT_EQ(fresh.additionalSTR + fresh.additionalIgnoreDF, 0) << "kind " << kind;
  }

  // STR and LUK: the sum that would pass the bound stops at it, the other one is exact.
  item.additionalSTR = kStatBound - 1;
  AddAdditional(item, 7, 5);
  EXPECT_EQ(item.additionalSTR, kStatBound);
  EXPECT_EQ(item.additionalLUK, 12);
  // The bound holds downwards too: 12 + INT_MIN is far below it, and both fields stop at
  // -10,000,000.
  AddAdditional(item, 7, INT_MIN);
  EXPECT_EQ(item.additionalSTR, -kStatBound);
  EXPECT_EQ(item.additionalLUK, -kStatBound);

  // A kind outside 1 to 17 leaves the item as it was; sums over several fields stand in for
  // checking them one by one.
  Item untouched(T::Weapon, "w");
  AddAdditional(untouched, 0, 5);
  AddAdditional(untouched, 18, 5);
  AddAdditional(untouched, -3, 5);
  EXPECT_EQ(untouched.Get3STR() + untouched.Get3ATK() + untouched.additionalDamage + untouched.additionalBossATK, 0);
}

}  // namespace
}  // namespace temset

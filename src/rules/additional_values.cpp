/*
 * Works out what a bonus kind and a chooser option are worth on an item, writes that as option
 * text, and adds a given value to the item. A constant table has one row per kind, naming its
 * rule, its item fields and its display names. AdditionalValue finds the row and then either reads
 * the weapon attack list or applies the level rule to the grade; AdditionalOptionTexts runs it
 * once per option. AddAdditional shares only the row lookup: it takes a number already worked out
 * and does not check it against the kind.
 */
#include "rules/additional_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "model/stat_bound.h"

namespace temset {
namespace {

// Attack bonus by grade 1..5 of the weapons that do not follow the formula; all of them have
// isNormalAdditional.
constexpr std::array<int, kAdditionalGradeCount> zero170{9, 20, 32, 47, 64};
constexpr std::array<int, kAdditionalGradeCount> zero180{11, 23, 38, 56, 76};
constexpr std::array<int, kAdditionalGradeCount> zero200{18, 40, 65, 95, 131};
constexpr std::array<int, kAdditionalGradeCount> zeroGenesis{21, 46, 75, 110, 151};
constexpr std::array<int, kAdditionalGradeCount> unleashedKayserium{16, 36, 59, 86, 118};

// Selects the branch of LevelValue. Attack alone has a second path: on a weapon AdditionalValue
// reads the attack list instead.
enum class Rule { SingleStat, TwoStats, MaxHPMP, Attack, Grade, DoubleGrade };

struct KindRow {
  Rule rule;
  std::array<int Item::*, 2> fields;  // the second is null for a one-field kind
  std::array<std::string_view, 2> names;
  std::string_view suffix;
};

// Kinds 1..17 in option order.
constexpr std::array<KindRow, kAdditionalKindCount - 1> kKinds{{
    {Rule::SingleStat, {&Item::additionalSTR, nullptr}, {"STR", ""}, ""},
    {Rule::SingleStat, {&Item::additionalDEX, nullptr}, {"DEX", ""}, ""},
    {Rule::SingleStat, {&Item::additionalINT, nullptr}, {"INT", ""}, ""},
    {Rule::SingleStat, {&Item::additionalLUK, nullptr}, {"LUK", ""}, ""},
    {Rule::TwoStats, {&Item::additionalSTR, &Item::additionalDEX}, {"STR", "DEX"}, ""},
    {Rule::TwoStats, {&Item::additionalSTR, &Item::additionalINT}, {"STR", "INT"}, ""},
    {Rule::TwoStats, {&Item::additionalSTR, &Item::additionalLUK}, {"STR", "LUK"}, ""},
    {Rule::TwoStats, {&Item::additionalDEX, &Item::additionalINT}, {"DEX", "INT"}, ""},
    {Rule::TwoStats, {&Item::additionalDEX, &Item::additionalLUK}, {"DEX", "LUK"}, ""},
    {Rule::TwoStats, {&Item::additionalINT, &Item::additionalLUK}, {"INT", "LUK"}, ""},
    {Rule::MaxHPMP, {&Item::additionalMaxHP, nullptr}, {"최대 HP", ""}, ""},
    {Rule::MaxHPMP, {&Item::additionalMaxMP, nullptr}, {"최대 MP", ""}, ""},
    {Rule::Attack, {&Item::additionalATK, nullptr}, {"공격력", ""}, ""},
    {Rule::Attack, {&Item::additionalMAG, nullptr}, {"마력", ""}, ""},
    {Rule::Grade, {&Item::additionalAllStats, nullptr}, {"올스탯", ""}, "%"},
    {Rule::DoubleGrade, {&Item::additionalBossATK, nullptr}, {"보스 몬스터 공격 시 데미지", ""}, "%"},
    {Rule::Grade, {&Item::additionalDamage, nullptr}, {"데미지", ""}, "%"},
}};

// The table has no row for kind 0, so kind 13 sits at index 12. Callers must test for null before
// using the row.
const KindRow* RowOf(int kind) {
  if (kind < 1 || kind >= kAdditionalKindCount) return nullptr;
  return &kKinds[static_cast<std::size_t>(kind - 1)];
}

// A level below 0 counts as 0.
std::int64_t LevelOf(const Item& item) { return std::max(item.reqLev, 0); }

// `grade` is one of the grades (at most 7), so the products stay far inside 64 bits for any level.
int LevelValue(Rule rule, std::int64_t level, std::int64_t grade) {
  switch (rule) {
    case Rule::SingleStat:
      // The division drops the remainder: level 160 at grade 7 gives (8 + 1) * 7 = 63. Level 250
      // is an exception, with a factor of 12 where the formula would give 13.
      return ClampToStatBound(level == 250 ? 12 * grade : (level / 20 + 1) * grade);
    case Rule::TwoStats:
      // Level 160 at grade 7 gives (4 + 1) * 7 = 35, which each of the two stats receives in full.
      // Level 250 has no exception here.
      return ClampToStatBound((level / 40 + 1) * grade);
    case Rule::MaxHPMP:
      if (level == 0) return ClampToStatBound(3 * grade);
      if (level == 250) return ClampToStatBound(700 * grade);
      // Dividing first rounds the level down to a whole ten, so 165 counts as 160: 16 * 30 * 7 =
      // 3360. At level 250 this line would give 750 per grade, hence the separate 700 above.
      return ClampToStatBound(level / 10 * 30 * grade);
    case Rule::Grade:
    case Rule::Attack:  // a non-weapon's attack bonus is its grade
      return ClampToStatBound(grade);
    case Rule::DoubleGrade:
      return ClampToStatBound(2 * grade);
  }
  return 0;
}

// Null means only that no table applies, which covers both an ordinary weapon and a Zero weapon of
// another level; the caller has to tell these apart. The two names are tested before the level, so
// they get their own table whatever level the item has.
const std::array<int, kAdditionalGradeCount>* SpecialTable(const Item& item) {
  if (item.reqClass == CharacterClass::Zero) {
    if (item.name == "제네시스 라즐리" || item.name == "제네시스 라피스") return &zeroGenesis;
    switch (item.reqLev) {
      case 170:
        return &zero170;
      case 180:
        return &zero180;
      case 200:
        return &zero200;
      default:
        return nullptr;
    }
  }
  if (item.name == "해방된 카이세리움") return &unleashedKayserium;
  return nullptr;
}

}  // namespace

bool IsAdditionalWeapon(ItemType type) { return type == ItemType::Weapon || type == ItemType::Lapis; }

bool IsWeaponOnlyAdditional(int kind) { return kind == kAdditionalKindBossATK || kind == kAdditionalKindDamage; }

int AdditionalGrade(const Item& item, int option) {
  // Option 4 is grade 5 with isNormalAdditional and grade 7 without.
  return item.isNormalAdditional ? BoundedSum(option, 1) : BoundedSum(option, 3);
}

int WeaponATKAdditional(int reqLev, int basic, int grade) {
  // The game computes these steps in single precision and only the product in double; the single
  // 1.1 is slightly above 1.1, which lifts some products just past a whole number.
  constexpr float kStep = 1.1f;
  const int tiers = static_cast<int>(static_cast<float>(std::max(reqLev, 0)) / 40.0f);
  const float hundredths = static_cast<float>(std::max(basic, 0)) / 100.0f;
  // A power past the float range (grades far beyond any table) is infinite, as the game's float would be;
  // converting that double to float as it stands would be undefined.
  const double power = std::pow(static_cast<double>(kStep), static_cast<double>(grade) - 3.0);
  const float growth = power <= std::numeric_limits<float>::max() ? static_cast<float>(power)
                                                                  : std::numeric_limits<float>::infinity();
  // Level 160, base attack 100 and grade 4 give 5 * 1 * 4 * 1.1f, about 22.0000005, which the
  // ceiling turns into 23. With an exact 1.1 the answer would be 22, so changing the precision of
  // a step can change results.
  const double product = static_cast<double>(tiers + 1) * static_cast<double>(hundredths) * static_cast<double>(grade) *
                         static_cast<double>(growth);
  return ClampToStatBound(std::ceil(product));
}

std::vector<int> GetATKMAGAdditional_Num(const Item& item) {
  std::vector<int> values;
  if (!IsAdditionalWeapon(item.type)) {
    for (int option = 0; option < kAdditionalGradeCount; ++option) values.push_back(AdditionalGrade(item, option));
    return values;
  }
  const bool isZero = item.reqClass == CharacterClass::Zero;
  // The table has to be tried before the Zero exit below, or Zero weapons that have a table would
  // get an empty list. The exit in turn keeps the remaining Zero weapons away from the formula.
  if (const auto* table = SpecialTable(item)) return {table->begin(), table->end()};
  if (isZero) return values;
  // The class group picks the base stat, not the kind asked for, so the attack and magic attack
  // choosers of one weapon show the same numbers.
  const int basic = item.reqClassGroup == CharacterClassGroup::Magician ? item.basicMAG : item.basicATK;
  for (int option = 0; option < kAdditionalGradeCount; ++option)
    values.push_back(WeaponATKAdditional(item.reqLev, basic, AdditionalGrade(item, option)));
  return values;
}

std::optional<int> AdditionalValue(const Item& item, int kind, int option) {
  const KindRow* row = RowOf(kind);
  if (row == nullptr || option < 0 || option >= kAdditionalGradeCount) return std::nullopt;
  if (row->rule == Rule::Attack && IsAdditionalWeapon(item.type)) {
    // The value the option showed; for the special tables entry g - 1 is that same option.
    const std::vector<int> values = GetATKMAGAdditional_Num(item);
    // The list is either empty or holds a value for each option, so this catches the weapon
    // without values.
    if (static_cast<std::size_t>(option) >= values.size()) return std::nullopt;
    return values[static_cast<std::size_t>(option)];
  }
  return LevelValue(row->rule, LevelOf(item), AdditionalGrade(item, option));
}

void AddAdditional(Item& item, int kind, int value) {
  const KindRow* row = RowOf(kind);
  if (row == nullptr) return;
  // The value is added to what the field already holds, so a repeated call accumulates. A two-stat
  // kind puts the whole value into both fields.
  for (int Item::*field : row->fields)
    if (field != nullptr) item.*field = BoundedSum(item.*field, value);
}

std::vector<std::string> AdditionalOptionTexts(const Item& item, int kind) {
  std::vector<std::string> texts;
  const KindRow* row = RowOf(kind);
  if (row == nullptr) return texts;
  for (int option = 0; option < kAdditionalGradeCount; ++option) {
    const std::optional<int> value = AdditionalValue(item, kind, option);
    // Values are missing for all options or for none, so the position of a text in the list still
    // equals its option number.
    if (!value) continue;
    const std::string number = std::to_string(*value);
    std::string text = std::string(row->names[0]) + " +" + number + std::string(row->suffix);
    // A two-stat option is one text of two lines, such as "STR +35" above "DEX +35".
    if (row->fields[1] != nullptr) text += "\n" + std::string(row->names[1]) + " +" + number + std::string(row->suffix);
    texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> GetATKAdditional(const Item& curItem) {
  return AdditionalOptionTexts(curItem, kAdditionalKindATK);
}

std::vector<std::string> GetMAGAdditional(const Item& curItem) {
  return AdditionalOptionTexts(curItem, kAdditionalKindMAG);
}

}  // namespace temset

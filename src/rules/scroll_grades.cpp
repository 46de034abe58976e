/*
 * Holds the gains of the four scroll grades as compile-time tables and answers lookups in them. A
 * caller turns an item kind into a class with ScrollClassOf, then asks GradedRowOf for the band of
 * a grade, class and level. The option number ties a row's gains to the labels of its class, so
 * both must keep the same order. The lookup takes the first band that reaches the level, which
 * works because a static_assert checks the shape of all the tables at build time.
 */
#include "rules/scroll_grades.h"

#include "rules/star_force_rules.h"

namespace temset {
namespace {

using C = ScrollClass;
// A short name for the open-ended band. GradesWellFormed requires it on the last row of each class
// and nowhere else.
constexpr int kAny = kEveryLevel;

// Weapon rows: attack with a stat (options 0 to 3: STR, DEX, LUK, max HP), magic attack with INT (option 4).
// Stat rows: STR, DEX, LUK, max HP, INT and, for grades 1 and 2, all stats.
constexpr std::array kGrade1{
    Band(C::Weapon, 70,
         {{.ATK = 5, .STR = 2}, {.ATK = 5, .DEX = 2}, {.ATK = 5, .LUK = 2}, {.ATK = 5, .MaxHP = 100}, {.MAG = 5, .INT = 2}}),
    Band(C::Weapon, 110,
         {{.ATK = 7, .STR = 3}, {.ATK = 7, .DEX = 3}, {.ATK = 7, .LUK = 3}, {.ATK = 7, .MaxHP = 150}, {.MAG = 7, .INT = 3}}),
    Band(C::Weapon, kAny,
         {{.ATK = 9, .STR = 4}, {.ATK = 9, .DEX = 4}, {.ATK = 9, .LUK = 4}, {.ATK = 9, .MaxHP = 200}, {.MAG = 9, .INT = 4}}),
    Band(C::Gloves, 70, {{.ATK = 3}, {.MAG = 3}}),
    Band(C::Gloves, kAny, {{.ATK = 4}, {.MAG = 4}}),
    Band(C::Armour, 70,
         {{.STR = 4, .MaxHP = 45}, {.DEX = 4, .MaxHP = 45}, {.LUK = 4, .MaxHP = 45}, {.MaxHP = 245},
          {.INT = 4, .MaxHP = 45}, AllStats(2, 45)}),
    Band(C::Armour, 115,
         {{.STR = 7, .MaxHP = 110}, {.DEX = 7, .MaxHP = 110}, {.LUK = 7, .MaxHP = 110}, {.MaxHP = 460},
          {.INT = 7, .MaxHP = 110}, AllStats(3, 110)}),
    Band(C::Armour, kAny,
         {{.STR = 10, .MaxHP = 170}, {.DEX = 10, .MaxHP = 170}, {.LUK = 10, .MaxHP = 170}, {.MaxHP = 670},
          {.INT = 10, .MaxHP = 170}, AllStats(4, 170)}),
};

// Hearts and accessories first appear in this grade. The grade 1 table has no rows for them, so
// GradedRowOf gives nullptr there, which is different from a row whose gains are empty.
constexpr std::array kGrade2{
    Band(C::Weapon, 70,
         {{.ATK = 3, .STR = 1}, {.ATK = 3, .DEX = 1}, {.ATK = 3, .LUK = 1}, {.ATK = 3, .MaxHP = 50}, {.MAG = 3, .INT = 1}}),
    Band(C::Weapon, 110,
         {{.ATK = 5, .STR = 2}, {.ATK = 5, .DEX = 2}, {.ATK = 5, .LUK = 2}, {.ATK = 5, .MaxHP = 100}, {.MAG = 5, .INT = 2}}),
    Band(C::Weapon, kAny,
         {{.ATK = 7, .STR = 3}, {.ATK = 7, .DEX = 3}, {.ATK = 7, .LUK = 3}, {.ATK = 7, .MaxHP = 150}, {.MAG = 7, .INT = 3}}),
    Band(C::Gloves, 70, {{.ATK = 2}, {.MAG = 2}}),
    Band(C::Gloves, kAny, {{.ATK = 3}, {.MAG = 3}}),
    Band(C::Heart, 30, {{.ATK = 3}, {.MAG = 3}}),
    Band(C::Heart, kAny, {{.ATK = 5}, {.MAG = 5}}),
    Band(C::Accessory, 70, {{.STR = 3}, {.DEX = 3}, {.LUK = 3}, {.MaxHP = 150}, {.INT = 3}, AllStats(1)}),
    Band(C::Accessory, 115, {{.STR = 4}, {.DEX = 4}, {.LUK = 4}, {.MaxHP = 200}, {.INT = 4}, AllStats(2)}),
    Band(C::Accessory, kAny, {{.STR = 5}, {.DEX = 5}, {.LUK = 5}, {.MaxHP = 250}, {.INT = 5}, AllStats(3)}),
    Band(C::Armour, 70,
         {{.STR = 3, .MaxHP = 30}, {.DEX = 3, .MaxHP = 30}, {.LUK = 3, .MaxHP = 30}, {.MaxHP = 180},
          {.INT = 3, .MaxHP = 30}, AllStats(1, 30)}),
    Band(C::Armour, 115,
         {{.STR = 5, .MaxHP = 70}, {.DEX = 5, .MaxHP = 70}, {.LUK = 5, .MaxHP = 70}, {.MaxHP = 320},
          {.INT = 5, .MaxHP = 70}, AllStats(2, 70)}),
    Band(C::Armour, kAny,
         {{.STR = 7, .MaxHP = 120}, {.DEX = 7, .MaxHP = 120}, {.LUK = 7, .MaxHP = 120}, {.MaxHP = 470},
          {.INT = 7, .MaxHP = 120}, AllStats(3, 120)}),
};

// From this grade on the accessory and armour rows have five options, without all stats.
// Accessories also have two bands instead of three: a level 60 accessory falls in the band up to
// 115.
constexpr std::array kGrade3{
    // Up to level 70 a weapon gets attack alone.
    Band(C::Weapon, 70, {{.ATK = 2}, {.ATK = 2}, {.ATK = 2}, {.ATK = 2}, {.MAG = 2}}),
    Band(C::Weapon, 110,
         {{.ATK = 3, .STR = 1}, {.ATK = 3, .DEX = 1}, {.ATK = 3, .LUK = 1}, {.ATK = 3, .MaxHP = 50}, {.MAG = 3, .INT = 1}}),
    Band(C::Weapon, kAny,
         {{.ATK = 5, .STR = 2}, {.ATK = 5, .DEX = 2}, {.ATK = 5, .LUK = 2}, {.ATK = 5, .MaxHP = 100}, {.MAG = 5, .INT = 2}}),
    Band(C::Gloves, 70, {{.ATK = 1}, {.MAG = 1}}),
    Band(C::Gloves, kAny, {{.ATK = 2}, {.MAG = 2}}),
    Band(C::Heart, 30, {{.ATK = 2}, {.MAG = 2}}),
    Band(C::Heart, kAny, {{.ATK = 3}, {.MAG = 3}}),
    Band(C::Accessory, 115, {{.STR = 2}, {.DEX = 2}, {.LUK = 2}, {.MaxHP = 100}, {.INT = 2}}),
    Band(C::Accessory, kAny, {{.STR = 3}, {.DEX = 3}, {.LUK = 3}, {.MaxHP = 150}, {.INT = 3}}),
    Band(C::Armour, 70,
         {{.STR = 2, .MaxHP = 15}, {.DEX = 2, .MaxHP = 15}, {.LUK = 2, .MaxHP = 15}, {.MaxHP = 115},
          {.INT = 2, .MaxHP = 15}}),
    Band(C::Armour, 115,
         {{.STR = 3, .MaxHP = 40}, {.DEX = 3, .MaxHP = 40}, {.LUK = 3, .MaxHP = 40}, {.MaxHP = 190},
          {.INT = 3, .MaxHP = 40}}),
    Band(C::Armour, kAny,
         {{.STR = 4, .MaxHP = 70}, {.DEX = 4, .MaxHP = 70}, {.LUK = 4, .MaxHP = 70}, {.MaxHP = 270},
          {.INT = 4, .MaxHP = 70}}),
};

// The lower weapon bands repeat one attack gain four times so that the option numbers still match
// the five weapon labels and magic attack stays option 4. The two accessory bands differ in max HP
// alone, 50 against 100.
constexpr std::array kGrade4{
    Band(C::Weapon, 70, {{.ATK = 1}, {.ATK = 1}, {.ATK = 1}, {.ATK = 1}, {.MAG = 1}}),
    Band(C::Weapon, 110, {{.ATK = 2}, {.ATK = 2}, {.ATK = 2}, {.ATK = 2}, {.MAG = 2}}),
    Band(C::Weapon, kAny,
         {{.ATK = 3, .STR = 1}, {.ATK = 3, .DEX = 1}, {.ATK = 3, .LUK = 1}, {.ATK = 3, .MaxHP = 50}, {.MAG = 3, .INT = 1}}),
    // Low gloves gain nothing from this grade (it raises defence only) but still use the slot.
    Band(C::Gloves, 70, {{}, {}}),
    Band(C::Gloves, kAny, {{.ATK = 1}, {.MAG = 1}}),
    Band(C::Heart, 30, {{.ATK = 1}, {.MAG = 1}}),
    Band(C::Heart, kAny, {{.ATK = 2}, {.MAG = 2}}),
    Band(C::Accessory, 115, {{.STR = 1}, {.DEX = 1}, {.LUK = 1}, {.MaxHP = 50}, {.INT = 1}}),
    Band(C::Accessory, kAny, {{.STR = 1}, {.DEX = 1}, {.LUK = 1}, {.MaxHP = 100}, {.INT = 1}}),
    Band(C::Armour, 70,
         {{.STR = 1, .MaxHP = 5}, {.DEX = 1, .MaxHP = 5}, {.LUK = 1, .MaxHP = 5}, {.MaxHP = 55}, {.INT = 1, .MaxHP = 5}}),
    Band(C::Armour, 115,
         {{.STR = 2, .MaxHP = 20}, {.DEX = 2, .MaxHP = 20}, {.LUK = 2, .MaxHP = 20}, {.MaxHP = 120},
          {.INT = 2, .MaxHP = 20}}),
    Band(C::Armour, kAny,
         {{.STR = 3, .MaxHP = 30}, {.DEX = 3, .MaxHP = 30}, {.LUK = 3, .MaxHP = 30}, {.MaxHP = 180},
          {.INT = 3, .MaxHP = 30}}),
};

// Label k names gain k of every weapon row. The order is STR, DEX, LUK, max HP, INT, not that of
// ScrollStat, so an option number must not be cast to a ScrollStat. The build check compares the
// counts, not the pairing.
constexpr std::array<std::string_view, 5> kWeaponLabels{"공격력(힘)", "공격력(민첩)", "공격력(운)", "공격력(체력)",
                                                        "마력(지력)"};
// Shared by gloves and hearts, whose rows hold attack as option 0 and magic attack as option 1.
constexpr std::array<std::string_view, 2> kAttackLabels{"공격력", "마력"};
// All stats stands last so that grades 3 and 4 can leave it out by offering the first five labels,
// with no change to the other option numbers.
constexpr std::array<std::string_view, 6> kStatLabels{"힘", "민첩", "운", "체력", "지력", "올스탯"};

// A value outside the enumeration falls past the switch and gets an empty span. The spans view
// arrays of static storage, so they stay valid after the return.
constexpr std::span<const std::string_view> LabelsOf(ScrollClass c) {
  switch (c) {
    case C::Weapon: return kWeaponLabels;
    case C::Gloves:
    case C::Heart: return kAttackLabels;
    case C::Accessory:
    case C::Armour: return kStatLabels;
  }
  return {};
}

// Indexed by grade minus 1. Spans let tables of different lengths sit in one array without copying
// the rows.
constexpr std::array<std::span<const GradedRow>, kGradeCount> kGrades{kGrade1, kGrade2, kGrade3, kGrade4};

// Every grade's bands of a class rise to kEveryLevel and offer the same options; grades 1 and 2 offer all
// stats to the stat classes, grades 3 and 4 do not; a row's unused options are empty.
constexpr bool GradesWellFormed() {
  // Here g counts from 0, so g >= 2 below means grades 3 and 4.
  for (std::size_t g = 0; g < kGrades.size(); ++g) {
    const auto rows = kGrades[g];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const GradedRow& row = rows[i];
      const std::size_t labels = LabelsOf(row.scrollClass).size();
      const bool statClass = row.scrollClass == C::Accessory || row.scrollClass == C::Armour;
      // For armour this gives 6 options in grades 1 and 2, and 6 - 1 = 5 in grades 3 and 4.
      // Weapon, glove and heart rows offer their full label list in every grade.
      const std::size_t offered = statClass && g >= 2 ? labels - 1 : labels;
      if (row.count != offered) return false;
      for (std::size_t k = row.count; k < kMaxGradedOptions; ++k)
        if (row.gains[k] != ScrollGain{}) return false;
      // A class ends where the next row has another class or the table stops, so the rows of one
      // class must stand together.
      const bool last = i + 1 == rows.size() || rows[i + 1].scrollClass != row.scrollClass;
      // Tests both directions: a class without an open-ended last band would leave high levels
      // with no row, and an open-ended band placed earlier would hide the rows after it from the
      // lookup.
      if (last != (row.upToLevel == kAny)) return false;
      // Limits must rise strictly, since a band with an equal or lower limit than the one before
      // it could never be reached.
      if (!last && rows[i + 1].upToLevel <= row.upToLevel) return false;
    }
  }
  return true;
}
static_assert(GradesWellFormed());

}  // namespace

// The default branch takes every kind not named above, so a medal, which CheckAccessory does not
// list, counts as armour. A new item kind also lands in armour unless it is added here or to the
// accessory kinds.
ScrollClass ScrollClassOf(ItemType type) {
  switch (type) {
    case ItemType::Weapon:
    case ItemType::Blade:
    case ItemType::Lapis: return C::Weapon;
    case ItemType::Gloves: return C::Gloves;
    case ItemType::Heart: return C::Heart;
    default: return CheckAccessory(type) ? C::Accessory : C::Armour;
  }
}

// Limits are inclusive. For grade 2, an accessory of level 100 passes over the band up to 70 and
// stops at the one up to 115, where option 0 gives 4 STR; at level 70 it would stop at the first
// and get 3. The pointer refers to a static table, so the caller does not own it and it stays
// valid.
const GradedRow* GradedRowOf(int grade, ScrollClass scrollClass, int level) {
  // Must come before the cast below: grade 0 would become -1 and wrap to a huge index.
  if (grade < 1 || grade > kGradeCount) return nullptr;
  for (const GradedRow& row : kGrades[static_cast<std::size_t>(grade - 1)])
    if (row.scrollClass == scrollClass && level <= row.upToLevel) return &row;
  return nullptr;
}

// The labels do not depend on the grade. For a grade 3 armour this gives six while the row's count
// is 5, so the caller has to cut the list to that count.
std::span<const std::string_view> GradedOptionLabels(ScrollClass scrollClass) { return LabelsOf(scrollClass); }

}  // namespace temset

// The shipped potential lists against the catalogue: every list an item can reach is there, has both
// blocks, parses cleanly, and offers what the game's lists offer for that kind and grade.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalogue/item_dictionary.h"
#include "model/potential.h"
#include "storage/potential_lists.h"
#include "support/shipped_resources.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

using Lines = std::vector<std::string>;
using T = ItemType;
using O = PotentialOption;
constexpr OptionGrade kGrades[] = {OptionGrade::Rare, OptionGrade::Epic, OptionGrade::Unique, OptionGrade::Legendary};

// An option together with its percent or plus form, so flat STR and percent STR are two kinds. The
// defaulted comparison is what lets std::set hold it.
struct Kind {
  O option;
  PP pp;
  friend auto operator<=>(const Kind&, const Kind&) = default;
};

// Parses each line and drops its value: "STR : +12%" and "STR : +13%" give one and the same kind.
// A line that does not parse would enter the set as O::None.
std::set<Kind> KindsOf(const Lines& lines) {
  std::set<Kind> kinds;
  for (const std::string& line : lines) {
    const Potential p(line);
    kinds.insert({p.potentialOption, p.percentOrPlus});
  }
  return kinds;
}

// Compares whole lines, whatever their order. Repeats in part need a single match in all, and an
// empty part is contained in anything.
bool Contains(const Lines& all, const Lines& part) {
  return std::all_of(part.begin(), part.end(),
                     [&](const std::string& l) { return std::find(all.begin(), all.end(), l) != all.end(); });
}

// The pointers lead into the dictionary's own lists, so they hold as long as the dictionary lives
// and its lists are not changed.
std::vector<const Item*> CatalogueItems(const ItemDictionary& dictionary) {
  std::vector<const Item*> items;
  for (const std::vector<Item>* list : dictionary.itemListList)
    for (const Item& item : *list) items.push_back(&item);
  return items;
}

// The log is declared first, so it is constructed before the dictionary and the lists and outlives
// them. TearDown then fails a test that leaves an error in it, even if all its expectations held.
struct ListsOfTheCatalogue : ::testing::Test {
  testing::LogCapture log;
  ItemDictionary dictionary;
  PotentialLists lists{testing::ShippedResources()};
  void TearDown() override { testing::ExpectNoErrorsLeft(log); }

  // Looks up by the item's type and required level alone; its name plays no part. Slot 0 is the
  // block for the first potential line, slot 1 the block for the second and third.
  Lines Block(PotentialSide side, OptionGrade g, const Item& item, int slot) const {
    return side == PotentialSide::Up ? lists.GetUpPotentialList(g, item.type, item.reqLev, slot)
                                     : lists.GetDownPotentialList(g, item.type, item.reqLev, slot);
  }
};

TEST_F(ListsOfTheCatalogue, EveryReachableListIsShippedWithBothBlocksAndParses) {
  // Many items share a list, since the path depends on side, grade, type and level band.
  // Remembering the paths checks each list once, and their number at the end shows that the loops
  // did not pass by finding nothing to check.
  std::set<std::string> checked;
  for (const Item* item : CatalogueItems(dictionary)) {
    for (const PotentialSide side : {PotentialSide::Up, PotentialSide::Down}) {
      // An item that cannot have this potential needs no list for it, so its path is not demanded.
      if (!(side == PotentialSide::Up ? item->upPotentialPossible : item->downPotentialPossible)) continue;
      for (const OptionGrade g : kGrades) {
        const std::string path = PotentialListPath(side, g, item->type, item->reqLev);
        if (!checked.insert(path).second) continue;
        // The trace names the first item that led to this path; later items with the same path
        // were skipped above.
        SCOPED_TRACE(path + " (" + item->name + ")");
        // A missing list ends the whole test here, as the checks below would only repeat the
        // failure with empty blocks.
        ASSERT_TRUE(lists.Has(side, g, item->type, item->reqLev));
        const Lines first = Block(side, g, *item, 0);
        const Lines rest = Block(side, g, *item, 1);
        EXPECT_FALSE(first.empty());
        // Lines 2 and 3 roll the chosen grade or the one below it.
        EXPECT_GT(rest.size(), first.size());
        EXPECT_TRUE(Contains(rest, first));
        // Rare is the lowest grade tested and has none below it to look up. For the others the
        // cast relies on the enumerators being consecutive: Legendary minus one must be Unique,
        // whose first block has to reappear in the second block of Legendary.
        if (g != OptionGrade::Rare) {
          EXPECT_TRUE(Contains(rest, Block(side, static_cast<OptionGrade>(static_cast<int>(g) - 1), *item, 0)));
        }
        // A list has two blocks, so slot 2 is past the end and must give an empty list.
        EXPECT_TRUE(Block(side, g, *item, 2).empty());
        // Going through the second block covers the first as well, since it was just found to
        // contain it.
        for (const std::string& line : rest) EXPECT_NE(Potential(line).potentialOption, O::None) << line;
      }
    }
  }
  // Both potentials of 19 kind folders over the catalogue's bands.
  EXPECT_GT(checked.size(), 200U);
}

// What a grade offers that the combat power counts, by kind: written from the game's lists.
struct Offer {
  const char* what;
  PotentialSide side;
  std::vector<T> types;
  OptionGrade grade;
  // Each of these must be in the first block for each type of the row and each level tried.
  std::vector<Kind> present;
  // None of these may be there. A kind in neither list is left open, so an empty list here claims
  // nothing.
  std::vector<Kind> absent;
};

TEST_F(ListsOfTheCatalogue, EachGradeOffersTheKindsTheGameOffers) {
  const auto up = PotentialSide::Up;
  const auto down = PotentialSide::Down;
  const auto L = OptionGrade::Legendary, U = OptionGrade::Unique, E = OptionGrade::Epic, R = OptionGrade::Rare;
  const PP pct = PP::Percent, plus = PP::Plus;
  const std::vector<T> weapons{T::Weapon, T::Blade, T::Lapis, T::SubWeapon, T::Shield, T::SubWeapon2};
  const std::vector<T> armour{T::Helmet, T::Shirt, T::Pants, T::Shoes, T::Gloves, T::Cape, T::Belt, T::Shoulder};
  const std::vector<T> accessories{T::Ring, T::Pendant, T::Earring, T::Face, T::Eye};
  const std::vector<Kind> mainStats{{O::STR, pct}, {O::DEX, pct}, {O::INT, pct}, {O::LUK, pct}};
  // Lines that grow with the character, such as "캐릭터 기준 9레벨 당 STR : +2", are options of their own
  // and are written as plus, not percent.
  const std::vector<Kind> perLevel{{O::STR9, plus}, {O::DEX9, plus}, {O::INT9, plus}, {O::LUK9, plus}};
  // Takes the first list by value, so mainStats and perLevel stay as they are for later rows and
  // calls can be nested.
  const auto with = [](std::vector<Kind> a, const std::vector<Kind>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Neighbouring rows mark where a kind begins: BossATK is present for unique weapons and absent
  // for epic ones, IgnoreDF present for epic and absent for rare. Helmet and Gloves also belong to
  // armour, so the armour rows must hold for them too; a kind that just one of them offers, such
  // as CooldownReduction, has its own row.
  const Offer offers[] = {
      {"legendary weapons", up, weapons, L,
       with(mainStats, {{O::ATK, pct}, {O::MAG, pct}, {O::BossATK, pct}, {O::IgnoreDF, pct}, {O::Damage, pct},
                        {O::CriticalPct, pct}, {O::AllStats, pct}, {O::MaxHP, pct}}),
       {{O::CooldownReduction, plus}, {O::CriticalDamage, pct}}},
      {"unique weapons", up, weapons, U, {{O::ATK, pct}, {O::MAG, pct}, {O::BossATK, pct}, {O::IgnoreDF, pct}}, {}},
      {"epic weapons", up, weapons, E, {{O::ATK, pct}, {O::IgnoreDF, pct}}, {{O::BossATK, pct}}},
      {"rare weapons", up, weapons, R, {{O::ATK, pct}, {O::Damage, pct}}, {{O::IgnoreDF, pct}}},
      // Emblems roll defence ignore but never boss damage.
      {"legendary emblems", up, {T::Emblem}, L, {{O::ATK, pct}, {O::MAG, pct}, {O::IgnoreDF, pct}}, {{O::BossATK, pct}}},
      {"legendary hats", up, {T::Helmet}, L, with(perLevel, {{O::CooldownReduction, plus}}), {{O::ATK, pct}}},
      {"unique hats", up, {T::Helmet}, U, perLevel, {{O::CooldownReduction, plus}}},
      {"legendary gloves", up, {T::Gloves}, L, with(mainStats, {{O::CriticalDamage, pct}}), {}},
      {"unique gloves", up, {T::Gloves}, U, mainStats, {{O::CriticalDamage, pct}}},
      {"legendary armour", up, armour, L, with(with(mainStats, perLevel), {{O::MaxHP, pct}, {O::AllStats, pct}}),
       {{O::BossATK, pct}, {O::IgnoreDF, pct}, {O::ATK, pct}}},
      {"epic armour", up, armour, E, with(mainStats, {{O::MaxHP, pct}, {O::AllStats, pct}}), {{O::STR9, plus}}},
      {"rare armour", up, armour, R, {{O::STR, plus}, {O::STR, pct}, {O::MaxHP, plus}}, {}},
      {"legendary accessories", up, accessories, L,
       with(mainStats, {{O::MesoAcquiredRate, pct}, {O::ItemDropRate, pct}, {O::STR9, plus}}), {{O::BossATK, pct}}},
      {"legendary hearts", up, {T::Heart}, L, with(mainStats, perLevel), {{O::MesoAcquiredRate, pct}}},
      {"lower legendary weapons", down, weapons, L,
       {{O::ATK, pct}, {O::ATK, plus}, {O::MAG, pct}, {O::BossATK, pct}, {O::IgnoreDF, pct}, {O::Damage, pct}}, {}},
      {"lower unique weapons", down, weapons, U, {{O::ATK, pct}, {O::BossATK, pct}, {O::IgnoreDF, pct}}, {}},
      {"lower epic weapons", down, weapons, E, {{O::ATK, pct}, {O::IgnoreDF, pct}}, {{O::BossATK, pct}}},
      {"lower legendary emblems", down, {T::Emblem}, L, {{O::ATK, pct}, {O::IgnoreDF, pct}}, {{O::BossATK, pct}}},
      {"lower legendary armour", down, armour, L, with(mainStats, {{O::ATK, plus}, {O::MAG, plus}, {O::AllStats, pct}}),
       {{O::ATK, pct}, {O::BossATK, pct}}},
      {"lower rare armour", down, armour, R, {{O::STR, plus}, {O::ATK, plus}, {O::MaxHP, plus}}, {}},
      {"lower legendary accessories", down, accessories, L, with(mainStats, {{O::ATK, plus}}), {{O::ATK, pct}}},
  };
  for (const Offer& offer : offers) {
    for (const T type : offer.types) {
      // A row must hold at all four levels, so a kind offered in some bands only fits neither of
      // its lists. Six weapon types make 24 lookups for one row.
      for (const int level : {100, 150, 200, 250}) {
        Item item(type, "시험");
        item.reqLev = level;
        SCOPED_TRACE(std::string(offer.what) + " " + PotentialListPath(offer.side, offer.grade, type, level));
        // The first block alone, because the second also holds the grade below: there, a unique
        // line with ATK percent could hide that the legendary one is missing.
        const std::set<Kind> first = KindsOf(Block(offer.side, offer.grade, item, 0));
        for (const Kind& k : offer.present)
          EXPECT_TRUE(first.count(k)) << "missing option " << static_cast<int>(k.option);
        for (const Kind& k : offer.absent)
          EXPECT_FALSE(first.count(k)) << "unexpected option " << static_cast<int>(k.option);
      }
    }
  }
}

// Values of the game's lists that change with the grade and the band.
TEST_F(ListsOfTheCatalogue, ValuesStepWithGradeAndBand) {
  // Pairs of rows pin the steps. By level, legendary weapon attack goes from 12% at 200 to 13% at
  // 250, and epic pendant INT from 2% at 10 to 4% at 40. By grade, the lower boss damage at 200
  // goes from 12% for Unique to 18% for Legendary.
  const struct {
    PotentialSide side;
    T type;
    OptionGrade grade;
    int level;
    Lines lines;  // all of them in block 0
  } cases[] = {
      {PotentialSide::Up, T::Weapon, OptionGrade::Legendary, 200,
       {"공격력 : +12%", "보스 몬스터 공격 시 데미지 : +40%", "몬스터 방어율 무시 : +40%"}},
      {PotentialSide::Up, T::Weapon, OptionGrade::Legendary, 250, {"공격력 : +13%", "STR : +13%"}},
      {PotentialSide::Up, T::SubWeapon, OptionGrade::Unique, 140,
       {"공격력 : +9%", "보스 몬스터 공격 시 데미지 : +30%", "몬스터 방어율 무시 : +30%"}},
      {PotentialSide::Up, T::Emblem, OptionGrade::Epic, 100, {"공격력 : +6%", "몬스터 방어율 무시 : +15%"}},
      {PotentialSide::Up, T::Helmet, OptionGrade::Legendary, 150,
       {"모든 스킬의 재사용 대기시간 : -1초(10초 이하는 5%감소, 5초 미만으로 감소 불가)",
        "모든 스킬의 재사용 대기시간 : -2초(10초 이하는 5%감소, 5초 미만으로 감소 불가)",
        "캐릭터 기준 9레벨 당 STR : +2"}},
      {PotentialSide::Up, T::Shoes, OptionGrade::Unique, 160, {"DEX : +9%", "캐릭터 기준 9레벨 당 DEX : +1"}},
      {PotentialSide::Up, T::Gloves, OptionGrade::Legendary, 250, {"크리티컬 데미지 : +8%", "LUK : +13%"}},
      {PotentialSide::Up, T::Ring, OptionGrade::Legendary, 140, {"메소 획득량 : +20%", "아이템 드롭률 : +20%"}},
      {PotentialSide::Up, T::Pendant, OptionGrade::Epic, 10, {"INT : +2%"}},
      {PotentialSide::Up, T::Pendant, OptionGrade::Epic, 40, {"INT : +4%"}},
      {PotentialSide::Down, T::Weapon, OptionGrade::Legendary, 200, {"보스 몬스터 공격 시 데미지 : +18%"}},
      {PotentialSide::Down, T::Weapon, OptionGrade::Unique, 200, {"보스 몬스터 공격 시 데미지 : +12%"}},
      {PotentialSide::Down, T::Gloves, OptionGrade::Legendary, 250, {"공격력 : +14", "STR : +7%"}},
      {PotentialSide::Down, T::Cape, OptionGrade::Rare, 150, {"STR : +12", "최대 HP : +120"}},
  };
  for (const auto& c : cases) {
    Item item(c.type, "시험");
    item.reqLev = c.level;
    SCOPED_TRACE(PotentialListPath(c.side, c.grade, c.type, c.level));
    // The shipped text must match to the letter, spaces and sign included, where the test above
    // compares kinds without values. Further lines in the block are allowed.
    EXPECT_TRUE(Contains(Block(c.side, c.grade, item, 0), c.lines));
  }
}

}  // namespace
}  // namespace temset

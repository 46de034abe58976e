/*
 * Pins the item catalogue to known figures: how many items a list holds, how often a field is
 * assigned, and the full values of selected rows. Most tests read one shared, read-only dictionary
 * and reach its lists through itemListList, where a list's position is its identity. Two others
 * pass table text straight to ForEachCatalogueRow, so they see the assignments as written and not
 * the finished items. Items are often addressed by position, so inserting or reordering catalogue
 * rows breaks these tests even when no value has changed.
 */
#include "catalogue/item_dictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "catalogue/catalogue_row.h"

namespace temset {
namespace {

using V = std::vector<int>;

// The dictionary is built on the first call and lives until the program ends, so references and
// pointers into it stay valid across tests. It is handed out as const because a change made by one
// test would show up in the others.
const ItemDictionary& Catalogue() {
  static const ItemDictionary catalogue;
  return catalogue;
}

// Gathers pointers into the shared dictionary, not copies, in list order and then row order.
std::vector<const Item*> AllItems() {
  std::vector<const Item*> all;
  for (const auto* list : Catalogue().itemListList)
    for (const Item& item : *list) all.push_back(&item);
  return all;
}

// One expected list: element is both its position in itemListList and the number ListIndexOfKind
// must give for its items.
struct ListRow {
  int element;
  const char* name;
  std::size_t items;
  int minLevel, maxLevel;
};

TEST(Catalogue, ListsHoldTheirCountsAndLevels) {
  const std::vector<ListRow> rows{
      {0, "ring", 48, 10, 200},      {1, "pocket", 6, 0, 160},     {2, "pendant", 27, 0, 160},
      {3, "weapon", 137, 150, 200},  {4, "belt", 8, 140, 200},     {5, "helmet", 24, 140, 250},
      {6, "face", 13, 100, 160},     {7, "eye", 6, 75, 160},       {8, "shirt", 10, 150, 250},
      {9, "pants", 10, 150, 250},    {10, "shoes", 15, 150, 200},  {11, "earring", 9, 75, 200},
      {12, "shoulder", 18, 120, 250}, {13, "gloves", 15, 150, 200}, {14, "android", 23, 10, 10},
      {15, "emblem", 27, 100, 200},  {16, "badge", 3, 100, 200},   {17, "medal", 32, 0, 200},
      {18, "secondary", 162, 100, 200}, {19, "cape", 15, 150, 200}, {20, "heart", 7, 30, 120}};
  // An ASSERT, since the loop below indexes up to 20 without a bounds check; with fewer lists the
  // test has to end here.
  ASSERT_EQ(Catalogue().itemListList.size(), 21u);
  // Compares addresses: the entry must point at the named member itself, so both ways of reaching
  // the list see the same items.
  EXPECT_EQ(Catalogue().itemListList[3], &Catalogue().weaponList);
  EXPECT_EQ(Catalogue().itemListList[18], &Catalogue().subWeaponList);
  std::size_t total = 0;
  for (const ListRow& row : rows) {
    const auto& list = *Catalogue().itemListList[static_cast<std::size_t>(row.element)];
    EXPECT_EQ(list.size(), row.items) << row.name;
    total += list.size();
    // Both start outside the expected levels, so the first item replaces them. An empty list would
    // leave 1000 and -1 and fail the checks below.
    int lo = 1000, hi = -1;
    std::set<std::string> names;
    for (const Item& item : list) {
      lo = std::min(lo, item.reqLev);
      hi = std::max(hi, item.reqLev);
      // insert reports false for a name already in the set. The set is made anew for each list, so
      // a name shared by two lists is not noticed here.
      EXPECT_TRUE(names.insert(item.name).second) << row.name << " repeats " << item.name;
      // Several kinds can share one list: SubWeapon, Blade, Lapis, Shield and SubWeapon2 all have
      // to map to 18.
      EXPECT_EQ(ListIndexOfKind(item.type), row.element) << item.name;
    }
    EXPECT_EQ(lo, row.minLevel) << row.name;
    EXPECT_EQ(hi, row.maxLevel) << row.name;
  }
  EXPECT_EQ(total, 615u);
}

// Counts how often a field is written in the table, which differs from how many items end up with
// a value, since defaults are not written.
TEST(Catalogue, AssignmentCountsAsWritten) {
  std::map<std::string, int> count;
  std::map<std::string, std::multiset<std::string>> values;
  // The built item is ignored; field and value are copied into strings, so the maps own their text
  // after the callback returns.
  ForEachCatalogueRow(CatalogueTable(), [&](Item&&, const CatalogueRowNotes& notes) {
    for (const auto& a : notes.assignments) {
      ++count[std::string(a.field)];
      values[std::string(a.field)].insert(std::string(a.value));
    }
  });
  const std::vector<std::pair<const char*, int>> expected{
      {"reqClassGroup", 437}, {"setName", 271},        {"weaponType", 141},     {"basicMaxMP", 97},
      {"isStarForce", 64},    {"isNormalAdditional", 47}, {"completedUpgrade", 45}, {"isLucky", 41},
      {"starforce", 36},      {"isGenesis", 35},        {"isSuperior", 20},      {"isBasicGrowth", 18},
      {"upPotentialPossible", 15}, {"downPotentialPossible", 15}, {"isAdditionalOption", 10},
      {"upPotentialGrade", 9}, {"reqClass", 8},          {"maxDF", 7},            {"basicMaxHP_Per", 4},
      {"basicMaxMP_Per", 2},  {"arc", 1},               {"basicATK", 1},         {"basicMAG", 1},
      {"basicCriPro", 1},     {"basicCriDamage", 1}};
  // operator[] gives 0 for a field that never occurs, so a missing field shows as a failed count.
  // The map is not compared as a whole: a field named neither here nor in the spell list below
  // goes unnoticed.
  for (const auto& [field, n] : expected) EXPECT_EQ(count[field], n) << field;
  for (const char* field : {"spellSTR", "spellDEX", "spellINT", "spellLUK", "spellMaxHP", "spellMaxMP", "spellATK",
                            "spellMAG"}) {
    EXPECT_GE(count[field], 7) << field;
    EXPECT_LE(count[field], 40) << field;
  }
  EXPECT_EQ(values["isStarForce"].count("false"), 64u);
  EXPECT_EQ(values["isNormalAdditional"].count("true"), 47u);
  EXPECT_EQ(values["upPotentialPossible"].count("false"), 15u);
  // Nine of the ten assignments counted above are false, so one row writes another value.
  EXPECT_EQ(values["isAdditionalOption"].count("false"), 9u);
  EXPECT_EQ(values["upPotentialGrade"].count("Epic"), 8u);
  EXPECT_EQ(values["upPotentialGrade"].count("Unique"), 1u);
  EXPECT_EQ(values["reqClass"].count("Zero"), 8u);
  // 35 rows with 22 and one with 15 make up the 36 counted above.
  EXPECT_EQ(values["starforce"].count("22"), 35u);
  EXPECT_EQ(values["starforce"].count("15"), 1u);
  // The values are compared as text, so a different spelling of the same number would fail.
  for (const auto& v : values["completedUpgrade"]) EXPECT_TRUE(v == "3" || v == "8" || v == "10" || v == "20") << v;
  for (const auto& v : values["maxDF"]) EXPECT_TRUE(v == "100" || v == "110") << v;
}

// Tallies over the finished items, so defaults count as well as assigned values.
TEST(Catalogue, FlagsTradeRulesAndUpgradeSlots) {
  std::map<int, int> trade;
  int noSlots = 0, lucky = 0, luckyGenesisWeapons = 0, genesis = 0;
  for (const Item* item : AllItems()) {
    ++trade[item->totalScissors];
    // The comparison adds 1 when true and 0 when false; the flags below are summed the same way.
    noSlots += item->totalUpgrade == 0;
    EXPECT_GE(item->totalUpgrade, 0) << item->name;
    EXPECT_LE(item->totalUpgrade, 12) << item->name;
    lucky += item->isLucky;
    genesis += item->isGenesis;
    luckyGenesisWeapons += item->isLucky && item->isGenesis && item->type == ItemType::Weapon;
    if (item->type == ItemType::Heart) {
      EXPECT_FALSE(item->isAdditionalOption) << item->name;
    }
  }
  // The whole map is compared, so a new scissors value fails as an extra key. The counts add up to
  // 615, the size of the catalogue.
  EXPECT_EQ(trade, (std::map<int, int>{{-1, 148}, {0, 98}, {5, 6}, {10, 216}, {99, 60}, {999, 87}}));
  EXPECT_EQ(noSlots, 303);
  EXPECT_EQ(lucky, 41);
  // The 34 lucky genesis weapons and the genesis Lapis, which is neither lucky nor of type Weapon,
  // make 35.
  EXPECT_EQ(genesis, 35);
  EXPECT_EQ(luckyGenesisWeapons, 34);
  for (const Item& w : Catalogue().weaponList) {
    EXPECT_NE(w.weaponType, WeaponType::None) << w.name;
    EXPECT_NE(w.reqClassGroup, CharacterClassGroup::Fail) << w.name;
  }
  int superiorBelts = 0;
  std::set<CharacterClassGroup> superiorGroups;
  for (const Item& b : Catalogue().beltList) {
    if (!b.isSuperior) continue;
    ++superiorBelts;
    superiorGroups.insert(b.reqClassGroup);
  }
  EXPECT_EQ(superiorBelts, 5);
  // Five superior belts in five different groups means exactly one per class group.
  EXPECT_EQ(superiorGroups.size(), 5u);
  std::map<ItemType, int> secondaryKinds;
  for (const Item& s : Catalogue().subWeaponList) ++secondaryKinds[s.type];
  // The kinds add up to 162, the size of the secondary list.
  EXPECT_EQ(secondaryKinds, (std::map<ItemType, int>{{ItemType::SubWeapon, 137}, {ItemType::Blade, 3},
                                                      {ItemType::Lapis, 4}, {ItemType::Shield, 7},
                                                      {ItemType::SubWeapon2, 11}}));
}

// A row of the catalogue as the tests read it: step-one columns, then the values the assignments set.
void ExpectColumns(const Item& item, const char* name, std::array<int, 14> c) {
  EXPECT_EQ(item.name, name);
  // Same order as the fourteen numbers that follow kind and name in a table row. Keep the two in
  // step, or the expected arrays at the calls will be matched to the wrong fields.
  const std::array<int, 14> actual{item.reqLev,       item.basicSTR,      item.basicDEX,     item.basicINT,
                                   item.basicLUK,     item.basicMaxHP,    item.basicATK,     item.basicMAG,
                                   item.basicBossATK, item.basicIgnoreDF, item.basicAllStats, item.basicDamage,
                                   item.totalUpgrade, item.totalScissors};
  EXPECT_EQ(actual, c) << name;
  // Completed upgrades do not lower the remaining count: a genesis weapon has total 0, remaining 0
  // and still 8 completed.
  EXPECT_EQ(item.remainingUpgrade, item.totalUpgrade) << name;
  EXPECT_EQ(item.remainingScissors, item.totalScissors) << name;
}

// Rows are picked by position. at() comes first for an index, so a wrong one throws and fails the
// test before the unchecked [] uses it.
TEST(Catalogue, TellingRows) {
  const ItemDictionary& d = Catalogue();
  ExpectColumns(d.ringList.at(0), "연금술사의 반지", {10, 1, 1, 1, 1, 150, 0, 0, 0, 0, 0, 0, 2, 999});
  ExpectColumns(d.ringList.at(1), "버서커의 임모탈 링", {30, 5, 5, 5, 5, 0, 2, 0, 0, 0, 0, 0, 2, 99});
  EXPECT_EQ(d.ringList[1].setName, SetName::ImmortalHero);

  const Item& onyx = d.ringList.at(27);
  ExpectColumns(onyx, "오닉스 링(STR)", {30, 3, 3, 3, 3, 30, 0, 0, 0, 0, 0, 0, 0, -1});
  // Comparing vectors prints all the values on a mismatch. The parentheses of V(...) are needed,
  // because the macro would otherwise split its arguments at the commas inside the braces.
  EXPECT_EQ(V({onyx.basicMaxMP, onyx.spellSTR, onyx.spellDEX, onyx.spellINT, onyx.spellLUK, onyx.spellMaxHP,
                        onyx.spellMaxMP, onyx.spellATK, onyx.GetCompletedUpgrade()}),
            V({30, 47, 7, 7, 7, 70, 70, 10, 10}));
  EXPECT_TRUE(onyx.isBasicGrowth);
  EXPECT_FALSE(onyx.isStarForce);
  EXPECT_FALSE(onyx.upPotentialPossible);
  EXPECT_FALSE(onyx.downPotentialPossible);
  EXPECT_EQ(onyx.upPotentialGrade, OptionGrade::Epic);
  // The fixed line is there although both potential flags are false, so those flags do not tell
  // whether an item carries a line.
  EXPECT_EQ(onyx.upPotential[0], Potential(PotentialOption::CriticalDamage, 5, PP::Percent));
  EXPECT_EQ(onyx.upPotential[1], std::nullopt);  // shown as an empty line once saved
  EXPECT_EQ(onyx.upPotential[2], std::nullopt);

  const Item& critical = d.ringList.at(40);
  ExpectColumns(critical, "어드벤쳐 딥다크 크리티컬링", {130, 20, 20, 20, 20, 1500, 20, 20, 0, 0, 0, 0, 0, -1});
  EXPECT_EQ(V({critical.basicMaxMP, critical.basicCriPro, critical.basicCriDamage}), V({1500, 15, 5}));
  EXPECT_FALSE(critical.isStarForce);

  const Item& flame = d.ringList.at(47);
  ExpectColumns(flame, "이터널 플레임 링", {120, 40, 40, 40, 40, 4000, 25, 25, 0, 0, 0, 0, 0, -1});
  EXPECT_EQ(flame.basicMaxMP, 4000);
  EXPECT_EQ(flame.upPotentialGrade, OptionGrade::Unique);
  // An empty optional never equals a Potential, so this slot must hold a blank line, unlike the
  // unset slots of the onyx ring.
  EXPECT_EQ(flame.upPotential[0], Potential());  // the sealed potential reads as an empty line
  EXPECT_FALSE(flame.isStarForce);

  const Item& horntail = d.pendantList.at(11);
  ExpectColumns(horntail, "카오스 혼테일의 목걸이", {120, 10, 10, 10, 10, 0, 2, 2, 0, 0, 0, 0, 3, 99});
  EXPECT_EQ(horntail.setName, SetName::BossTrinket);
  EXPECT_TRUE(horntail.isNormalAdditional);
  EXPECT_EQ(V({horntail.basicMaxHP_Per, horntail.basicMaxMP_Per}), V({10, 10}));

  const Item& kayserium = d.weaponList.at(8);
  ExpectColumns(kayserium, "해방된 카이세리움", {150, 200, 200, 0, 0, 0, 400, 0, 0, 0, 0, 0, 2, -1});
  EXPECT_EQ(kayserium.weaponType, WeaponType::TwohandedSword);
  EXPECT_TRUE(kayserium.isNormalAdditional);
  EXPECT_EQ(kayserium.reqClassGroup, CharacterClassGroup::Warrior);

  // The two rows share all columns but name and attack, so one body checks both; what sets the
  // second apart follows after the loop.
  for (const auto& [index, name, attack, kind] :
       {std::tuple{12, "제네시스 투핸드소드", 340, WeaponType::TwohandedSword},
        std::tuple{28, "제네시스 라즐리", 337, WeaponType::Longsword}}) {
    const Item& g = d.weaponList.at(static_cast<std::size_t>(index));
    ExpectColumns(g, name, {200, 150, 150, 0, 0, 0, attack, 0, 30, 20, 0, 0, 0, -1});
    EXPECT_EQ(g.weaponType, kind);
    EXPECT_TRUE(g.isGenesis && g.isLucky && !g.isStarForce) << name;
    EXPECT_EQ(V({g.spellATK, g.spellSTR, g.GetCompletedUpgrade(), g.starforce}), V({72, 32, 8, 22}));
    EXPECT_EQ(g.setName, SetName::Eternel_Warrior);
    EXPECT_EQ(g.reqClassGroup, CharacterClassGroup::Warrior);
  }
  EXPECT_TRUE(d.weaponList[28].isNormalAdditional);
  EXPECT_EQ(d.weaponList[28].reqClass, CharacterClass::Zero);
  EXPECT_FALSE(d.weaponList[12].isNormalAdditional);

  ExpectColumns(d.beltList.at(3), "타일런트 히아데스 벨트", {150, 50, 50, 50, 50, 0, 25, 25, 0, 0, 0, 0, 2, 10});
  EXPECT_TRUE(d.beltList[3].isSuperior);
  EXPECT_EQ(d.beltList[3].reqClassGroup, CharacterClassGroup::Warrior);

  const Item& scarlet = d.shoulderList.at(1);
  ExpectColumns(scarlet, "스칼렛 숄더", {135, 12, 12, 12, 12, 400, 7, 7, 0, 0, 0, 0, 2, 10});
  EXPECT_TRUE(scarlet.isLucky);
  EXPECT_TRUE(scarlet.isAdditionalOption);

  const Item& android = d.androidList.at(0);
  ExpectColumns(android, "무공로이드", {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1});
  EXPECT_FALSE(android.isAdditionalOption || android.isStarForce || android.upPotentialPossible);

  ExpectColumns(d.subWeaponList.at(65), "에레브의 광휘", {100, 10, 10, 10, 10, 0, 3, 3, 0, 0, 0, 0, 0, 999});
  EXPECT_EQ(d.subWeaponList[65].reqClassGroup, CharacterClassGroup::NULL_);

  const Item& lapis = d.subWeaponList.at(161);
  ExpectColumns(lapis, "제네시스 라피스", {200, 150, 150, 0, 0, 0, 342, 0, 30, 20, 0, 0, 0, -1});
  EXPECT_EQ(lapis.type, ItemType::Lapis);
  EXPECT_EQ(lapis.weaponType, WeaponType::HeavySword);
  // Unlike the genesis weapons above, the Lapis is not lucky, and below it has no Eternel_Warrior
  // set.
  EXPECT_TRUE(lapis.isGenesis && lapis.isNormalAdditional && !lapis.isStarForce && !lapis.isLucky);
  EXPECT_EQ(V({lapis.spellATK, lapis.spellSTR, lapis.GetCompletedUpgrade(), lapis.starforce}),
            V({72, 32, 8, 22}));
  EXPECT_EQ(lapis.reqClass, CharacterClass::Zero);
  EXPECT_EQ(lapis.reqClassGroup, CharacterClassGroup::Warrior);
  EXPECT_EQ(lapis.setName, SetName::NULL_);

  const Item& black = d.heartList.at(6);
  ExpectColumns(black, "블랙 하트", {120, 10, 10, 10, 10, 100, 77, 77, 0, 0, 0, 0, 0, -1});
  EXPECT_EQ(black.setName, SetName::BlackBossTrinket);
  EXPECT_EQ(black.upPotentialGrade, OptionGrade::Epic);
  EXPECT_EQ(black.upPotential[0], Potential(PotentialOption::BossATK, 30, PP::Percent));
  EXPECT_EQ(black.upPotential[1], Potential(PotentialOption::IgnoreDF, 30, PP::Percent));
  EXPECT_EQ(black.upPotential[2], std::nullopt);
  EXPECT_FALSE(black.upPotentialPossible || black.downPotentialPossible || black.isAdditionalOption ||
               black.isStarForce);
}

TEST(Catalogue, ComparedNamesAreEachInExactlyOneList) {
  for (const char* name : {"제네시스 라즐리", "제네시스 라피스", "해방된 카이세리움", "제네시스 대거", "아케인셰이드 대거",
                           "앱솔랩스 슬래셔", "파프니르 다마스커스", "혼테일의 목걸이", "카오스 혼테일의 목걸이",
                           "도미네이터 펜던트", "몽환의 벨트", "마력이 깃든 안대", "커맨더 포스 이어링",
                           "루즈 컨트롤 머신 마크", "피어리스 펜던트", "타임리스 프렐류드", "피어리스 프렐류드",
                           "타임리스 리스트", "피어리스 리스트"}) {
    // Counts lists, not items: any_of adds at most 1 per list. Names must match in full, so "카오스
    // 혼테일의 목걸이" does not count for "혼테일의 목걸이".
    int lists = 0;
    for (const auto* list : Catalogue().itemListList)
      lists += std::any_of(list->begin(), list->end(), [&](const Item& i) { return i.name == name; });
    EXPECT_EQ(lists, 1) << name;
  }
}

// The mark may come before or after an assignment and is left out of the assignment count: the
// first two rows both give true and 1.
TEST(CatalogueRow, ReadsTheStandInMarkApartFromTheAssignments) {
  const std::string table =
      "Ring\t가\t10\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t-1\tbasicMaxMP=5\tstand-in\n"
      "Ring\t나\t10\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t-1\tstand-in\tisLucky=true\n"
      "Ring\t다\t10\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t-1\tisLucky=true\n"
      "Android\t라\t10\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t999\n";
  std::vector<std::tuple<std::string, bool, std::size_t>> rows;
  ForEachCatalogueRow(table, [&](Item&& item, const CatalogueRowNotes& notes) {
    rows.emplace_back(item.name, notes.standIn, notes.assignments.size());
    if (item.name == "나") {
      EXPECT_TRUE(item.isLucky);
    }
  });
  // Comparing the whole vector also checks that the rows arrive in table order and that none is
  // dropped.
  EXPECT_EQ(rows, (std::vector<std::tuple<std::string, bool, std::size_t>>{
                      {"가", true, 1}, {"나", true, 1}, {"다", false, 1}, {"라", false, 0}}));

  // A repeated mark, an unknown word and a different case must each be rejected with
  // invalid_argument.
  for (const char* bad : {"\tstand-in\tstand-in\n", "\tstand\n", "\tStand-in\n"}) {
    const std::string row = "Ring\t가\t10\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t-1" + std::string(bad);
    EXPECT_THROW(ForEachCatalogueRow(row, [](Item&&, const CatalogueRowNotes&) {}), std::invalid_argument) << bad;
  }
}

// Stand-ins fill counts only where no real item is known: never a row the tables above fix or another part
// compares by name, and only in the groups README lists.
TEST(Catalogue, StandInsAreOnlyInTheirGroups) {
  const ItemDictionary& d = Catalogue();
  // List and item positions of the rows checked in TellingRows; a row added or moved there has to
  // be changed here too.
  const std::vector<std::pair<std::size_t, std::size_t>> telling{
      {0, 0}, {0, 1}, {0, 27}, {0, 40}, {0, 47}, {2, 11}, {3, 8}, {3, 12}, {3, 28},
      {4, 3}, {12, 1}, {14, 0}, {18, 65}, {18, 161}, {20, 6}};
  for (const auto& [list, index] : telling) EXPECT_FALSE(d.IsStandIn(list, index)) << list << ", " << index;
  for (const char* name : {"제네시스 라즐리", "제네시스 라피스", "해방된 카이세리움", "제네시스 대거", "아케인셰이드 대거",
                           "앱솔랩스 슬래셔", "파프니르 다마스커스", "혼테일의 목걸이", "카오스 혼테일의 목걸이",
                           "도미네이터 펜던트", "몽환의 벨트", "마력이 깃든 안대", "커맨더 포스 이어링",
                           "루즈 컨트롤 머신 마크", "피어리스 펜던트", "타임리스 프렐류드", "피어리스 프렐류드",
                           "타임리스 리스트", "피어리스 리스트"}) {
    // Searches by name, so a name that is not found checks nothing here;
    // ComparedNamesAreEachInExactlyOneList covers that case.
    for (std::size_t k = 0; k < d.itemListList.size(); ++k)
      for (std::size_t i = 0; i < d.itemListList[k]->size(); ++i)
        if ((*d.itemListList[k])[i].name == name) {
          EXPECT_FALSE(d.IsStandIn(k, i)) << name;
        }
  }
  // ring, pendant, weapon, face, eye, earring, android, emblem, medal, secondary
  const std::set<std::size_t> groups{0, 2, 3, 6, 7, 11, 14, 15, 17, 18};
  std::size_t standIns = 0;
  for (std::size_t k = 0; k < d.itemListList.size(); ++k) {
    for (std::size_t i = 0; i < d.itemListList[k]->size(); ++i) {
      if (!d.IsStandIn(k, i)) continue;
      ++standIns;
      EXPECT_TRUE(groups.count(k)) << (*d.itemListList[k])[i].name;
    }
  }
  // Without this, an IsStandIn that returned false for everything would pass the whole test.
  EXPECT_GT(standIns, 0u);
  // Positions just past the end, list 21 of 0 to 20 and the item after the last ring, must give
  // false and not throw.
  EXPECT_FALSE(d.IsStandIn(21, 0));
  EXPECT_FALSE(d.IsStandIn(0, d.ringList.size()));
}

TEST(Catalogue, FixedLinesAreEvaluatedKinds) {
  for (const Item* item : AllItems()) {
    // Items without a grade are passed over, even if a slot were filled. Blank lines are still
    // checked, such as the first one of the flame ring.
    if (item->upPotentialGrade == OptionGrade::None) continue;
    for (const auto& line : item->upPotential) {
      if (line) {
        EXPECT_NE(line->potentialOption, PotentialOption::ETC) << item->name;
      }
    }
  }
}

// Changes an optional slot, a vector and a plain number in the copy, then checks that the shared
// source kept its own.
TEST(Catalogue, ATakenGenesisWeaponIsADeepCopy) {
  const Item& source = Catalogue().weaponList.at(12);
  Item taken = source.DeepCopy();
  EXPECT_EQ(taken.starforce, 22);
  EXPECT_EQ(taken.spellATK, 72);
  EXPECT_EQ(taken.GetCompletedUpgrade(), 8);
  taken.upPotential[0] = Potential("공격력 : +12%");
  taken.exceptionalOption.emplace_back(PotentialOption::ATK, 10, PP::Plus);
  taken.starforce = 0;
  EXPECT_FALSE(source.upPotential[0].has_value());
  EXPECT_TRUE(source.exceptionalOption.empty());
  EXPECT_EQ(source.starforce, 22);
}

}  // namespace
}  // namespace temset

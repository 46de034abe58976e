/*
 * Checks the way from an item's level, type and grade to its potential lines: PotentialListBand
 * picks a level band, PotentialListPath puts it into a path, ReadPotentialBlock cuts one block out
 * of a list's text, and PotentialLists answers lookups from a Resources. The first three are
 * tested as plain functions over case tables. The last runs against a counting fake, which shows
 * that repeated lookups do not read again.
 */
#include "storage/potential_lists.h"

#include <gtest/gtest.h>

#include <map>

#include "support/temp_folder.h"

namespace temset {
namespace {

using Lines = std::vector<std::string>;

// Levels round up to the next ten as far as 110, so 11 gives 20 and 101 gives 110. Then 111 to 200
// share band 120, and 201 and above give 250. Levels below 10, negative ones too, give 10.
TEST(PotentialListBand, AtEveryBoundary) {
  const struct {
    int level;
    const char* band;
  } cases[] = {{-3, "10"},  {0, "10"},    {10, "10"},   {11, "20"},   {20, "20"},   {21, "30"},
               {55, "60"},  {100, "100"}, {101, "110"}, {110, "110"}, {111, "120"}, {150, "120"},
               {200, "120"}, {201, "250"}, {250, "250"}, {300, "250"}};
  for (const auto& c : cases) EXPECT_EQ(PotentialListBand(c.level), c.band) << "level " << c.level;
}

// Lapis and Blade use the Weapon folder and Shield uses SubWeapon, while SubWeapon2 has its own.
// An empty path means there is no list: grade None, a grade cast from 9 and type NULL_ give it.
TEST(PotentialListPath, KindFoldersGradeLettersAndBands) {
  using T = ItemType;
  using G = OptionGrade;
  const auto up = PotentialSide::Up;
  const struct {
    PotentialSide side;
    G grade;
    T type;
    int level;
    const char* path;
  } cases[] = {
      {up, G::Legendary, T::Weapon, 200, "UpCube/Weapon/L/120"},
      {PotentialSide::Down, G::Unique, T::Gloves, 250, "DownCube/Gloves/U/250"},
      {up, G::Rare, T::Lapis, 120, "UpCube/Weapon/R/120"},
      {up, G::Epic, T::Blade, 100, "UpCube/Weapon/E/100"},
      {up, G::Unique, T::Shield, 110, "UpCube/SubWeapon/U/110"},
      {up, G::Unique, T::SubWeapon2, 111, "UpCube/SubWeapon2/U/120"},
      {up, G::Epic, T::ShirtAndPants, 0, "UpCube/ShirtAndPants/E/10"},
      {up, G::None, T::Weapon, 200, ""},
      {up, static_cast<G>(9), T::Weapon, 200, ""},
      {up, G::Rare, T::NULL_, 200, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PotentialListPath(c.side, c.grade, c.type, c.level), c.path) << c.path;
}

// A slot past the last block gives no lines, while -1 gives the first block. A final newline adds
// no line.
TEST(ReadPotentialBlock, BlocksAreSeparatedByEachEmptyLine) {
  const struct {
    const char* text;
    int slot;
    Lines lines;
  } cases[] = {
      {"A\nB\n\nC\nD", 0, {"A", "B"}},
      {"A\nB\n\nC\nD", 1, {"C", "D"}},
      {"A\nB\n\nC\nD\n", 1, {"C", "D"}},
      {"A\nB\n\nC\nD", 2, {}},
      // Only the first column counts.
      {"A\t3\nB\t5", 0, {"A", "B"}},
      {"A\t3\t7\n\nC\t\n", 1, {"C"}},
      // Two empty lines are two separators; an empty first line empties block 0.
      {"A\n\n\nB", 1, {}},
      {"A\n\n\nB", 2, {"B"}},
      {"\nA\nB", 0, {}},
      {"\nA\nB", 1, {"A", "B"}},
      {"A\r\nB\r\n\r\nC", 1, {"C"}},
      {"", 0, {}},
      {"A", -1, {"A"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadPotentialBlock(c.text, c.slot), c.lines) << c.text << " / " << c.slot;
}

struct CountingResources : Resources {
  std::map<std::string, std::string, std::less<>> texts;
  mutable std::map<std::string, int, std::less<>> reads;
  std::optional<std::string> ReadText(std::string_view path) const override {
    // Counted before the lookup, so a path without text counts as a read too. The map is mutable
    // because ReadText is const.
    ++reads[std::string(path)];
    const auto it = texts.find(path);
    if (it == texts.end()) return std::nullopt;
    return it->second;
  }
  std::optional<SpriteInfo> FindSprite(std::string_view) const override { return std::nullopt; }
};

TEST(PotentialLists, ReadsEachListOnceAndLogsAMissingOneOnceByItsPath) {
  testing::LogCapture log;
  CountingResources resources;
  resources.texts["UpCube/Weapon/L/120"] = "공격력 : +12%\n마력 : +12%\n\n공격력 : +12%\n공격력 : +9%\n";
  const PotentialLists lists(resources);
  // Lapis at 200, Weapon at 150 and Blade at 111 all lead to UpCube/Weapon/L/120, so the 18 calls
  // in three rounds need one read of it and one of the missing DownCube list.
  for (int redraw = 0; redraw < 3; ++redraw) {
    EXPECT_EQ(lists.GetUpPotentialList(OptionGrade::Legendary, ItemType::Lapis, 200, 0),
              (Lines{"공격력 : +12%", "마력 : +12%"}));
    EXPECT_EQ(lists.GetUpPotentialList(OptionGrade::Legendary, ItemType::Weapon, 150, 1),
              (Lines{"공격력 : +12%", "공격력 : +9%"}));
    EXPECT_TRUE(lists.Has(PotentialSide::Up, OptionGrade::Legendary, ItemType::Blade, 111));
    EXPECT_TRUE(lists.GetDownPotentialList(OptionGrade::Legendary, ItemType::Weapon, 200, 0).empty());
    EXPECT_FALSE(lists.Has(PotentialSide::Down, OptionGrade::Legendary, ItemType::Weapon, 200));
    EXPECT_TRUE(lists.GetUpPotentialList(OptionGrade::None, ItemType::Weapon, 200, 0).empty());
  }
  EXPECT_EQ(resources.reads["UpCube/Weapon/L/120"], 1);
  EXPECT_EQ(resources.reads["DownCube/Weapon/L/120"], 1);
  EXPECT_EQ(resources.reads.size(), 2U);  // the grade without lists asks for nothing
  EXPECT_EQ(log.TakeErrors(), Lines{"잠재옵션 목록이 없습니다: DownCube/Weapon/L/120"});
}

}  // namespace
}  // namespace temset

/*
 * Checks the setting file format by writing records with WriteSettingJson, reading them back with
 * ReadSettingJson and comparing the outcome with the record, its text or a stored reference file.
 * NewSetting supplies a default record and FullSetting a crowded one; tests change a record, write
 * it and read it back. ReadBoth puts one text through the one-pass reader and the general reader,
 * a trailing space being enough to choose the second. Many of the texts that must be refused come
 * from editing one spot of a good text with Replace, so they depend on the exact values and
 * spacing written for NewSetting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "catalogue/item_dictionary.h"
#include "model/my_extension.h"
#include "model/stat_bound.h"
#include "storage/setting_json.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

// The values chosen here reach further than this function: the edits in the bad-text list search
// for "abc", class 5006 and level 260 as they appear in the written text. Changing the name, the
// class or a default means changing those searches too.
ItemSettingData NewSetting() {
  ItemSettingData data("abc", CharacterClassGroup::Pirate, CharacterClass::Eunwol);
  CompleteForSave(data);
  return data;
}

// Built on the first call and then shared, so the text is written once and callers get a reference
// that stays valid for the whole run.
const std::string& kGoodText() {
  static const std::string text = WriteSettingJson(NewSetting());
  return text;
}

// An item with a different value in every member, so a member read into the wrong field shows.
Item FilledItem(int seed) {
  // The name mixes quotes, angle brackets, an ampersand, a backslash and Hangul, so writing and
  // reading it back covers characters that JSON must escape as well as ones it may leave alone.
  Item item(ItemType::Weapon, "제네시스 투핸드소드 \"<&>\" \\ 한글", 200, 150, 150, 0, 0, 0, 340, 0, 30, 20, 0, 0, 0, -1);
  // The loop hands out seed + 1, seed + 2 and so on, through 71 members. With seed 300, reqLev
  // becomes 301 and starforce 371. A new int member should be added to the list, or a mix-up
  // involving it would go unnoticed.
  int n = seed;
  for (int* f : {&item.reqLev,           &item.basicSTR,          &item.additionalSTR,    &item.amazingSTR,
                 &item.basicDEX,         &item.additionalDEX,     &item.amazingDEX,       &item.basicINT,
                 &item.additionalINT,    &item.amazingINT,        &item.basicLUK,         &item.additionalLUK,
                 &item.amazingLUK,       &item.basicMaxHP,        &item.additionalMaxHP,  &item.spellMaxHP,
                 &item.amazingMaxHP,     &item.basicMaxMP,        &item.additionalMaxMP,  &item.spellMaxMP,
                 &item.starforceMaxMP,   &item.basicMaxHP_Per,    &item.basicMaxMP_Per,   &item.basicATK,
                 &item.additionalATK,    &item.spellATK,          &item.amazingATK,       &item.basicMAG,
                 &item.additionalMAG,    &item.spellMAG,          &item.amazingMAG,       &item.basicBossATK,
                 &item.additionalBossATK, &item.spellBossATK,     &item.starforceBossATK, &item.basicIgnoreDF,
                 &item.additionalIgnoreDF, &item.spellIgnoreDF,   &item.starforceIgnoreDF, &item.basicAllStats,
                 &item.additionalAllStats, &item.spellAllStats,   &item.starforceAllStats, &item.basicDamage,
                 &item.additionalDamage, &item.spellDamage,       &item.starforceDamage,  &item.maxDF,
                 &item.arc,              &item.basicCriPro,       &item.basicCriDamage,   &item.spellSTR,
                 &item.spellDEX,         &item.spellINT,          &item.spellLUK,         &item._starforceSTR,
                 &item._starforceDEX,    &item._starforceINT,     &item._starforceLUK,    &item._starforceMaxHP,
                 &item._starforceATK,    &item._starforceMAG,     &item.growthSTR,        &item.growthDEX,
                 &item.growthINT,        &item.growthLUK,         &item.remainingUpgrade, &item.totalUpgrade,
                 &item.remainingScissors, &item.totalScissors,    &item.starforce})
    *f = ++n;
  // Must follow the loop, which has just given these two members ordinary numbers. They now sit on
  // the lowest and highest values the reader accepts, so the round trip covers both ends of the
  // range.
  item.basicSTR = -kStatBound;
  item.basicDEX = kStatBound;
  item.reqClassGroup = CharacterClassGroup::Warrior;
  item.reqClass = CharacterClass::Zero;
  item.upPotentialGrade = OptionGrade::Legendary;
  item.downPotentialGrade = OptionGrade::Epic;
  item.upPotentialPossible = false;
  // The three lines differ in kind and value, so a swapped or repeated line changes the written
  // text.
  item.upPotential = {Potential(PotentialOption::ATK, 12, PP::Percent), Potential(PotentialOption::BossATK, 40, PP::Percent),
                      Potential(PotentialOption::IgnoreDF, 30, PP::Percent)};
  item.downPotential = {Potential(PotentialOption::ATK, 11, PP::Plus), Potential(PotentialOption::ETC, 0, PP::Percent),
                        Potential(PotentialOption::CooldownReduction, 2, PP::Plus)};
  // Different numbers in each place and in each array show both a wrong order within an array and
  // a mix-up between the two.
  item.upPotentialN = {3, 1, 4};
  item.downPotentialN = {1, 5, 9};
  item.soul = "위대한 카링의 소울";
  item.soulOption = Potential(PotentialOption::ATK, 3, PP::Percent);
  item.exceptionalOption = {Potential(PotentialOption::STR, 15, PP::Plus), Potential(PotentialOption::ATK, 10, PP::Plus)};
  item.setName = SetName::Eternel_Warrior;
  item.isYggdrasil = item.isAmazing = item.isNormalAdditional = item.isSuperior = item.isLucky = item.isGenesis = true;
  // The opposite of its default: a flag the reader skipped would come back true and alter the text
  // written next.
  item.isStarForce = false;
  item.weaponType = WeaponType::Longsword;
  return item;
}

ItemSettingData FullSetting() {
  ItemSettingData data("풀셋팅", CharacterClassGroup::Warrior, CharacterClass::Zero);
  // Seeds 100 apart keep the slots' counted values from overlapping, since one item uses only 71
  // of them: slot 0 gets 1 to 71, slot 1 gets 101 to 171. An item read into the wrong slot
  // therefore shows.
  for (std::size_t i = 0; i < data.items.size(); ++i) data.items[i] = FilledItem(static_cast<int>(i) * 100);
  // Two elements, one crowded and one nearly plain, so values carried over from the first item
  // into the second would show.
  data.Inventory = {FilledItem(7), Item(ItemType::Ring, "이터널 플레임 링")};
  data.plusStat.isReboot = true;
  data.plusStat.Level = 275;
  // Gives -7, -4, -1, 2, 5 and so on: each stat has its own value, and both signs occur.
  for (std::size_t i = 0; i < data.plusStat.stats.size(); ++i) data.plusStat.stats[i] = static_cast<int>(i) * 3 - 7;
  data.plusStat.criDamage = 12.5f;
  CompleteForSave(data);
  return data;
}

// The comparison is byte for byte, so indentation, member order and number format all count. A
// deliberate change of the format needs a new reference file.
TEST(SettingFile, NewSettingMatchesTheReferenceFile) {
  const std::string golden = std::string(TEMSET_SOURCE_DIR) + "/tests/golden/new_setting.json";
  // Plain testing:: here is the project's own helper namespace; GoogleTest's is written
  // ::testing:: throughout.
  const std::string expected = testing::ReadFile(golden);
  const std::string actual = WriteSettingJson(NewSetting());
  if (actual != expected) {
    const std::string saved = ::testing::TempDir() + "new_setting.actual.json";
    testing::WriteFile(saved, actual);
    // Finds the first differing byte. If one text is merely the beginning of the other, this stops
    // at the shorter one's length, which still gives a usable position.
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    const auto line = std::count(actual.begin(), actual.begin() + static_cast<long>(at), '\n') + 1;
    ADD_FAILURE() << "written file differs from " << golden << " at line " << line << "; actual saved as " << saved
                  << "\n  diff -u " << golden << " " << saved;
  }
}

TEST(SettingFile, NewSettingReadsBackWithItsDefaults) {
  const auto read = ReadSettingJson(WriteSettingJson(NewSetting()));
  ASSERT_TRUE(read.data) << read.error;
  const ItemSettingData& d = *read.data;
  EXPECT_EQ(d.settingName, "abc");
  EXPECT_EQ(d.charaacterClass, CharacterClass::Eunwol);
  EXPECT_EQ(d.plusStat.Level, 260);
  for (const Item& item : d.items) {
    EXPECT_EQ(item.type, ItemType::NULL_);
    // The lines are optional values, and an empty optional never equals a Potential, so this also
    // demands that each line is present after reading.
    for (const auto& line : item.upPotential) EXPECT_EQ(line, Potential());
    for (const auto& line : item.downPotential) EXPECT_EQ(line, Potential());
  }
}

TEST(SettingFile, EveryMemberSurvivesTheRoundTrip) {
  const ItemSettingData full = FullSetting();
  const std::string text = WriteSettingJson(full);
  const auto read = ReadSettingJson(text);
  ASSERT_TRUE(read.data) << read.error;
  // Writing what was read gives the same bytes: no member is lost, moved or changed.
  EXPECT_EQ(WriteSettingJson(*read.data), text);
  // Compares with the original record rather than with text: if writer and reader shared a
  // mistake, the two texts above could still be equal. Slot 3 was filled from seed 300, but its
  // basicSTR was then set to the lower bound.
  EXPECT_EQ(read.data->items[3].basicSTR, -kStatBound);
  EXPECT_EQ(read.data->items[3].name, full.items[3].name);
  EXPECT_EQ(read.data->Inventory.size(), 2u);
  EXPECT_FLOAT_EQ(read.data->plusStat.criDamage, 12.5f);
}

TEST(SettingFile, CompletedUpgradesAreNeitherWrittenNorRead) {
  ItemSettingData data = NewSetting();
  data.items[7] = Item(ItemType::Weapon, "제네시스 투핸드소드");
  // A non-zero count, so that the 0 expected after reading can only mean the value was not carried
  // through the file.
  data.items[7].SetCompletedUpgrade(8);
  const std::string text = WriteSettingJson(data);
  EXPECT_EQ(text.find("completedUpgrade"), std::string::npos);
  // Leaving the member out is not enough; no JSON null may stand in for this or another value.
  EXPECT_EQ(text.find("null"), std::string::npos);
  const auto read = ReadSettingJson(text);
  ASSERT_TRUE(read.data);
  EXPECT_EQ(read.data->items[7].GetCompletedUpgrade(), 0);
}

// Each search starts where the previous member was found, so a member that occurs only earlier in
// the text fails the test. The quotes are part of the searched text, which keeps "type" from
// matching inside "weaponType".
TEST(SettingFile, MembersFollowTheRecordOrder) {
  const std::string text = WriteSettingJson(NewSetting());
  std::size_t last = 0;
  for (const char* member : {"\"settingName\"", "\"charaacterClassGroup\"", "\"charaacterClass\"", "\"items\"",
                             "\"type\"", "\"name\"", "\"reqLev\"", "\"amazingSTR\"", "\"spellSTR\"", "\"_starforceMAG\"",
                             "\"totalUpgrade\"", "\"remainingScissors\"", "\"upPotential\"", "\"potentialOption\"",
                             "\"potentialValue\"", "\"percentOrPlus\"", "\"soulOption\"", "\"exceptionalOption\"",
                             "\"weaponType\""}) {
    const auto at = text.find(member, last);
    ASSERT_NE(at, std::string::npos) << member;
    last = at;
  }
  // Searching from the end takes the last occurrence of each name, past everything written for the
  // item slots.
  EXPECT_LT(text.rfind("\"Inventory\""), text.rfind("\"plusStat\""));
  EXPECT_LT(text.rfind("\"stats\""), text.rfind("\"criDamage\""));
}

TEST(SettingFile, MissingMembersKeepTheirDefaults) {
  // Leaving items out is allowed, but giving an array of the wrong length is not: a present array
  // is never padded with defaults.
  const auto read = ReadSettingJson(R"({"settingName": "abc", "items": [], "plusStat": {"Level": 200}})");
  // An items array must hold all 25 slots.
  EXPECT_FALSE(read.data);

  // Here items is absent altogether and "extra" is a member the record does not know; the reader
  // skips it, nested values included.
  const auto sparse = ReadSettingJson(R"({"settingName": "abc", "plusStat": {"Level": 200}, "extra": [1, {"a": 2}]})");
  ASSERT_TRUE(sparse.data) << sparse.error;
  EXPECT_EQ(sparse.data->plusStat.Level, 200);
  EXPECT_FALSE(sparse.data->plusStat.isReboot);
  EXPECT_EQ(sparse.data->items[0].type, ItemType::NULL_);
  EXPECT_TRUE(sparse.data->items[0].isStarForce);
  // Even with no items in the file, the option lines hold values after reading, so callers can
  // dereference them.
  EXPECT_TRUE(sparse.data->items[0].upPotential[2].has_value());
  EXPECT_TRUE(sparse.data->Inventory.empty());
}

TEST(SettingFile, AnItemTypeByteOfAllOnesIsTheEmptySlot) {
  std::string text = WriteSettingJson(NewSetting());
  // The first match belongs to slot 0, the item checked below.
  const auto at = text.find("\"type\": -1");
  // 10 is the length of the text being replaced. In one byte, -1 and 255 are the same eight bits,
  // so both spellings must give the empty slot.
  text.replace(at, 10, "\"type\": 255");
  const auto read = ReadSettingJson(text);
  ASSERT_TRUE(read.data) << read.error;
  EXPECT_EQ(read.data->items[0].type, ItemType::NULL_);
}

// Reads a text by both readers: as written (our layout) and with a trailing space (the general reader);
// the two must agree on the outcome and the reason.
SettingReadResult ReadBoth(const std::string& text) {
  SettingReadResult ours = ReadSettingJson(text);
  const SettingReadResult general = ReadSettingJson(text + " ");
  EXPECT_EQ(ours.data.has_value(), general.data.has_value());
  EXPECT_EQ(ours.error, general.error);
  // Both results must hold a record before either is dereferenced; when only one does, the check
  // above has already failed.
  if (ours.data && general.data) {
    EXPECT_EQ(WriteSettingJson(*ours.data), WriteSettingJson(*general.data));
  }
  return ours;
}

// Every float the field can hold is written so that it reads back as itself, sign of zero included:
// write(read(write(x))) = write(x).
TEST(SettingFile, CriticalDamageReadsBackAsWritten) {
  // The largest floats must not overflow on the way back, the smallest denormal must not become
  // zero, and 0.1f has no exact binary form, so enough digits have to be written to recover it.
  for (const float value : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), 0.1f, 0.0f, -0.0f, 0.0001f, 100000.0f, 1e38f}) {
    ItemSettingData data = NewSetting();
    data.plusStat.criDamage = value;
    const std::string text = WriteSettingJson(data);
    const auto read = ReadBoth(text);
    ASSERT_TRUE(read.data) << value << ": " << read.error;
    EXPECT_EQ(read.data->plusStat.criDamage, value);
    // Needed beside the equality check because 0.0f == -0.0f is true; only the sign bit tells them
    // apart.
    EXPECT_EQ(std::signbit(read.data->plusStat.criDamage), std::signbit(value)) << value;
    EXPECT_EQ(WriteSettingJson(*read.data), text) << value;
  }
}

// Every int an item stores, its option lines' included, lies within the stat bound.
TEST(SettingFile, ItemValuesBeyondTheStatBoundAreRefused) {
  struct Field {
    const char* member;
    // Returns a reference, so one accessor both plants the value before writing and fetches it
    // after reading.
    int& (*in)(ItemSettingData&);
  };
  // The places are spread on purpose: first and last slot, first and last element of the small
  // arrays, and option lines in a slot, a soul and an inventory item. Accessors that index
  // Inventory or exceptionalOption rely on the loop below having put one element there.
  const Field fields[] = {
      {"reqLev", [](ItemSettingData& d) -> int& { return d.items[0].reqLev; }},
      {"basicSTR", [](ItemSettingData& d) -> int& { return d.items[24].basicSTR; }},
      {"_starforceMAG", [](ItemSettingData& d) -> int& { return d.items[3]._starforceMAG; }},
      {"remainingScissors", [](ItemSettingData& d) -> int& { return d.items[5].remainingScissors; }},
      {"starforce", [](ItemSettingData& d) -> int& { return d.items[7].starforce; }},
      {"upPotentialN", [](ItemSettingData& d) -> int& { return d.items[2].upPotentialN[2]; }},
      {"downPotentialN", [](ItemSettingData& d) -> int& { return d.items[2].downPotentialN[0]; }},
      {"potentialValue", [](ItemSettingData& d) -> int& { return d.items[1].upPotential[1]->potentialValue; }},
      {"potentialValue", [](ItemSettingData& d) -> int& { return d.items[1].soulOption->potentialValue; }},
      {"basicATK", [](ItemSettingData& d) -> int& { return d.Inventory[0].basicATK; }},
      {"potentialValue", [](ItemSettingData& d) -> int& { return d.Inventory[0].exceptionalOption[0].potentialValue; }},
  };
  for (const Field& f : fields) {
    // The bound itself is accepted with either sign, and one step beyond is refused.
    for (const int value : {kStatBound, -kStatBound, kStatBound + 1, -kStatBound - 1}) {
      SCOPED_TRACE(::testing::Message() << f.member << " = " << value);
      // A fresh record for each value leaves the planted number as the only one that can be out of
      // range, so the reported member name must be its own.
      ItemSettingData data = NewSetting();
      data.Inventory = {Item(ItemType::Ring, "반지")};
      data.Inventory[0].exceptionalOption = {Potential(PotentialOption::STR, 15, PP::Plus)};
      CompleteForSave(data);
      // Comes after CompleteForSave because some accessors dereference optional lines, which must
      // hold a value by then.
      f.in(data) = value;
      auto read = ReadBoth(WriteSettingJson(data));
      if (value == kStatBound || value == -kStatBound) {
        ASSERT_TRUE(read.data) << read.error;
        EXPECT_EQ(f.in(*read.data), value);
      } else {
        EXPECT_FALSE(read.data);
        // The reason names the member alone, without slot or index: a bad value in slot 24 gives
        // "basicSTR: out of range".
        EXPECT_EQ(read.error, std::string(f.member) + ": out of range");
      }
    }
  }
}

// The character's level and extra stats are typed by the user: any int reads, the bound is not theirs.
TEST(SettingFile, LevelAndExtraStatsTakeAnyInt) {
  for (const int value : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    ItemSettingData data = NewSetting();
    data.plusStat.Level = value;
    data.plusStat.stats[11] = value;
    const auto read = ReadBoth(WriteSettingJson(data));
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_EQ(read.data->plusStat.Level, value);
    EXPECT_EQ(read.data->plusStat.stats[11], value);
  }
}

// Any catalogue item can be saved in a setting and read back: the catalogue keeps to the bound too.
TEST(SettingFile, EveryCatalogueItemReadsBack) {
  const ItemDictionary catalogue;
  ItemSettingData data = NewSetting();
  // Copies the items of each list into one inventory. The total must stay within the reader's
  // limit on inventory elements, or the text is refused for its count.
  for (const auto* list : catalogue.itemListList) data.Inventory.insert(data.Inventory.end(), list->begin(), list->end());
  // Guards against an empty or partly loaded catalogue, with which the round trip would pass
  // without proving much.
  ASSERT_GT(data.Inventory.size(), 600u);
  CompleteForSave(data);
  const std::string text = WriteSettingJson(data);
  const auto read = ReadBoth(text);
  ASSERT_TRUE(read.data) << read.error;
  EXPECT_EQ(WriteSettingJson(*read.data), text);
}

// Grades, set names, class groups, classes and line kinds outside their tables are shown as "NULL" (a
// line as "-잡옵-"), so a file may hold any value of their width: both readers take it, and it is written
// back as it was read.
TEST(SettingFile, ValuesOutsideTheTablesReadAndShowAsNull) {
  ItemSettingData data = NewSetting();
  data.charaacterClassGroup = static_cast<CharacterClassGroup>(200);
  data.charaacterClass = static_cast<CharacterClass>(5009);
  // A reference into the record, so the edits below change slot 3 directly.
  Item& item = data.items[3];
  item = Item(ItemType::Weapon, "제네시스 투핸드소드");
  item.reqClassGroup = CharacterClassGroup::Fail;
  item.reqClass = static_cast<CharacterClass>(-1);
  item.upPotentialGrade = static_cast<OptionGrade>(9);
  item.downPotentialGrade = static_cast<OptionGrade>(255);
  item.setName = static_cast<SetName>(30);
  item.upPotential = {Potential(static_cast<PotentialOption>(23), 7, PP::Plus),
                      Potential(static_cast<PotentialOption>(255), -3, PP::Percent), Potential()};
  item.soulOption = Potential(static_cast<PotentialOption>(99), 1, PP::Plus);
  // Copies the item as it is now. The next line changes the copy's set name only, so slot 3 keeps
  // 30 while the inventory item holds the smallest int.
  data.Inventory = {item};
  data.Inventory[0].setName = static_cast<SetName>(std::numeric_limits<int>::min());
  CompleteForSave(data);

  const std::string text = WriteSettingJson(data);
  const auto read = ReadBoth(text);
  ASSERT_TRUE(read.data) << read.error;
  EXPECT_EQ(WriteSettingJson(*read.data), text);
  const Item& back = read.data->items[3];
  // Must come back as 255, not -1: a grade is read as an unsigned byte, unlike an item type, where
  // 255 means the empty slot.
  EXPECT_EQ(static_cast<int>(back.downPotentialGrade), 255);
  EXPECT_EQ(static_cast<int>(read.data->Inventory[0].setName), std::numeric_limits<int>::min());
  for (const std::string_view shown :
       {MyExtension::ToFriendlyString(read.data->charaacterClassGroup), MyExtension::ToFriendlyString(read.data->charaacterClass),
        MyExtension::ToFriendlyString(back.reqClassGroup), MyExtension::ToFriendlyString(back.reqClass),
        MyExtension::ToFriendlyString(back.upPotentialGrade), MyExtension::ToFriendlyString(back.downPotentialGrade),
        MyExtension::ToFriendlyString(back.setName)})
    EXPECT_EQ(shown, "NULL");
  EXPECT_EQ(back.upPotential[0]->ToString(), "-잡옵-");
  EXPECT_EQ(back.upPotential[1]->ToString(), "-잡옵-");
  EXPECT_EQ(back.soulOption->ToString(), "-잡옵-");
}

// A byte-order mark, as some editors write before UTF-8, is no part of the document, in either layout.
TEST(SettingFile, AByteOrderMarkIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  // The first text has the writer's layout after the mark; the added space sends the second to the
  // general reader. Both must write back without the mark.
  for (const std::string& text : {bom + kGoodText(), bom + kGoodText() + " "}) {
    const auto read = ReadSettingJson(text);
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_EQ(WriteSettingJson(*read.data), kGoodText());
  }
  EXPECT_FALSE(ReadSettingJson(bom + bom + kGoodText()).data);  // one mark, not any number of them
}

// "what" also becomes the test's name, so it must be unique and made of letters, digits and
// underscores.
struct BadText {
  const char* what;
  std::string text;
};

// Changes the first occurrence only. "from" must be in the text: otherwise find returns npos and
// replace throws std::out_of_range, so an edit that no longer matches cannot quietly leave a good
// text in the list.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

class UnreadableSetting : public ::testing::TestWithParam<BadText> {};

TEST_P(UnreadableSetting, IsRefusedWithAReason) {
  const auto read = ReadSettingJson(GetParam().text);
  EXPECT_FALSE(read.data);
  EXPECT_FALSE(read.error.empty());
}

const std::string kGood = WriteSettingJson(NewSetting());

// Several numbers sit just past a limit: 256 for a byte, 2147483648 for an int. 4294967296 is 2 to
// the 32nd and would become 0 if merely cut to 32 bits. 1e300 fits a double but not a float, so it
// must be refused after parsing. The "four_lines" edit puts a fourth number into an array of
// three. "no_name", "empty_object" and "another_programs_config" are valid JSON without
// settingName, the one member shown here that has no default to fall back on.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableSetting,
    ::testing::Values(BadText{"empty", ""}, BadText{"truncated", kGood.substr(0, kGood.size() / 2)},
                      BadText{"truncated_at_end", kGood.substr(0, kGood.size() - 3)},
                      BadText{"nul_bytes", std::string(4096, '\0')}, BadText{"not_json", "이것은 JSON이 아닙니다"},
                      BadText{"array", "[1, 2, 3]"}, BadText{"number", "42"},
                      BadText{"two_documents", kGood + kGood},
                      BadText{"name_is_number", Replace(kGood, "\"settingName\": \"abc\"", "\"settingName\": 7")},
                      BadText{"level_is_text", Replace(kGood, "\"Level\": 260", "\"Level\": \"260\"")},
                      BadText{"items_is_object", Replace(kGood, "\"items\": [", "\"items\": {\"a\": [")},
                      BadText{"level_beyond_int", Replace(kGood, "\"Level\": 260", "\"Level\": 4294967296")},
                      BadText{"level_fraction", Replace(kGood, "\"Level\": 260", "\"Level\": 2.5")},
                      BadText{"type_not_a_kind", Replace(kGood, "\"type\": -1", "\"type\": 26")},
                      BadText{"weapon_not_a_kind", Replace(kGood, "\"weaponType\": 0", "\"weaponType\": 35")},
                      BadText{"neither_percent_nor_plus", Replace(kGood, "\"percentOrPlus\": 0", "\"percentOrPlus\": 2")},
                      BadText{"grade_beyond_byte", Replace(kGood, "\"upPotentialGrade\": 0", "\"upPotentialGrade\": 256")},
                      BadText{"class_beyond_int", Replace(kGood, "\"charaacterClass\": 5006", "\"charaacterClass\": 2147483648")},
                      BadText{"no_name", Replace(kGood, "\"settingName\": \"abc\",\n    ", "")},
                      BadText{"empty_object", "{}"},
                      BadText{"another_programs_config", "{\"theme\": \"dark\", \"fontSize\": 14}"},
                      BadText{"option_beyond_byte", Replace(kGood, "\"potentialOption\": 0", "\"potentialOption\": 256")},
                      BadText{"flag_is_number", Replace(kGood, "\"isLucky\": false", "\"isLucky\": 0")},
                      BadText{"four_lines", Replace(kGood, "\"upPotentialN\": [\n                0,",
                                                    "\"upPotentialN\": [\n                0, 0,")},
                      BadText{"cri_damage_beyond_float", Replace(kGood, "\"criDamage\": 0", "\"criDamage\": 1e300")},
                      BadText{"bad_utf8", Replace(kGood, "\"abc\"", "\"a\xff\xfe\"")}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace temset

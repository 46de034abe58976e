/*
 * Runs the soul, exceptional and growth verbs of edit and show on one prepared hero whose power is
 * 6343. In the table of edits each case saves its own copy, tries the edit with --dry-run, repeats
 * it for real and reads the file back through Stored. Refused edits must leave the file as it was.
 * The show tests compare the printed panels, including the power each would lead to, with the same
 * hand-worked figures.
 */
#include <gtest/gtest.h>
#include <simdjson.h>

#include <functional>
#include <sstream>

#include "cli/run_cli.h"
#include "enhancement/exceptional_manager.h"
#include "enhancement/growth_manager.h"
#include "enhancement/soul_manager.h"
#include "platform/files.h"
#include "storage/setting_json.h"
#include "support/temp_folder.h"

// temset-cli's soul, exceptional and growth verbs.
namespace temset {
namespace {

// Indices into items, and also the numbers written after "slot" in the command texts below; the
// two have to change together.
constexpr std::size_t kWeapon = 7, kBelt = 8, kPendant = 5;

// A level-200 hero: a level-150 dagger of attack 100 in slot 7, 몽환의 벨트 (STR, DEX, INT, LUK 50, max HP
// and MP 150, attack and magic 6) in slot 8, 피어리스 펜던트 (the four stats 5, attack and magic 2; it
// grows) in slot 5; a growing shield and a growing prelude in the inventory. Saved as the app saves.
// Its combat power by hand: STR 4 + 200 x 5 + 14 + 50 + 5 = 1073, DEX 4 + 55 = 59, a dagger counts its
// attack as it is: A = 100 + 6 + 2 = 108; S = (4 x 1073 + 59) / 100 = 43.51; trunc(1.35 x 43.51 x 108)
// = trunc(6343.76) = 6343.
std::string SaveSetting(const testing::TempFolder& temp) {
  ItemSettingData d("장비", CharacterClassGroup::Warrior, CharacterClass::Hero);
  d.plusStat.Level = 200;
  Item dagger(ItemType::Weapon, "단검", 150, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, -1);
  dagger.weaponType = WeaponType::Dagger;
  d.items[kWeapon] = dagger;
  Item belt(ItemType::Belt, "몽환의 벨트", 200, 50, 50, 50, 50, 150, 6, 6, 0, 0, 0, 0, 3, 0);
  // The constructor call above holds a single 150, the max HP, so the max MP is set separately.
  belt.basicMaxMP = 150;
  d.items[kBelt] = belt;
  Item pendant(ItemType::Pendant, "피어리스 펜던트", 120, 5, 5, 5, 5, 0, 2, 2, 0, 0, 0, 0, 0, -1);
  // Without this flag the growth panel refuses an item, as it does the dagger in slot 7.
  pendant.isBasicGrowth = true;
  d.items[kPendant] = pendant;
  Item shield(ItemType::Shield, "타임리스 가디언 실드", 140, 5, 5, 0, 0, 240, 2, 0, 0, 0, 0, 0, 0, -1);
  shield.isBasicGrowth = true;
  Item prelude(ItemType::SubWeapon, "타임리스 프렐류드", 140, 0, 0, 5, 5, 0, 2, 4, 0, 0, 0, 0, 0, -1);
  prelude.isBasicGrowth = true;
  // The order matters: the tests take "inventory 0" as the shield, which the growth panel refuses
  // although its flag is set, and "inventory 1" as the prelude, which grows INT and LUK alone.
  d.Inventory = {shield, prelude};
  CompleteForSave(d);
  const std::string path = temp.File("장비.json");
  files::WriteAtomically(path, WriteSettingJson(d));
  return path;
}

using testing::Output;
using testing::RunCli;

ItemSettingData Stored(const std::string& path) {
  SettingReadResult read = ReadSettingJson(testing::ReadFile(path));
  // ASSERT_TRUE cannot be used in a function that returns a value. An unreadable file is reported
  // here, and the empty setting returned below lets the caller go on without dereferencing
  // nothing.
  EXPECT_TRUE(read.data) << read.error;
  return read.data ? std::move(*read.data) : ItemSettingData();
}

// What the belt must hold after "exceptional apply". It is compared as a whole vector, so the
// order of the lines counts as much as their amounts.
std::vector<Potential> Granted20() {
  using O = PotentialOption;
  return {{O::STR, 20, PP::Plus}, {O::DEX, 20, PP::Plus}, {O::INT, 20, PP::Plus},     {O::LUK, 20, PP::Plus},
          {O::ATK, 15, PP::Plus}, {O::MAG, 15, PP::Plus}, {O::MaxHP, 1000, PP::Plus}, {O::MaxMP, 1000, PP::Plus}};
}

// One edit: the words after the file, the output expected from both the dry and the real run, and
// a check of the setting that is stored afterwards.
struct Edit {
  const char* args;
  const char* output;
  std::function<void(const ItemSettingData&)> stored;
};

// From 6343 (see SaveSetting).
// Soul "ALL : +5": STR 1078, DEX 64, S = (4312 + 64) / 100 = 43.76; trunc(1.35 x 43.76 x 108) = trunc(6380.21).
// Soul "STR : +7": STR 1080, S = (4320 + 59) / 100 = 43.79; trunc(1.35 x 43.79 x 108) = trunc(6384.58).
// Soul "마력 : +3%": a hero's figure takes no magic attack.
// The belt's exceptional lines: STR 1093, DEX 79, A 123; S = (4372 + 79) / 100 = 44.51;
// trunc(1.35 x 44.51 x 123) = trunc(7390.89).
// The pendant grown STR 10, DEX 3: STR 1083, DEX 62; S = (4332 + 62) / 100 = 43.94;
// trunc(1.35 x 43.94 x 108) = trunc(6406.45).
const Edit kEdits[] = {
    {"slot 7 soul 13 4", "6343 -> 6380\n",
     [](const ItemSettingData& d) {
       // The chosen option also decides the first word of the soul's name: option 4 gives 화려한,
       // option 0 in the next case gives 기운찬.
       EXPECT_EQ(d.items[kWeapon].soul, "화려한 반 레온의 소울");
       EXPECT_EQ(d.items[kWeapon].soulOption, Potential(PotentialOption::AllStats, 5, PP::Plus));
     }},
    {"slot 7 soul 13 0", "6343 -> 6384\n",
     [](const ItemSettingData& d) { EXPECT_EQ(d.items[kWeapon].soul, "기운찬 반 레온의 소울"); }},
    {"slot 7 soul 13 4 , soul 3 1", "6343 -> 6343\n",
     [](const ItemSettingData& d) {
       // The second soul replaces the first, name and option alike. Had the +5 to all stats
       // stayed, the power would be 6380 instead of 6343.
       EXPECT_EQ(d.items[kWeapon].soul, "위대한 반반의 소울");
       EXPECT_EQ(d.items[kWeapon].soulOption, Potential(PotentialOption::MAG, 3, PP::Percent));
     }},
    {"slot 8 exceptional apply", "6343 -> 7390\n",
     [](const ItemSettingData& d) { EXPECT_EQ(d.items[kBelt].exceptionalOption, Granted20()); }},
    {"slot 8 exceptional apply , exceptional remove", "6343 -> 6343\n",
     [](const ItemSettingData& d) { EXPECT_TRUE(d.items[kBelt].exceptionalOption.empty()); }},
    {"slot 5 growth 10 3 0 0", "6343 -> 6406\n",
     [](const ItemSettingData& d) {
       // The amounts must reach both the growth and the spell members. They are given in the order
       // STR DEX INT LUK, so 10 and 3 land on STR and DEX.
       const Item& p = d.items[kPendant];
       EXPECT_EQ(p.growthSTR, 10);
       EXPECT_EQ(p.growthDEX, 3);
       EXPECT_EQ(p.spellSTR, 10);
       EXPECT_EQ(p.spellDEX, 3);
     }},
    {"inventory 1 growth 0 0 4 5", "6343 -> 6343\n",
     [](const ItemSettingData& d) {
       // A zero is accepted for STR and DEX although the prelude does not grow them; an amount of
       // 1 there is refused further down. The power stays put because the inventory does not
       // count.
       EXPECT_EQ(d.Inventory.at(1).growthINT, 4);
       EXPECT_EQ(d.Inventory.at(1).spellLUK, 5);
     }},
};

TEST(ItemPanelEdits, PrintThePowerBeforeAndAfterAndSave) {
  for (const Edit& e : kEdits) {
    SCOPED_TRACE(e.args);
    testing::TempFolder temp;
    const std::string file = SaveSetting(temp);
    const std::string before = testing::ReadFile(file);
    // The dry run comes first so that the real run starts from the same file; both then have to
    // print the same figures.
    const Output dry = RunCli("edit", file, std::string(e.args) + " --dry-run");
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(dry.out, e.output);
    EXPECT_EQ(testing::ReadFile(file), before) << "--dry-run writes nothing";
    const Output o = RunCli("edit", file, e.args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, e.output);
    // Reads the file again instead of trusting the output, which the dry run prints just the same.
    e.stored(Stored(file));
  }
}

TEST(ItemPanelEdits, JsonListsThePanelsMessages) {
  testing::TempFolder temp;
  const std::string file = SaveSetting(temp);
  const Output o = RunCli("edit", file, "slot 8 exceptional apply , exceptional remove --json --dry-run");
  ASSERT_EQ(o.status, 0) << o.err;
  simdjson::dom::parser parser;
  simdjson::dom::element doc;
  ASSERT_FALSE(parser.parse(o.out).get(doc)) << o.out;
  std::vector<std::string_view> messages;
  for (auto m : doc["messages"].get_array()) messages.push_back(std::string_view(m));
  // One message for each action, in the order they were given. The first stays in the list
  // although the second action undoes its effect.
  EXPECT_EQ(messages, (std::vector<std::string_view>{kExceptionalAppliedMessage, kExceptionalResetMessage}));
}

TEST(ItemPanelEdits, ARefusalExitsOneWithTheReasonAndWritesNothing) {
  // The reasons are strings, not pointers, because several are joined from a panel's own text; a
  // reworded panel therefore needs no change here.
  const struct {
    const char* args;
    std::string err;
  } cases[] = {
      {"slot 8 soul 3 1", "soul 3 1: refused: " + std::string(kSoulImpossibleText)},
      {"slot 7 soul 15 0", "soul 15 0: refused: soul: no option 15 for this item (options 0-14)"},
      {"slot 7 soul 13 7", "soul 13 7: refused: option: no option 7 for this item (options 0-6)"},
      {"slot 7 exceptional apply", "exceptional apply: refused: " + ExceptionalImpossibleText()},
      {"slot 8 exceptional apply , exceptional apply",
       "exceptional apply: refused: " + std::string(kExceptionalDoneText)},
      {"slot 8 exceptional remove", "exceptional remove: refused: the item holds no exceptional lines to remove"},
      {"slot 7 growth 0 0 0 0", "growth 0 0 0 0: refused: " + std::string(kGrowthNotGrowingText)},
      {"inventory 0 growth 0 0 0 0", "growth 0 0 0 0: refused: " + std::string(kGrowthNotHereText)},
      {"slot 5 growth 21 0 0 0", "growth 21 0 0 0: refused: STR: no option 21 for this item (options 0-20)"},
      {"inventory 1 growth 1 0 0 0", "growth 1 0 0 0: refused: STR: this item does not grow STR"},
      {"inventory 1 growth 0 0 6 0", "growth 0 0 6 0: refused: INT: no option 6 for this item (options 0-5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    testing::TempFolder temp;
    const std::string file = SaveSetting(temp);
    const std::string before = testing::ReadFile(file);
    // The case that applies the exceptional lines twice has one action that goes through before
    // the refusal. Nothing of it may be saved: a run is kept whole or not at all.
    const Output o = RunCli("edit", file, c.args);
    EXPECT_EQ(o.status, 1);
    // Compared whole, so the message must start with the program's name and repeat the refused
    // action as typed before the reason.
    EXPECT_EQ(o.err, "temset-cli: " + c.err + "\n");
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(testing::ReadFile(file), before);
  }
}

TEST(ItemPanelCommands, ArgumentsNotUnderstoodExitTwo) {
  testing::TempFolder temp;
  const std::string file = SaveSetting(temp);
  // These fail before any panel is asked. An amount of -4 is no amount and exits with 2, whereas
  // 21 in the test above is a proper amount that the item refuses, with status 1.
  const struct {
    const char* command;
    const char* args;
    const char* err;
  } cases[] = {
      {"edit", "slot 7 soul 3", "soul: needs the soul option S and its option O"},
      {"edit", "slot 7 soul 3 x", "soul: needs the soul option S and its option O"},
      {"show", "slot 7 soul", "soul: needs the soul option S"},
      {"edit", "slot 5 growth 1 2 3", "growth: needs the four amounts STR DEX INT LUK"},
      {"edit", "slot 5 growth 1 2 3 -4", "growth: '-4' is not an amount"},
      {"edit", "slot 8 exceptional", "unknown action 'exceptional'"},
      {"show", "slot 8 exceptional now", "exceptional: takes no arguments"},
  };
  for (const auto& c : cases) {
    const Output o = RunCli(c.command, file, c.args);
    EXPECT_EQ(o.status, 2) << c.args;
    // Searched rather than compared whole, so the message may have other text around it.
    EXPECT_NE(o.err.find(c.err), std::string::npos) << c.args << ": " << o.err;
  }
}

// The chooser's text for an amount from 0 to maximum, with the * on +0: Steps(2) is "*+0 | +1 |
// +2". It fits only an item that has not grown yet.
std::string Steps(int maximum) {
  std::string text = "*+0";
  for (int k = 1; k <= maximum; ++k) text += " | +" + std::to_string(k);
  return text;
}

TEST(ItemPanelShows, PrintThePanelsAsTheAppDrawsThem) {
  testing::TempFolder temp;
  const std::string file = SaveSetting(temp);
  // Given only the soul, the panel stands at that soul's first option. Souls count from 0, so 13
  // is the fourteenth name. The label previews the power as if the soul were applied: 6384 - 6343
  // = 41.
  Output o = RunCli("show", file, "slot 7 soul 13");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(
      o.out,
      "dropdown soul: 위대한 시그너스의 소울 | 위대한 매그너스의 소울 | 위대한 피에르의 소울 | 위대한 반반의 소울 | "
      "위대한 블러디퀸의 소울 | 위대한 벨룸의 소울 | 위대한 스우의 소울 | 위대한 데미안의 소울 | "
      "위대한 가디언 엔젤 슬라임의 소울 | 위대한 루시드의 소울 | 위대한 윌의 소울 | 위대한 더스크의 소울 | "
      "위대한 진 힐라의 소울 | *반 레온의 소울 | 자쿰의 소울\n"
      "dropdown option: *STR : +7 | DEX : +7 | INT : +7 | LUK : +7 | ALL : +5 | HP : +300 | MP : +300\n"
      // STR 1080: S = (4320 + 59) / 100 = 43.79; trunc(1.35 x 43.79 x 108) = trunc(6384.58) = 6384.
      "label: 전투력 +41 (6343 -> 6384)\n");

  o = RunCli("show", file, "slot 8 soul 0");
  EXPECT_EQ(o.status, 1);
  // For show the reason is part of the panel and goes to the normal output, even with status 1; a
  // refused edit leaves that output empty.
  EXPECT_EQ(o.out, "label: " + std::string(kSoulImpossibleText) + "\n");

  // The belt holds no exceptional lines yet, so the panel lists what applying would add, and the
  // gain is 7390 - 6343 = 1047.
  o = RunCli("show", file, "slot 8 exceptional");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out,
            "label: 악몽의 조각\nlabel: STR : +20\nlabel: DEX : +20\nlabel: INT : +20\nlabel: LUK : +20\n"
            "label: 공격력 : +15\nlabel: 마력 : +15\nlabel: 최대 HP : +1000\nlabel: 최대 MP : +1000\n"
            // STR 1093, DEX 79, A 123: S = (4372 + 79) / 100 = 44.51; trunc(1.35 x 44.51 x 123) = trunc(7390.89).
            "label: 전투력 +1047 (6343 -> 7390)\n");
  o = RunCli("show", file, "slot 7 exceptional");
  EXPECT_EQ(o.out, "label: " + ExceptionalImpossibleText() + "\n");

  o = RunCli("show", file, "slot 5 growth");
  EXPECT_EQ(o.status, 0) << o.err;
  // The choosers stand at the pendant's own growth, and an inventory item counts for nothing: no change.
  EXPECT_EQ(o.out, "dropdown STR: " + Steps(20) + "\ndropdown DEX: " + Steps(20) + "\ndropdown INT: " + Steps(20) +
                       "\ndropdown LUK: " + Steps(20) + "\nlabel: 전투력 0 (6343 -> 6343)\n");
  // Only the stats the item can grow get a chooser: two for the prelude, up to 5, against four for
  // the pendant, up to 20.
  o = RunCli("show", file, "inventory 1 growth");
  EXPECT_EQ(o.out, "dropdown INT: " + Steps(5) + "\ndropdown LUK: " + Steps(5) + "\nlabel: 전투력 0 (6343 -> 6343)\n");
  o = RunCli("show", file, "inventory 0 growth");
  EXPECT_EQ(o.out, "label: " + std::string(kGrowthNotHereText) + "\n");
  o = RunCli("show", file, "slot 7 growth");
  EXPECT_EQ(o.out, "label: " + std::string(kGrowthNotGrowingText) + "\n");
}

TEST(ItemPanelCommands, HelpNamesTheSoulsThePartsAndTheGrowthItems) {
  // --help stands where the file would, and the empty last argument adds no words.
  const Output edit = RunCli("edit", "--help", "");
  EXPECT_EQ(edit.status, 0);
  // The two leading spaces tie a verb to its own indented line in the help, so a mention elsewhere
  // in a sentence is less likely to pass.
  for (const char* text : {"  soul S O", "  exceptional apply", "  exceptional remove", "  growth STR DEX INT LUK",
                           "13 반 레온의 소울", "O of S 0-12: 0 공격력 : +3%", "O of S 14: 0 STR : +4",
                           "마력이 깃든 안대: 파멸의 징표", "타임리스 리스트: DEX LUK +0 to +5"})
    EXPECT_NE(edit.out.find(text), std::string::npos) << text;
  const Output show = RunCli("show", "--help", "");
  for (const char* text : {"  soul S", "  exceptional", "  growth"})
    EXPECT_NE(show.out.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace temset

/*
 * Runs the star, amazing and bonus verbs of edit and show on the dagger in slot 7, together with
 * the rules for places, comma-separated actions, options and help. Edits are dry run, run for
 * real, read back through Stored and checked once more with the power command. The statuses tell
 * the outcomes apart: 0 for done, 1 for an item or panel that refuses, 2 for arguments or files
 * that cannot be used. Cases that edit start from a freshly saved file, so none builds on another.
 */
#include <gtest/gtest.h>
#include <simdjson.h>

#include <functional>
#include <sstream>

#include "cli/dagger_setting.h"
#include "cli/run_cli.h"
#include "enhancement/additional_manager.h"
#include "enhancement/star_force_manager.h"
#include "panel_verbs.h"

namespace temset {
namespace {

using testing::Output;
using testing::RunCli;

// Splits at white space, so the comma between two actions must have a space on both sides to
// arrive as an argument of its own.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Only the rest is split. The file goes in whole, which keeps a path with spaces in one piece.
std::vector<std::string> Command(const std::string& command, const std::string& file, const std::string& rest) {
  std::vector<std::string> args{command, file};
  for (std::string& w : Words(rest)) args.push_back(std::move(w));
  return args;
}

// Reads back just the dagger's slot. If the file cannot be read, the failure is recorded here and
// an empty item lets the caller's checks run on.
Item Stored(const std::string& path) {
  const SettingReadResult read = ReadSettingJson(testing::ReadFile(path));
  EXPECT_TRUE(read.data) << read.error;
  return read.data ? read.data->items[testing::kDaggerSlot] : Item();
}

// One edit of the dagger: the words after the place, the output of both the dry and the real run,
// and a check of the item that was stored.
struct Edit {
  const char* args;
  const char* output;
  std::function<void(const Item&)> stored;
};

// From 5502 (see SaveDaggerHero). One star of the level-150 band: STR and DEX +2, attack +3 (growth
// 100 / 50 + 1, no table step): S = (4 x 1020 + 6) / 100 = 40.86, trunc(1.35 x 40.86 x 103) = 5681.
// Two: +4 and 3 + (103 / 50 + 1) = 6: S = (4 x 1022 + 8) / 100 = 40.96, trunc(1.35 x 40.96 x 106) = 5861.
// Amazing step 1 with +1: attack 1 + growth 3 = 4, no stats of its own: trunc(1.35 x 40.76 x 104) = 5722.
// Bonus STR grade 3 at level 150: (150 / 20 + 1) x 3 = 24: S = (4 x 1042 + 4) / 100 = 41.72, 5632;
// with the star first: S = (4 x 1044 + 6) / 100 = 41.82, trunc(1.35 x 41.82 x 103) = 5815.
// Bonus attack grade 3 of the weapon: ceil((150 / 40 + 1) x 100 / 100 x 3) = 12: trunc(1.35 x 40.76 x 112) = 6162.
const Edit kEdits[] = {
    {"star up", "5502 -> 5681\n",
     [](const Item& i) {
       // The star's own stats are stored in members of their own, apart from the item's basic
       // ones.
       EXPECT_EQ(i.starforce, 1);
       EXPECT_EQ(i._starforceSTR, 2);
       EXPECT_EQ(i._starforceATK, 3);
     }},
    {"star up , star up", "5502 -> 5861\n", [](const Item& i) { EXPECT_EQ(i.starforce, 2); }},
    {"amazing up atk", "5502 -> 5722\n",
     [](const Item& i) {
       // The flag records which of the two enhancements the item has had. The 4 is the step's
       // growth of 3 and the chosen bonus of 1 together.
       EXPECT_TRUE(i.isAmazing);
       EXPECT_EQ(i.amazingATK, 4);
     }},
    {"bonus 1:0", "5502 -> 5632\n", [](const Item& i) { EXPECT_EQ(i.additionalSTR, 24); }},
    {"star up , bonus 1:0", "5502 -> 5815\n",
     [](const Item& i) {
       // Both actions of a run work on the same item, so the second must leave the star of the
       // first in place.
       EXPECT_EQ(i.starforce, 1);
       // In 1:0 the first number is the kind, STR, and the second counts the grades on offer from
       // 0, which is grade 3 here. The divisions drop the remainder: 150 / 20 + 1 = 8, and 8 x 3 =
       // 24.
       EXPECT_EQ(i.additionalSTR, 24);
     }},
    {"bonus 13:0", "5502 -> 6162\n", [](const Item& i) { EXPECT_EQ(i.additionalATK, 12); }},
    {"amazing up , amazing reset", "5502 -> 5502\n",
     [](const Item& i) {
       // A reset clears the stars and the attack but not the flag. The power is back at 5502, yet
       // the item is not the one the run began with.
       EXPECT_TRUE(i.isAmazing);
       EXPECT_EQ(i.starforce, 0);
       EXPECT_EQ(i.amazingATK, 0);
     }},
};

TEST(EditCommand, PrintsThePowerBeforeAndAfterAndSaves) {
  for (const Edit& e : kEdits) {
    testing::TempFolder temp;
    const std::string file = testing::SaveDaggerHero(temp);
    const std::string before = testing::ReadFile(file);
    // Done before the real run, so that both start from the same file and must print the same
    // power.
    const Output dry = RunCli(Command("edit", file, "slot 7 " + std::string(e.args) + " --dry-run"));
    EXPECT_EQ(dry.status, 0) << e.args << ": " << dry.err;
    EXPECT_EQ(dry.out, e.output) << e.args;
    EXPECT_EQ(testing::ReadFile(file), before) << e.args << ": --dry-run writes nothing";

    const Output o = RunCli(Command("edit", file, "slot 7 " + std::string(e.args)));
    EXPECT_EQ(o.status, 0) << e.args << ": " << o.err;
    EXPECT_EQ(o.out, e.output) << e.args;
    EXPECT_EQ(o.err, "") << e.args;
    SCOPED_TRACE(e.args);
    e.stored(Stored(file));
    // Skips the three characters of "-> " and keeps the rest with its newline: from "5502 ->
    // 5681\n" remains "5681\n", just what power prints.
    EXPECT_EQ(RunCli({"power", file}).out, o.out.substr(o.out.find("-> ") + 3)) << "the file has the new power";
  }
}

TEST(EditCommand, JsonHoldsThePowerTheMessagesAndTheItemAsTheFileHasIt) {
  testing::TempFolder temp;
  const std::string file = testing::SaveDaggerHero(temp);
  // The options may stand before, between or after the actions. The second bonus replaces the
  // first instead of adding to it: STR is 24 at the end, not 48.
  const Output o = RunCli(Command("edit", file, "slot 7 --json bonus 1:0 , bonus 1:0 2:1 --dry-run"));
  ASSERT_EQ(o.status, 0) << o.err;
  simdjson::dom::parser parser;
  simdjson::dom::element doc;
  ASSERT_FALSE(parser.parse(o.out).get(doc)) << o.out;
  std::vector<std::string_view> keys;
  for (auto field : doc.get_object()) keys.push_back(field.key);
  EXPECT_EQ(keys, (std::vector<std::string_view>{"before", "after", "messages", "item"}));
  // Both powers are JSON strings, not numbers, so they are read as text.
  EXPECT_EQ(std::string_view(doc["before"]), "5502");
  // STR 24 and DEX grade 4: (150 / 20 + 1) x 4 = 32; S = (4 x 1042 + 36) / 100 = 42.04; trunc(1.35 x 42.04 x 100).
  EXPECT_EQ(std::string_view(doc["after"]), "5675");
  std::vector<std::string_view> messages;
  for (auto m : doc["messages"].get_array()) messages.push_back(std::string_view(m));
  // Two actions give two messages, even though their text is the same.
  EXPECT_EQ(messages, (std::vector<std::string_view>(2, kAdditionalAppliedMessage)));
  // The item in the file's member form: every stored member, in the file's order.
  simdjson::dom::parser fileParser;
  // A second parser is needed because parsing again with the first would overwrite the document
  // that doc still points into.
  simdjson::dom::element stored;
  ASSERT_FALSE(fileParser.parse(WriteItemJson(Stored(file), false)).get(stored));
  std::vector<std::string_view> members, fileMembers;
  for (auto field : doc["item"].get_object()) members.push_back(field.key);
  for (auto field : stored.get_object()) fileMembers.push_back(field.key);
  // Only the names are compared: after a dry run the stored dagger has no bonus yet, so the values
  // differ and are checked one by one below.
  EXPECT_EQ(members, fileMembers);
  EXPECT_EQ(int64_t(doc["item"]["additionalSTR"]), 24);
  EXPECT_EQ(int64_t(doc["item"]["additionalDEX"]), 32);
  EXPECT_EQ(int64_t(doc["item"]["weaponType"]), static_cast<int64_t>(WeaponType::Dagger));
}

struct Refused {
  const char* args;
  const char* err;
};

TEST(EditCommand, ARefusalExitsOneWithTheReasonAndWritesNothing) {
  // kind0 and kind1 number the bonus lines of one action from 0, so a stat chosen twice is blamed
  // on the second line. The helmet in the inventory is level 160, above the limit of 150 for an
  // amazing step.
  const Refused cases[] = {
      {"slot 7 star down", "temset-cli: star down: refused: 0성 -> 1성\n"},
      // All or nothing: the two actions that went through are not saved either.
      {"slot 7 star up , star down , star down", "temset-cli: star down: refused: 0성 -> 1성\n"},
      {"slot 7 amazing up stat=1",
       "temset-cli: amazing up stat=1: refused: stat: no option 1 for this item (it offers none)\n"},
      {"slot 7 bonus 1:0 1:1", "temset-cli: bonus 1:0 1:1: refused: kind1: the panel sets STR back to 없음\n"},
      {"inventory 0 amazing up", "temset-cli: amazing up: refused: 150레벨 초과하는 아이템은 놀장 불가능\n"},
      {"inventory 0 bonus 16:0",
       "temset-cli: bonus 16:0: refused: kind0: the panel sets 보스 몬스터 공격 시 데미지 % back to 없음\n"},
  };
  for (const Refused& c : cases) {
    testing::TempFolder temp;
    const std::string file = testing::SaveDaggerHero(temp);
    const std::string before = testing::ReadFile(file);
    const Output o = RunCli(Command("edit", file, c.args));
    EXPECT_EQ(o.status, 1) << c.args;
    EXPECT_EQ(o.err, c.err) << c.args;
    EXPECT_EQ(o.out, "") << c.args;
    // Byte for byte the same, even where earlier actions of the run succeeded.
    EXPECT_EQ(testing::ReadFile(file), before) << c.args;
  }
}

TEST(PanelCommands, UsageUnreadableFilesAndBadPlacesExitTwo) {
  testing::TempFolder temp;
  const std::string file = testing::SaveDaggerHero(temp);
  const std::string before = testing::ReadFile(file);
  // Exists but ends inside an array, while missing.json is never written: two ways to be no
  // setting.
  testing::WriteFile(temp.File("broken.json"), "[1, 2");
  // The cases go from the place through the file to the action. An unusable file exits with 2
  // here, unlike in compare and rank, which give 1. The inventory holds one item, so its only
  // place is 0.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"edit"}, "edit needs FILE, PLACE and an ACTION"},
      {Command("edit", file, "slot 7"), "edit needs FILE, PLACE and an ACTION"},
      {Command("edit", file, "slot x star up"), "bad PLACE 'slot x'"},
      {Command("edit", file, "slot -1 star up"), "bad PLACE 'slot -1'"},
      {Command("edit", file, "shelf 1 star up"), "bad PLACE 'shelf 1'"},
      {Command("edit", file, "slot 25 star up"), "slot 25 does not exist (slots are 0-24)"},
      {Command("edit", file, "slot 3 star up"), "slot 3 is empty"},
      {Command("edit", file, "inventory 1 star up"), "inventory 1 does not exist (the inventory's places are 0-0)"},
      {Command("edit", temp.File("missing.json"), "slot 7 star up"),
       "missing.json: not an item setting (cannot be read)"},
      {Command("edit", temp.File("broken.json"), "slot 7 star up"), "broken.json: not an item setting ("},
      {Command("edit", file, "slot 7 star sideways"), "unknown action 'star sideways'"},
      {Command("edit", file, "slot 7 star up now"), "star up: takes no arguments"},
      {Command("edit", file, "slot 7 star up , , star up"), "an empty ACTION"},
      {Command("edit", file, "slot 7 star up ,"), "an empty ACTION"},
      {Command("edit", file, "slot 7 amazing up stat=x"), "amazing up: 'stat=x' is not atk, stat=N or hp"},
      {Command("edit", file, "slot 7 amazing up atk atk"), "amazing up: 'atk' is not atk, stat=N or hp"},
      {Command("edit", file, "slot 7 bonus"), "bonus: needs K:V for at least one line"},
      {Command("edit", file, "slot 7 bonus 1-0"), "bonus: '1-0' is not K:V"},
      // A later action that is not understood stops the run before the first one is done.
      {Command("edit", file, "slot 7 star up , bonus 1:"), "bonus: '1:' is not K:V"},
      {Command("show", file, "slot 7 potion"), "unknown panel 'potion'"},
      {Command("show", file, "slot 7 star 1"), "star: takes no arguments"},
      {Command("show", file, "slot 24 star"), "slot 24 is empty"},
  };
  for (const auto& c : cases) {
    const Output o = RunCli(c.args);
    // Names the case in a failure by the place's number and the last word. The bare "edit" has no
    // fourth argument to show, hence the check of the size.
    const std::string shown = c.args.size() > 3 ? c.args[3] + " " + c.args.back() : c.args[0];
    EXPECT_EQ(o.status, 2) << shown;
    EXPECT_NE(o.err.find(c.err), std::string::npos) << shown << ": " << o.err;
    EXPECT_EQ(o.out, "") << shown;
  }
  // One comparison after all the cases is enough: had any run written the file, it would differ
  // now.
  EXPECT_EQ(testing::ReadFile(file), before);
}

TEST(ShowCommand, PrintsThePanelAsTheAppDrawsIt) {
  testing::TempFolder temp;
  const std::string file = testing::SaveDaggerHero(temp);
  // The view list without its mark. A * put in front marks the star force view; the amazing view
  // needs the mark in the middle and is put together again below.
  const std::string views = std::string(kStarForceViewOption) + " | " + std::string(kAmazingViewOption);
  // 0 -> 1 star of a level-150 warrior dagger of attack 100: attack 100 / 50 + 1 = 3, STR and DEX 2, HP and MP 5.
  Output o = RunCli(Command("show", file, "slot 7 star"));
  EXPECT_EQ(o.status, 0) << o.err;
  // The panel previews the next star without performing it, so the power is given as a gain: 5681
  // - 5502 = 179.
  EXPECT_EQ(o.out, "dropdown view: *" + views +
                       "\nlabel: 0성 -> 1성\nlabel: 공격력 +3\nlabel: STR +2\nlabel: DEX +2\nlabel: 최대 HP + 5\n"
                       "label: 최대 MP + 5\nlabel: 전투력 +179 (5502 -> 5681)\n");  // the star up of kEdits

  // The word atk sets the chooser to +1. The attack label still shows the growth of 3 alone, while
  // the power includes the bonus: 5722 - 5502 = 220.
  o = RunCli(Command("show", file, "slot 7 amazing atk"));
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, "dropdown view: " + std::string(kStarForceViewOption) + " | *" + std::string(kAmazingViewOption) +
                       "\nlabel: 0성 -> 1성\nlabel: 공격력 +3\nlabel: (보너스 능력치 미포함)\n"
                       "label: 전투력 +220 (5502 -> 5722)\n"  // the amazing step with +1 of kEdits
                       "dropdown atk: 공/마 보너스 | *+1\n");

  // A refused item shows why; an option it does not offer is refused, the panel is still printed.
  o = RunCli(Command("show", file, "inventory 0 amazing hp"));
  // A refused show fills both outputs, the panel on one and the reason on the other, whereas a
  // refused edit prints no result.
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "dropdown view: " + std::string(kStarForceViewOption) + " | *" + std::string(kAmazingViewOption) +
                       "\nlabel: 놀장 불가능\nlabel: 150레벨 초과하는 아이템은 놀장 불가능\n");
  // The word hp asks for option 1 of its chooser, which is why the message speaks of a number that
  // was never typed.
  EXPECT_EQ(o.err, "temset-cli: amazing hp: refused: hp: no option 1 for this item (it offers none)\n");

  o = RunCli(Command("show", file, "inventory 0 bonus"));
  EXPECT_EQ(o.status, 0) << o.err;
  // Only the first three lines are read; what follows them is not checked here.
  std::istringstream lines(o.out);
  std::string explanation, kind, value;
  std::getline(lines, explanation);
  std::getline(lines, kind);
  std::getline(lines, value);
  EXPECT_EQ(explanation, "label: " + std::string(AdditionalExplanationTexts()[0]));
  // rfind with position 0 can match only at the start, so this asks whether the line begins with
  // the text and leaves the remaining kinds open.
  EXPECT_EQ(kind.rfind("dropdown kind0: *없음 | STR | DEX | ", 0), 0u) << kind;
  // With the kind still at 없음 there is nothing to choose a value from, so the list is printed
  // empty.
  EXPECT_EQ(value, "dropdown value0:");
}

TEST(PanelCommands, HelpListsEveryActionWithThePanelsOwnLabels) {
  const Output edit = RunCli({"edit", "--help"});
  EXPECT_EQ(edit.status, 0);
  // Goes through the verbs the program itself uses, so a new verb without a help line fails here
  // with no change to the test.
  for (const cli::PanelVerb& verb : cli::EditVerbs())
    EXPECT_NE(edit.out.find("\n  " + std::string(verb.words)), std::string::npos) << verb.words;
  // The first labels are wrapped in string_view because the elements of such a list must all have
  // one type. Kind 16 is the one the helmet was refused above.
  for (const std::string_view label :
       {std::string_view("공/마 보너스"), std::string_view("스텟 보너스"), std::string_view("최대 Hp 보너스"),
        kAmazingViewOption, kStarForceViewOption, AdditionalKindLabels()[16]})
    EXPECT_NE(edit.out.find(label), std::string::npos) << label;
  const Output show = RunCli({"show", "--help"});
  EXPECT_EQ(show.status, 0);
  for (const cli::PanelVerb& verb : cli::ShowVerbs())
    EXPECT_NE(show.out.find("\n  " + std::string(verb.words)), std::string::npos) << verb.words;
}

}  // namespace
}  // namespace temset

/*
 * Compares saved settings through the running app: settings are written as files, the screen is
 * opened to list them, a menu entry brings up the pick panel, two dropdowns choose the sides and
 * compare/show fills the comparison. Files have to be written before the screen is opened, since
 * opening it makes the list. The expected numbers all come from two heroes that differ in one
 * flag, with combat powers of 5502 and 9244.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "evaluation/setting_compare.h"
#include "platform/files.h"
#include "screens/app_fixture.h"
#include "storage/setting_json.h"

namespace temset {
namespace {

// A level-200 hero with a dagger of attack 100: 5502 (worked out in tests/evaluation/setting_compare_test.cpp).
ItemSettingData DaggerHero(std::string name) {
  ItemSettingData d(std::move(name), CharacterClassGroup::Warrior, CharacterClass::Hero);
  d.plusStat.Level = 200;
  Item dagger(ItemType::Weapon, "단검", 150, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, -1);
  dagger.weaponType = WeaponType::Dagger;
  // Index 7 is the weapon slot, read back below as the row slot7.
  d.items[7] = dagger;
  CompleteForSave(d);
  return d;
}

// The same on a reboot world: FNL 1.6, attack 105: trunc(1.6 x 1.35 x 40.76 x 105) = trunc(9244.4) = 9244.
ItemSettingData RebootHero(std::string name) {
  ItemSettingData d = DaggerHero(std::move(name));
  // This flag is the only input that differs, yet four value rows are expected to change: level,
  // power, attack and final.
  d.plusStat.isReboot = true;
  return d;
}

struct CompareScreen : testing::AppFixture {
  std::string folder() { return temp.path() + "/ITemSettingFiles"; }
  std::string PathOf(const std::string& name) { return folder() + "/" + name + ".json"; }
  // Returns void because the ASSERT macros can only be used in a function that returns nothing.
  void Save(const ItemSettingData& d) {
    ASSERT_TRUE(files::EnsureFolder(folder()));
    ASSERT_TRUE(files::WriteAtomically(PathOf(d.settingName), WriteSettingJson(d)));
  }
  CompareWidgets& w() { return settingScreen().compareWidgets; }
  // The menu entry of `handler`, chosen as a tap on it does.
  void ChooseMenuEntry(const std::string& menu, const std::string& handler) {
    Invoke(menu + "/open");
    const auto* rows = settingScreen().registry.FindTable(menu);
    ASSERT_NE(rows, nullptr);
    const auto it = std::find_if(rows->begin(), rows->end(), [&](const TableRow& r) { return r.key == handler; });
    // Stops here when no entry has the handler, before the end iterator would be dereferenced for
    // its argument.
    ASSERT_NE(it, rows->end()) << handler;
    Invoke(menu + "/choose", it->argument);
  }
  // A name that is not offered gives options().size(), one past the last valid index.
  int OptionOf(const Dropdown& box, const std::string& name) {
    const auto& options = box.options();
    return static_cast<int>(std::find(options.begin(), options.end(), name) - options.begin());
  }
  void Choose(const std::string& left, const std::string& right) {
    w().first.SetValue(OptionOf(w().first, left));
    w().second.SetValue(OptionOf(w().second, right));
  }
  // The row heads and the labels of a side run in parallel, so the index of the key picks the
  // text. An unknown key returns a text naming it, which then shows in the failed expectation.
  std::string Row(const std::string& key, const std::vector<Label>& side) {
    const auto& heads = CompareRowHeads();
    for (std::size_t k = 0; k < heads.size(); ++k)
      if (heads[k].key == key) return side[k].text();
    return "no row " + key;
  }
};

TEST_F(CompareScreen, TwoSettingsOfTheListSideBySideAndBack) {
  Save(DaggerHero("보스용"));
  Save(RebootHero("사냥용"));
  OpenItemSettingScreen();
  ChooseMenuEntry("list/menu", "compare/pick");
  ASSERT_TRUE(w().pickCanvas->shown());
  // Sorted in a copy, so the test does not depend on the order in which the files are listed.
  std::vector<std::string> names = w().first.options();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"보스용", "사냥용"}));
  // Both boxes hold the same options in the same order, which is what lets the next line compare
  // indices instead of names.
  EXPECT_EQ(w().second.options(), w().first.options());
  EXPECT_NE(w().first.value(), w().second.value());  // two different settings chosen to start with

  Choose("보스용", "사냥용");
  Invoke("compare/show");
  EXPECT_FALSE(w().pickCanvas->shown());
  ASSERT_TRUE(w().compareCanvas->shown());
  EXPECT_EQ(w().leftName.text(), "보스용");
  EXPECT_EQ(w().rightName.text(), "사냥용");
  // 9244 - 5502 = 3742.
  EXPECT_EQ(w().difference.text(), "<color=" + std::string(kCompareHigher) + ">+3742</color>");
  // The note gives the order of the subtraction, right minus left, so a positive difference means
  // the right side is stronger.
  EXPECT_EQ(w().differenceNote.text(), "사냥용 − 보스용");
  EXPECT_EQ(Row("power", w().lefts), "<color=" + std::string(kCompareLower) + ">5502</color>");
  EXPECT_EQ(Row("power", w().rights), "<color=" + std::string(kCompareHigher) + ">9244</color>");
  // One line each for the item's name, its stars, its potential and its additional potential.
  EXPECT_EQ(Row("slot7", w().rights), "단검\n0성\n잠재 없음\n에디셔널 없음");
  // A row that differs has its caption in the highlight's gold, the others in the dim text colour.
  const Color gold{0xF2 / 255.0f, 0xB8 / 255.0f, 0x4B / 255.0f, 1}, dim{0x9A / 255.0f, 0xA6 / 255.0f, 0xBF / 255.0f, 1};
  const auto& heads = CompareRowHeads();
  for (std::size_t k = 0; k < heads.size(); ++k) {
    const std::string& key = heads[k].key;
    const bool differs = key == "level" || key == "power" || key == "attack" || key == "final";
    if (heads[k].kind == "heading") continue;
    EXPECT_EQ(w().captions[k].color(), differs ? gold : dim) << key;
  }

  // Every row is drawn, or only what differs and the combat power; the choice holds for the next comparison.
  const auto shownKeys = [&] {
    // Reads the rows afresh on each call, so the same lambda serves before and after the toggle
    // changes.
    std::vector<std::string> keys;
    for (std::size_t k = 0; k < heads.size(); ++k)
      if (w().rows[k].shown()) keys.push_back(heads[k].key);
    return keys;
  };
  EXPECT_EQ(shownKeys().size(), heads.size());
  // The heading has no value of its own but stays, as attack and final below it differ.
  const std::vector<std::string> differing{"level", "power", "factorsHeading", "attack", "final"};
  w().onlyDifferences.SetIsOn(true);
  EXPECT_EQ(shownKeys(), differing);
  // A single step back leaves the comparison without stopping at the pick panel.
  Back();
  EXPECT_FALSE(w().compareCanvas->shown());
  EXPECT_FALSE(w().pickCanvas->shown());
  ChooseMenuEntry("list/menu", "compare/pick");
  // Swapping the sides must leave the same rows differing, and the toggle is not touched again
  // before the check.
  Choose("사냥용", "보스용");
  Invoke("compare/show");
  EXPECT_EQ(shownKeys(), differing);
  w().onlyDifferences.SetIsOn(false);
  EXPECT_EQ(shownKeys().size(), heads.size());
  Back();
  EXPECT_TRUE(PopUpTexts().empty());
}

TEST_F(CompareScreen, TheOpenSettingComesFirst) {
  Save(DaggerHero("보스용"));
  Save(RebootHero("사냥용"));
  OpenItemSettingScreen();
  Container& list = settingScreen().settingList;
  // The row is found by its label because the position of a setting in the list is not assumed.
  for (std::size_t k = 0; k < list.childCount(); ++k)
    if (list.GetChild(k).labels[0]->text() == "사냥용") list.GetChild(k).Click();
  ASSERT_TRUE(settingScreen().widgets.itemSettingCanvas->shown());
  ChooseMenuEntry("setting/menu", "compare/withOpen");
  ASSERT_TRUE(w().pickCanvas->shown());
  EXPECT_EQ(w().first.options()[static_cast<std::size_t>(w().first.value())], "사냥용");
  EXPECT_EQ(w().second.options()[static_cast<std::size_t>(w().second.value())], "보스용");
  Invoke("compare/show");
  // The open setting is on the left this time, so the same pair gives 5502 - 9244 = -3742 in the
  // lower colour.
  EXPECT_EQ(w().difference.text(), "<color=" + std::string(kCompareLower) + ">-3742</color>");
  Back();
  EXPECT_TRUE(settingScreen().widgets.itemSettingCanvas->shown());  // back where the comparison was asked for
}

// Each refusal adds one pop-up to those already there, so the counts go 1, 2, 3 and the newest is
// last.
TEST_F(CompareScreen, Refusals) {
  Save(DaggerHero("보스용"));
  OpenItemSettingScreen();
  ChooseMenuEntry("list/menu", "compare/pick");
  EXPECT_FALSE(w().pickCanvas->shown());
  EXPECT_EQ(PopUpTexts(), std::vector<std::string>{std::string(kCompareTooFewMessage)});

  Save(RebootHero("사냥용"));
  OpenItemSettingScreen();  // listed anew
  ChooseMenuEntry("list/menu", "compare/pick");
  Choose("보스용", "보스용");
  Invoke("compare/show");
  EXPECT_EQ(PopUpTexts().size(), 2u);
  EXPECT_EQ(PopUpTexts().back(), kCompareSameMessage);
  // The pick panel stays open after a refusal, so another pair can be chosen at once.
  EXPECT_TRUE(w().pickCanvas->shown());
  EXPECT_FALSE(w().compareCanvas->shown());

  // Damaged since the listing: refused with the reader's reason, nothing shown.
  ASSERT_TRUE(files::WriteAtomically(PathOf("사냥용"), "[1]"));
  // The dropdowns were filled before the file changed, so the name can still be chosen and the
  // failure comes only when the file is read. The new content is valid JSON, but an array instead
  // of an object.
  Choose("보스용", "사냥용");
  Invoke("compare/show");
  const std::vector<std::string> popUps = PopUpTexts();
  ASSERT_EQ(popUps.size(), 3u);
  // Searching backwards from position 0 can only match at the start, so this tests the prefix.
  EXPECT_EQ(popUps[2].rfind(std::string(kCompareUnreadableMessage) + "사냥용 (", 0), 0u) << popUps[2];
  // Longer than the same message with empty brackets, so some reason must stand between them
  // whatever its wording.
  EXPECT_GT(popUps[2].size(), kCompareUnreadableMessage.size() + std::string("사냥용 ()").size());
  EXPECT_TRUE(w().pickCanvas->shown());
  EXPECT_FALSE(w().compareCanvas->shown());
  const auto errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  // The log names the file, while the pop-up names the setting.
  EXPECT_NE(errors[0].find("사냥용.json"), std::string::npos);
}

}  // namespace
}  // namespace temset

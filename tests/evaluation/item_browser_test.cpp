/*
 * Tests the item browser against the shipped catalogue. Entries are made once, SearchItems fills
 * them with one kind of item and leaves them hidden, and DisplayCertainItem then shows those that
 * suit a class group. Each entry's button carries the state that links these steps: an index back
 * into the catalogue list, needed because entries are sorted, and a class group, where Fail marks
 * an entry that stands for no item. The same entries serve search after search, so several tests
 * search twice to see that nothing of the first list remains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <set>

#include "evaluation/item_button_ctr.h"
#include "evaluation/item_setting_logic.h"
#include "model/enum_names.h"
#include "platform/files.h"
#include "support/shipped_resources.h"

namespace temset {
namespace {

using G = CharacterClassGroup;

// Must equal the length of the longest catalogue list; a test below fails when the catalogue
// outgrows it.
constexpr std::size_t kBrowserEntries = 162;

struct ItemBrowser : ::testing::Test {
  ItemSettingLogic logic{testing::ShippedResources()};
  Container list;

  void SetUp() override { MakeBrowserEntries(list, kBrowserEntries); }
  // Meant for entries from MakeBrowserEntries, since the button pointer is dereferenced directly.
  ItemButtonCTR& Button(std::size_t i) { return *ItemButtonOf(list.GetChild(i)); }
  // Looks through hidden entries too and returns the first match, so it works right after a
  // search, before anything is shown.
  std::optional<std::size_t> EntryNamed(const std::string& name) const {
    for (std::size_t i = 0; i < list.childCount(); ++i)
      if (list.GetChild(i).labels[0]->text() == name) return i;
    return std::nullopt;
  }
  std::vector<std::size_t> Shown() const {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < list.childCount(); ++i)
      if (list.GetChild(i).shown()) shown.push_back(i);
    return shown;
  }
};

TEST_F(ItemBrowser, MadeEntriesAreHiddenAndStandForNoItem) {
  ASSERT_EQ(list.childCount(), kBrowserEntries);
  for (std::size_t i = 0; i < list.childCount(); ++i) {
    const Entry& entry = list.GetChild(i);
    // Asserted rather than expected, because Button(i) dereferences this pointer a few lines down.
    ASSERT_NE(ItemButtonOf(list.GetChild(i)), nullptr) << i;
    EXPECT_FALSE(entry.shown()) << i;
    EXPECT_EQ(entry.labels.size(), 4u);
    EXPECT_EQ(entry.images.size(), 1u);
    EXPECT_EQ(Button(i).reqClassGroup, G::Fail);
    EXPECT_EQ(Button(i).cell, -1);
  }
  // Even the group of common items, NULL_, must not match entries that were never filled.
  logic.DisplayCertainItem(G::NULL_, list);
  EXPECT_TRUE(Shown().empty());
}

// The screen makes one entry per item of the longest list.
TEST_F(ItemBrowser, TheSecondaryWeaponListIsTheLongest) {
  std::size_t longest = 0;
  for (const auto* items : logic.itemDictionary.itemListList) longest = std::max(longest, items->size());
  EXPECT_EQ(longest, kBrowserEntries);
  EXPECT_EQ(logic.itemDictionary.subWeaponList.size(), kBrowserEntries);
}

// Every item of the list has exactly one entry, which names its place in the catalogue list.
TEST_F(ItemBrowser, EachEntryStandsForTheCatalogueItemItNames) {
  logic.SearchItems(ItemType::SubWeapon, list, 22);
  const auto& items = logic.itemDictionary.subWeaponList;
  std::set<ItemType> kinds;
  std::set<std::size_t> indices;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Entry& entry = list.GetChild(i);
    // Stops the test before an index outside the list is used on the next line.
    ASSERT_LT(Button(i).index, items.size());
    const Item& item = items[Button(i).index];
    SCOPED_TRACE(item.name);
    indices.insert(Button(i).index);
    kinds.insert(item.type);
    EXPECT_EQ(Button(i).itemType, ItemType::SubWeapon);  // the browsed kind, even for a shield
    EXPECT_EQ(Button(i).reqClassGroup, item.reqClassGroup);
    EXPECT_EQ(Button(i).reqClass, item.reqClass);
    EXPECT_EQ(Button(i).cell, 22);
    EXPECT_EQ(entry.labels[0]->text(), item.name);
    EXPECT_EQ(entry.labels[1]->text(), std::to_string(item.reqLev) + "Lv");
    const std::string& icon = entry.images[0]->sprite();
    EXPECT_EQ(icon, files::Join(TEMSET_SOURCE_DIR "/resources", "Image/Item/SubWeapon/" + item.name + ".svg"));
    EXPECT_EQ(entry.images[0]->width(), 130);
    EXPECT_EQ(entry.images[0]->height(), 130);
    EXPECT_FALSE(entry.shown());  // showing is DisplayCertainItem's
  }
  // With every index below the list's size, as many different indices as items means that each
  // item is named exactly once.
  EXPECT_EQ(indices.size(), items.size());
  // Shows that the loop met all five kinds, so the shared icon folder and browsed kind were
  // checked for each.
  EXPECT_EQ(kinds, (std::set<ItemType>{ItemType::SubWeapon, ItemType::Blade, ItemType::Lapis, ItemType::Shield,
                                       ItemType::SubWeapon2}));
}

TEST_F(ItemBrowser, LevelLabelsReadAsTheGameWritesThem) {
  logic.SearchItems(ItemType::Weapon, list);
  const auto i = EntryNamed("아케인셰이드 투핸드소드");
  ASSERT_TRUE(i);
  EXPECT_EQ(list.GetChild(*i).labels[1]->text(), "200Lv");
  // The search above named no slot, and -1 records that.
  EXPECT_EQ(Button(*i).cell, -1);
}

TEST_F(ItemBrowser, EntriesPastAShorterListStayHiddenForEveryGroup) {
  logic.SearchItems(ItemType::SubWeapon, list, 22);
  const std::size_t rings = logic.itemDictionary.ringList.size();
  ASSERT_LT(rings, kBrowserEntries);
  // Past the ring list's length the secondary weapons of some group were on show.
  bool pastWasShown = false;
  // Establishes the starting point: without entries shown beyond the ring count, the check after
  // the ring search would prove nothing.
  for (int g = 0; g <= static_cast<int>(G::Hybrid); ++g) {
    logic.DisplayCertainItem(static_cast<G>(g), list);
    for (const std::size_t i : Shown()) pastWasShown |= i >= rings;
  }
  ASSERT_TRUE(pastWasShown);

  logic.SearchItems(ItemType::Ring, list);
  for (std::size_t i = rings; i < kBrowserEntries; ++i) EXPECT_EQ(Button(i).reqClassGroup, G::Fail) << i;
  // This loop runs on to Fail itself: choosing it must not bring up the blank entries, although
  // their group is equal to it.
  for (int g = 0; g <= static_cast<int>(G::Fail); ++g) {
    logic.DisplayCertainItem(static_cast<G>(g), list);
    for (const std::size_t i : Shown()) {
      EXPECT_LT(i, rings) << "group " << g;
      EXPECT_EQ(Button(i).cell, -1);
    }
  }
}

TEST_F(ItemBrowser, AClassGroupShowsItsOwnItemsAndThievesAndPiratesTheHybridOnes) {
  struct Case {
    G chosen;
    std::set<G> shown;
  };
  // NULL_ shows the common items only, not everything. The hybrid rule runs one way: Thief and
  // Pirate include Hybrid, but choosing Hybrid brings in neither of them.
  const Case cases[] = {
      {G::NULL_, {G::NULL_}},   {G::Warrior, {G::Warrior}},        {G::Magician, {G::Magician}},
      {G::Bowman, {G::Bowman}}, {G::Thief, {G::Thief, G::Hybrid}}, {G::Pirate, {G::Pirate, G::Hybrid}},
      {G::Hybrid, {G::Hybrid}},
  };
  for (const ItemType browsed : {ItemType::SubWeapon, ItemType::Weapon, ItemType::Emblem}) {
    logic.SearchItems(browsed, list);
    // The lists are indexed by the number of the item type, so the enum's order and the order of
    // the lists must agree.
    const auto& items = *logic.itemDictionary.itemListList[static_cast<std::size_t>(browsed)];
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(ItemTypeName(browsed)) + " list, group " + std::to_string(static_cast<int>(c.chosen)));
      logic.DisplayCertainItem(c.chosen, list);
      // Multisets ignore the order of the entries yet still count repeats, so two items of one
      // name need two shown entries.
      std::multiset<std::string> expected, shown;
      for (const Item& item : items)
        if (c.shown.count(item.reqClassGroup)) expected.insert(item.name);
      for (const std::size_t i : Shown()) shown.insert(items[Button(i).index].name);
      EXPECT_EQ(shown, expected);
    }
  }
}

// The secondary-weapon list holds items of every group, hybrid and common ones too, so the filter is
// tried on all of them.
TEST_F(ItemBrowser, TheSecondaryWeaponListHasEveryGroup) {
  std::set<G> groups;
  for (const Item& item : logic.itemDictionary.subWeaponList) groups.insert(item.reqClassGroup);
  // Fail must not occur among catalogue items, as such an item would be taken for a blank entry.
  EXPECT_EQ(groups, (std::set<G>{G::NULL_, G::Warrior, G::Magician, G::Bowman, G::Thief, G::Pirate, G::Hybrid}));
}

TEST_F(ItemBrowser, AKindWithoutAListOfItsOwnBrowsesNothing) {
  for (const ItemType browsed :
       {ItemType::Shield, ItemType::ShirtAndPants, ItemType::NULL_, static_cast<ItemType>(99)}) {
    // Fills the entries with rings first, so that the search for a kind without a list has
    // something to clear.
    logic.SearchItems(ItemType::Ring, list);
    logic.SearchItems(browsed, list);
    for (std::size_t i = 0; i < list.childCount(); ++i)
      EXPECT_EQ(Button(i).reqClassGroup, G::Fail) << static_cast<int>(browsed) << " entry " << i;
  }
}

// Entries the browser did not make are filled as far as they go and never shown.
TEST(ItemBrowserLayout, CopesWithTooFewAndForeignEntries) {
  ItemSettingLogic logic(testing::ShippedResources());
  Container list;
  MakeBrowserEntries(list, 3);
  // These two take positions 3 and 4, after the three made entries: one has no labels or images,
  // the other a single label.
  Entry& bare = list.Instantiate(EntryTemplate{0, 0});
  Entry& nameOnly = list.Instantiate(EntryTemplate{1, 0});
  logic.SearchItems(ItemType::Weapon, list);
  // The fifth and the third weapon by level, then name.
  std::vector<const Item*> ordered;
  for (const Item& item : logic.itemDictionary.weaponList) ordered.push_back(&item);
  // Rebuilds the browser's order independently: level first, then name by its bytes, which for
  // UTF-8 follows code point order. Full ties keep their catalogue order.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Item* a, const Item* b) {
    return a->reqLev != b->reqLev ? a->reqLev < b->reqLev : a->name < b->name;
  });
  // The entry without labels still uses up its turn, so the fourth weapon is written nowhere and
  // this label gets the fifth.
  EXPECT_EQ(nameOnly.labels[0]->text(), ordered[4]->name);
  EXPECT_EQ(list.GetChild(2).labels[0]->text(), ordered[2]->name);
  for (int g = 0; g <= static_cast<int>(G::Fail); ++g) {
    logic.DisplayCertainItem(static_cast<G>(g), list);
    EXPECT_FALSE(bare.shown());
    EXPECT_FALSE(nameOnly.shown());
  }
}

}  // namespace
}  // namespace temset

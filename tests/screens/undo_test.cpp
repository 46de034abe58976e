// Undo and redo in an open setting over its real file: every kind of change, each step checked on disk, in
// memory and on the screen.
#include <functional>

#include "app_fixture.h"
#include "support/catalogue_item.h"
#include "catalogue/item_dictionary.h"
#include "enhancement/item_info_texts.h"
#include "evaluation/setting_history.h"
#include "platform/files.h"
#include "storage/setting_json.h"

namespace temset {
namespace {

// These texts are compared in full with what the pop-ups show, so a change to the wording on the
// screen has to be made here too.
constexpr std::string_view kSaveFailed = "템셋팅을 저장하지 못했습니다!";
constexpr std::string_view kUndone = "되돌렸습니다.";
constexpr std::string_view kRedone = "다시 적용했습니다.";
// Indexes into `ItemSettingData::items`. The same numbers go to `ClickEquipmentWindowBtn`, so a
// slot means the same place in the data and in the equipment window.
constexpr std::size_t kFirstRingSlot = 0;
constexpr std::size_t kWeaponSlot = 7;
constexpr std::size_t kHelmetSlot = 9;
// The inventory as the fixture stores it.
constexpr int kSpareHelmet = 0, kRing = 1, kBelt = 2, kPendant = 3;

// What the screen shows of the setting: the combat power, every slot's picture, the inventory's pictures
// (the entries shown) and the level field.
struct Shown {
  // Pictures are one flat list, the equipment slots first and then the inventory entries in their
  // order. An item that moves within the inventory therefore counts as a difference when its
  // neighbours' pictures differ.
  std::string power;
  std::vector<std::string> pictures;
  std::string level;
  friend bool operator==(const Shown&, const Shown&) = default;
  // gtest calls this when a comparison fails. It prints the number of pictures and not their
  // names, so two values that differ in one sprite only print the same text.
  friend void PrintTo(const Shown& s, std::ostream* os) {
    *os << "power " << s.power << ", level " << s.level << ", " << s.pictures.size() << " pictures";
  }
};

// One way to alter the open setting. The name becomes part of the gtest name, so it must be unique
// in the suite and hold only letters, digits and underscores. `run` must make exactly one history
// step, however many calls it takes.
struct Change {
  const char* name;
  std::function<void(ItemSettingScreen&)> run;
  friend void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }
};

// Holds a saved warrior setting, opened from the list, and the means to compare its three copies:
// the file, the data in memory and what the widgets show.
class Undo : public testing::AppFixture {
 protected:
  // The file must be in the folder before the screen opens, because the setting is reached by
  // clicking its list entry. A failed assertion here keeps the test body from running at all.
  void SetUp() override {
    ItemDictionary catalogue;
    const auto find = &testing::CatalogueItem;
    ItemSettingData data("되돌리기", CharacterClassGroup::Warrior, CharacterClass::Hero);
    data.items[kWeaponSlot] = find(catalogue.weaponList, "아케인셰이드 투핸드소드");
    data.items[kHelmetSlot] = find(catalogue.helmetList, "하이네스 워리어헬름");
    // The order of these four pushes is what `kSpareHelmet`, `kRing`, `kBelt` and `kPendant` stand
    // for. An item put in between would shift the ones after it, and index 4 in the detail panel
    // test counts on exactly four.
    data.Inventory.push_back(find(catalogue.helmetList, "하이네스 워리어헬름"));
    data.Inventory.push_back(find(catalogue.ringList, "버서커의 임모탈 링"));
    data.Inventory.push_back(find(catalogue.beltList, "몽환의 벨트"));
    data.Inventory.push_back(find(catalogue.pendantList, "피어리스 펜던트"));
    CompleteForSave(data);
    folder = SettingFolderOf(temp.path());
    ASSERT_TRUE(files::EnsureFolder(folder));
    path = files::Join(folder, "되돌리기.json");
    testing::WriteFile(path, WriteSettingJson(data));

    OpenItemSettingScreen();
    ASSERT_EQ(settingScreen().settingList.childCount(), 1u);
    settingScreen().settingList.GetChild(0).Click();
    // Taking the errors here also means that a later `TakeErrors` returns only what the test
    // itself caused.
    ASSERT_EQ(log.TakeErrors(), std::vector<std::string>{}) << "opening the setting went wrong";
  }

  ItemSettingScreen& S() { return settingScreen(); }
  std::string File() { return testing::ReadFile(path); }
  // Uses the same writer that made the file, so memory and disk can be compared as plain text,
  // down to the order of the inventory.
  std::string Memory() { return WriteSettingJson(S().itemSettingLogic.GetItemSettingData()); }
  // Reads the widgets and never the data, so a step that was taken in memory but not drawn again
  // is caught. Inventory entries that are hidden are left out; an entry left shown by mistake
  // would add a picture.
  Shown OnScreen() {
    Shown shown{S().widgets.combatPowerText.text(), {}, S().widgets.level_text.text()};
    for (const EquipmentSlot& slot : S().widgets.itemImages) shown.pictures.push_back(slot.picture.sprite());
    Container& inventory = S().widgets.inventoryTr;
    for (std::size_t k = 0; k < inventory.childCount(); ++k)
      if (inventory.GetChild(k).shown()) shown.pictures.push_back(inventory.GetChild(k).images[0]->sprite());
    return shown;
  }
  // The undo and redo buttons are enabled as the core says.
  void ExpectButtons(bool undo, bool redo) {
    EXPECT_EQ(S().settingUndo.canUndo.shown(), undo);
    EXPECT_EQ(S().settingUndo.canRedo.shown(), redo);
  }
  // Goes through the level field and `SetPlusStats`, as an edit on the screen does. Each call with
  // a new level is one history step, which the tests below count on.
  void SetLevel(int level) {
    S().widgets.level_text.SetText(std::to_string(level));
    S().ui.SetPlusStats();
  }
  int Level() { return S().itemSettingLogic.GetItemSettingData().plusStat.Level; }
  // The folder becomes a plain file, so that every write into it fails, or a folder again.
  void BreakFolder() {
    // This deletes the setting file as well, so the caller must keep its text and hand it to
    // `MendFolder` afterwards.
    files::RemoveTree(folder);
    testing::WriteFile(folder, "");
  }
  // Removes the plain file that stands in the folder's place first, since a folder cannot be made
  // under a name already taken. Pass the text that memory holds at that moment, or the file and
  // the open setting no longer agree.
  void MendFolder(const std::string& fileText) {
    files::RemoveTree(folder);
    ASSERT_TRUE(files::EnsureFolder(folder));
    testing::WriteFile(path, fileText);
  }

  // `path` keeps the name the setting had at the start; a rename on the screen does not change it.
  std::string folder, path;
};

// `Undo` already derives from a gtest fixture, so only the parameter interface is added.
// `TestWithParam` would bring in a second `Test` base.
class EveryChange : public Undo, public ::testing::WithParamInterface<Change> {};

// Takes the file text, the memory and the screen before and after the change as the two states,
// then demands that undo lands on the first and redo on the second, with nothing in between.
TEST_P(EveryChange, UndoRestoresTheFileAndTheScreenAndRedoMakesItAgain) {
  const std::string before = File();
  const Shown shownBefore = OnScreen();
  ExpectButtons(false, false);
  GetParam().run(S());
  const std::string after = File();
  // Without this a change that did nothing, say because an entry was not found, would compare
  // equal states all the way down.
  ASSERT_NE(after, before) << "the change was not made";
  ASSERT_EQ(Memory(), after);
  const Shown shownAfter = OnScreen();
  ExpectButtons(true, false);
  (void)PopUpTexts();

  // Back and forth twice: each step is saved, taken and shown.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(S().settingUndo.Undo());
    EXPECT_EQ(File(), before);
    EXPECT_EQ(Memory(), before);
    EXPECT_EQ(OnScreen(), shownBefore);
    ExpectButtons(false, true);
    // A second undo that succeeded would mean that the change was recorded in several steps, such
    // as one for leaving the inventory and one for entering the slot.
    EXPECT_FALSE(S().settingUndo.Undo()) << "one step only";

    ASSERT_TRUE(S().settingUndo.Redo());
    EXPECT_EQ(File(), after);
    EXPECT_EQ(Memory(), after);
    EXPECT_EQ(OnScreen(), shownAfter);
    ExpectButtons(true, false);
    EXPECT_FALSE(S().settingUndo.Redo());
  }
  const std::vector<std::string> texts = PopUpTexts();
  ASSERT_GE(texts.size(), 2u);
  // The last successful undo and redo must be the last two pop-ups. The refused calls made after
  // each of them therefore have to stay silent: a pop-up from either would shift these positions.
  EXPECT_EQ(texts[texts.size() - 2], kUndone);
  EXPECT_EQ(texts.back(), kRedone);
}

// Opens the item first and then chooses the enhancement panel for it, the order a user follows.
// Panel 0 is the default for changes that need no enhancement panel.
void OpenSlot(ItemSettingScreen& s, std::size_t slot, int panel = 0) {
  s.ui.ClickEquipmentWindowBtn(static_cast<int>(slot));
  s.infoWidgets.enforcesDropdown.SetValue(panel);
}
void OpenInventory(ItemSettingScreen& s, int index, int panel = 0) {
  s.ui.TurnOnInventoryItemInfo(index);
  s.infoWidgets.enforcesDropdown.SetValue(panel);
}
// Skips hidden entries, which a user could not click. A failed assertion leaves only this
// function, not the test that called it; the check that the file changed then stops that test.
void TakeFirstShown(ItemSettingScreen& s) {
  Entry* shown = nullptr;
  for (std::size_t k = 0; k < s.widgets.itemListTr.childCount() && shown == nullptr; ++k)
    if (s.widgets.itemListTr.GetChild(k).shown()) shown = &s.widgets.itemListTr.GetChild(k);
  ASSERT_NE(shown, nullptr);
  shown->Click();
  s.itemInfo.GetItem();
}

// Each change runs as its own test on a fresh fixture, so none sees the history or the inventory
// left by another. The last argument takes the test's name from `Change::name`.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryChange,
    ::testing::Values(
        Change{"EquipSwapsTheHelmetWithTheInventorys",
               [](ItemSettingScreen& s) {
                 OpenInventory(s, kSpareHelmet);
                 s.itemInfo.EquipItem();
               }},
        Change{"EquipARingIntoAChosenSlot",
               [](ItemSettingScreen& s) {
                 // Two calls but one change: the ring goes to the slot picked by `SelectRingSlot`,
                 // and the single undo must take back the whole of it.
                 OpenInventory(s, kRing);
                 s.itemInfo.EquipItem();
                 s.itemInfo.SelectRingSlot(1);
               }},
        Change{"Unequip",
               [](ItemSettingScreen& s) {
                 OpenSlot(s, kHelmetSlot);
                 s.itemInfo.EndressItem();
               }},
        Change{"AddToAnEmptySlot",
               [](ItemSettingScreen& s) {
                 s.ui.ClickEquipmentWindowBtn(kFirstRingSlot);  // rings are for every class
                 TakeFirstShown(s);
               }},
        Change{"AddToTheInventory",
               [](ItemSettingScreen& s) {
                 s.ui.TurnOnTypeSelect();
                 s.ui.TurnOnSelectWindowWithType(static_cast<int>(ItemType::Ring));
                 TakeFirstShown(s);
               }},
        Change{"DiscardEquipped",
               [](ItemSettingScreen& s) {
                 OpenSlot(s, kWeaponSlot);
                 s.itemInfo.Discard();
               }},
        Change{"DiscardFromTheMiddleOfTheInventory",
               [](ItemSettingScreen& s) {
                 // The ring is second of four, so undo has to put it back between the helmet and
                 // the belt. Adding it at the end would give another file text.
                 OpenInventory(s, kRing);
                 s.itemInfo.Discard();
               }},
        Change{"BonusStats",
               [](ItemSettingScreen& s) {
                 OpenSlot(s, kWeaponSlot, 1);
                 s.additionalKinds[0].SetValue(13);  // attack
                 s.additionalValues[0].SetValue(4);
                 s.additionalManager.AdditionalApply();
               }},
        Change{"Scroll",
               [](ItemSettingScreen& s) {
                 OpenSlot(s, kHelmetSlot, kSpellOption);
                 s.spellWidgets.spellDropdown1.SetValue(1);
                 s.spellWidgets.spellDropdown2.SetValue(0);
                 s.spellWidgets.spellDropdown3.SetValue(0);
                 s.spellManager.SpellApply();
               }},
        Change{"StarForce",
               [](ItemSettingScreen& s) {
                 OpenSlot(s, kWeaponSlot, kStarForceOption);
                 s.starForceManager.StarForceUp();
               }},
        Change{"Potential",
               [](ItemSettingScreen& s) {
                 OpenSlot(s, kWeaponSlot, kCubeOption);
                 s.cubeWidgets.upP_Dropdowns[0].SetValue(2);  // epic, its first lines
                 s.cubeManager.CubePotentialApply();
               }},
        Change{"Exceptional",
               [](ItemSettingScreen& s) {
                 OpenInventory(s, kBelt, kExceptionalOption);
                 s.exceptionalManager.ApplyExceptional();
               }},
        Change{"Soul",
               [](ItemSettingScreen& s) {
                 OpenSlot(s, kWeaponSlot, kSoulOption);
                 s.soulWidgets.soulDropdown.SetValue(3);
                 s.soulWidgets.soulOptionDropdown.SetValue(1);
                 s.soulManager.ApplySoul();
               }},
        Change{"Growth",
               [](ItemSettingScreen& s) {
                 OpenInventory(s, kPendant, kGrowthOption);
                 s.growthWidgets.option_Dropdowns[0].SetValue(5);
                 s.growthManager.ApplyGrowth();
               }},
        Change{"LevelAndExtraStats",
               [](ItemSettingScreen& s) {
                 // Three fields are filled in before the one `SetPlusStats`, so they make a single
                 // step and a single undo restores all three.
                 s.widgets.level_text.SetText("275");
                 s.widgets.plusStat_texts[11].SetText("100");
                 s.widgets.criDamage_text.SetText("12.5");
                 s.ui.SetPlusStats();
               }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// A step must be saved before it is taken: when the write fails, memory, screen and buttons stay
// as they were and the step remains available for another try.
TEST_F(Undo, AFailedSaveChangesNothingAndKeepsTheHistory) {
  const std::string before = File();
  SetLevel(280);
  const std::string after = File();
  const Shown shownAfter = OnScreen();
  (void)PopUpTexts();

  BreakFolder();
  EXPECT_FALSE(S().settingUndo.Undo());
  EXPECT_EQ(PopUpTexts().back(), kSaveFailed);
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"템셋팅 파일을 쓸 수 없습니다: " + path});
  EXPECT_EQ(Memory(), after);
  EXPECT_EQ(OnScreen(), shownAfter);
  ExpectButtons(true, false);

  // Once the file can be written again the same step undoes, and a failed redo keeps it redoable.
  MendFolder(after);
  // Succeeds only if the failed attempt left the step in the history. There is just one, so a lost
  // step would make this return false.
  ASSERT_TRUE(S().settingUndo.Undo());
  EXPECT_EQ(File(), before);
  BreakFolder();
  EXPECT_FALSE(S().settingUndo.Redo());
  EXPECT_EQ(Memory(), before);
  ExpectButtons(false, true);
  (void)log.TakeErrors();
  // Memory is at the state before the change here, as the redo failed, so the file is given that
  // text and not `after`.
  MendFolder(before);
  ASSERT_TRUE(S().settingUndo.Redo());
  EXPECT_EQ(File(), after);
}

TEST_F(Undo, KeepsTheLastHundredSteps) {
  // Levels 101 to 205 are changes 1 to 105; the history keeps changes 6 to 105, so undoing all it holds
  // leaves the level of change 5, 105.
  for (int level = 101; level <= 205; ++level) SetLevel(level);
  EXPECT_EQ(S().settingUndo.history.UndoCount(), SettingHistory::kMaxSteps);
  // Undoing change 105 goes from level 205 to 204, and so on down to change 6, which goes from 106
  // to 105. That is 100 steps, and the next undo finds nothing.
  for (std::size_t k = 0; k < SettingHistory::kMaxSteps; ++k) ASSERT_TRUE(S().settingUndo.Undo()) << k;
  EXPECT_FALSE(S().settingUndo.Undo());
  EXPECT_EQ(Level(), 105);
  // Looks for the text as the writer lays it out, with one space after the colon, so a change of
  // the JSON layout breaks this line too.
  EXPECT_NE(File().find("\"Level\": 105"), std::string::npos);
  ExpectButtons(false, true);
  EXPECT_EQ(S().settingUndo.history.RedoCount(), SettingHistory::kMaxSteps);
}

TEST_F(Undo, ANewChangeAfterAnUndoDropsTheRedo) {
  const std::string start = File();
  SetLevel(201);
  const std::string first = File();
  SetLevel(202);
  ASSERT_TRUE(S().settingUndo.Undo());
  EXPECT_EQ(File(), first);
  // The levels so far are start, 201, 202 and back to 201. Recording 203 here replaces the undone
  // 202, so the two undos at the end go 203 to 201 and 201 to start.
  SetLevel(203);
  ExpectButtons(true, false);
  EXPECT_FALSE(S().settingUndo.Redo());
  EXPECT_EQ(Level(), 203);
  ASSERT_TRUE(S().settingUndo.Undo());
  EXPECT_EQ(File(), first);
  ASSERT_TRUE(S().settingUndo.Undo());
  EXPECT_EQ(File(), start);
  EXPECT_FALSE(S().settingUndo.Undo());
}

// Closing and deleting both empty the history. The level 201 seen after opening again comes from
// the saved file, which closing leaves as it is.
TEST_F(Undo, TheHistoryLastsWhileTheSettingIsOpen) {
  SetLevel(201);
  ExpectButtons(true, false);
  Back();  // closes the setting
  ExpectButtons(false, false);
  S().settingList.GetChild(0).Click();
  EXPECT_FALSE(S().settingUndo.Undo());
  EXPECT_EQ(Level(), 201);

  SetLevel(202);
  Invoke("TurnOnTrashCan");
  Invoke("DeleteCurSetting");
  ExpectButtons(false, false);
  EXPECT_FALSE(S().settingUndo.Undo());
  EXPECT_FALSE(files::Exists(path)) << "an undo never brings a deleted setting back";
}

// A step holds neither the name nor the file it was made under, so undoing writes to wherever the
// open setting is now saved.
TEST_F(Undo, AStepBeforeARenameUndoesIntoTheRenamedFile) {
  SetLevel(201);
  Invoke("RenameOpenSetting");
  S().listActions.nameField.SetText("새이름");
  Invoke("SubmitSettingName");
  const std::string renamed = files::Join(folder, "새이름.json");
  ASSERT_TRUE(files::Exists(renamed));
  ASSERT_TRUE(S().settingUndo.Undo());
  // 260 is the level the fixture's setting has before any change.
  EXPECT_EQ(Level(), 260);
  EXPECT_EQ(S().itemSettingLogic.GetItemSettingData().settingName, "새이름") << "the name is no step";
  EXPECT_EQ(testing::ReadFile(renamed), Memory());
  EXPECT_FALSE(files::Exists(path)) << "the old file never comes back";
}

TEST_F(Undo, TheDetailPanelFollowsItsItemOrClosesWhenItIsGone) {
  // Open on the weapon, two stars up: undo keeps the panel on it with one star.
  OpenSlot(S(), kWeaponSlot, kStarForceOption);
  // Two calls are two steps, so one undo goes from two stars to one and the item open in the panel
  // must show the new count.
  S().starForceManager.StarForceUp();
  S().starForceManager.StarForceUp();
  ASSERT_TRUE(S().settingUndo.Undo());
  EXPECT_TRUE(S().widgets.itemSelectInfoPanel->shown());
  EXPECT_EQ(S().itemInfo.GetCurItem()->starforce, 1);
  EXPECT_EQ(S().infoWidgets.starText.text(), "<color=#FFE400>1성</color>");
  EXPECT_EQ(S().infoWidgets.enforcesDropdown.value(), kStarForceOption) << "the open panel stays";
  Back();

  // The helmet taken off lands last in the inventory; with the panel open on it, undo puts it back on
  // and the panel, whose place in the inventory is gone, closes.
  OpenSlot(S(), kHelmetSlot);
  S().itemInfo.EndressItem();
  ASSERT_FALSE(S().widgets.itemSelectInfoPanel->shown());
  // The fixture's items take indexes 0 to 3, so the helmet just taken off is at 4. After the undo
  // the inventory has four items again and index 4 points past its end.
  OpenInventory(S(), 4);
  ASSERT_EQ(S().itemInfo.GetCurItem()->name, "하이네스 워리어헬름");
  ASSERT_TRUE(S().settingUndo.Undo());
  EXPECT_FALSE(S().widgets.itemSelectInfoPanel->shown());
  // Only the detail panel closes; the setting itself stays open.
  EXPECT_TRUE(S().widgets.itemSettingCanvas->shown());
  EXPECT_EQ(S().itemSettingLogic.GetItemSettingData().items[kHelmetSlot].name, "하이네스 워리어헬름");
}

// An edit made directly on the data, without a screen, to check what `SettingStep` stores. `items`
// counts both sides: an item replaced in place counts twice, one added or removed counts once.
struct Shape {
  const char* name;
  std::function<void(ItemSettingData&)> change;
  std::size_t items;  // what the step holds, worked out from the change
  friend void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }
};

class SettingStepShapes : public ::testing::TestWithParam<Shape> {};

// Six rings 반지0..반지5 in the inventory, nothing equipped.
TEST_P(SettingStepShapes, HoldOnlyWhatTheChangeTouchedAndGoBothWays) {
  ItemSettingData before("s", CharacterClassGroup::Warrior, CharacterClass::Hero);
  // Each ring gets its own name, so a ring that only moved can be told from one that was replaced.
  for (int k = 0; k < 6; ++k) before.Inventory.emplace_back(ItemType::Ring, "반지" + std::to_string(k));
  ItemSettingData after = before;
  GetParam().change(after);
  const SettingStep step = SettingStep::Between(before, after);
  EXPECT_EQ(step.ItemCount(), GetParam().items);
  // `true` goes forward from the older state and `false` goes back from the newer one. The result
  // may be empty, so it is checked before it is dereferenced.
  ASSERT_TRUE(step.Take(before, true));
  EXPECT_EQ(WriteSettingJson(*step.Take(before, true)), WriteSettingJson(after));
  ASSERT_TRUE(step.Take(after, false));
  EXPECT_EQ(WriteSettingJson(*step.Take(after, false)), WriteSettingJson(before));
  // Going back from `before` is the wrong starting state, and a step refuses it when the inventory
  // size does not fit. Shapes that keep six rings skip this, as the size cannot tell their two
  // states apart.
  if (before.Inventory.size() != after.Inventory.size()) {
    EXPECT_FALSE(step.Take(before, false)) << "an inventory of the other size";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SettingStepShapes,
    ::testing::Values(
        // The ring and the slot: one item on each side of slot 3, and 반지2 alone.
        Shape{"ASlotAndOneOutOfTheMiddle",
              [](ItemSettingData& d) {
                d.items[3] = Item(ItemType::Ring, "새 반지");
                d.Inventory.erase(d.Inventory.begin() + 2);
              },
              3},
        // Equipping 반지1 into a slot that held 옛 반지: the slot's two items, 반지1, and 옛 반지 added last;
        // 반지2..반지5 only moved up.
        Shape{"EquipSwapsWithTheSlot",
              [](ItemSettingData& d) {
                Item old(ItemType::Ring, "옛 반지");
                d.items[0] = d.Inventory[1];
                d.Inventory.erase(d.Inventory.begin() + 1);
                d.Inventory.push_back(old);
              },
              4},
        Shape{"AddedAtTheEnd", [](ItemSettingData& d) { d.Inventory.emplace_back(ItemType::Belt, "벨트"); }, 1},
        // 반지4 enhanced in place: itself on each side.
        Shape{"OneChangedInPlace", [](ItemSettingData& d) { d.Inventory[4].starforce = 5; }, 2},
        Shape{"LevelOnly", [](ItemSettingData& d) { d.plusStat.Level = 200; }, 0}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(SettingHistoryRecord, AChangeThatTouchedNothingIsNoStep) {
  SettingHistory history;
  ItemSettingData data("s", CharacterClassGroup::Warrior, CharacterClass::Hero);
  history.Record(data, data);
  EXPECT_FALSE(history.CanUndo());
}

}  // namespace
}  // namespace temset

/*
 * Checks how the potential panel turns dropdown choices into an item's upper and lower potentials.
 * Each test builds an item, has Put write it to a setting file in a temporary folder and load it
 * as the current one, and calls Init so the dropdowns fill from that slot. Dropdown 0 of each
 * group holds the grade and decides what dropdowns 1 to 3 offer, so a grade is set before lines
 * are picked. The effects of CubePotentialApply are then read from the slot in memory, the file,
 * the pop-ups and the recorded screen calls.
 */
#include "enhancement/cube_manager.h"

#include <gtest/gtest.h>

#include "enhancement/item_info_fixture.h"
#include "platform/files.h"
#include "support/slot_item_info.h"

namespace temset {
namespace {

using Lines = std::vector<std::string>;
using G = OptionGrade;
constexpr std::size_t kSlot = 9;
// The position in this list is the dropdown value and follows the OptionGrade order: value 4 is
// applied as Legendary, 3 as Unique, and a stored Rare shows as 1.
const Lines kGrades{"잠재옵션 없음", "레어", "에픽", "유니크", "레전더리"};

// The potential panel over one slot of a real setting file, with the shipped lists.
struct CubePanel : ::testing::Test {
  // Members are built in this order and destroyed in reverse, and later ones take earlier ones in
  // their constructors: fileManager needs temp, list and popUps, and manager needs info, logic,
  // lists and w. Moving manager up would hand it objects that do not exist yet.
  testing::TempFolder temp;
  Container list;
  testing::PopUpRecorder popUps;
  testing::LogCapture log;
  testing::ScreenCalls screen;
  ISFileManager fileManager{temp.path(), list, popUps};
  ItemSettingLogic logic{testing::ShippedResources()};
  testing::SlotItemInfo info{logic, fileManager, screen, popUps, kSlot};
  PotentialLists lists{testing::ShippedResources()};
  CubeWidgets w;
  CubeManager manager{info, logic, screen, popUps, lists, w};
  // A test that provokes a missing-list error has to take it from the log with TakeErrors before
  // it ends, or this check fails it.
  void TearDown() override { testing::ExpectNoErrorsLeft(log); }

  static Item Sword() { return Item(ItemType::Weapon, "시험 검", 200, 0, 0, 0, 0, 0, 300, 0, 30, 20, 0, 0, 8, 0); }
  int settings = 0;
  // Saves the item and loads it back, so the panel works on what survives the file and not on the
  // object the test built. The counter gives each call its own file, 큐브1.json, then 큐브2.json,
  // which lets one test open several items.
  void Put(Item item) {
    const std::string name = "큐브" + std::to_string(++settings);
    ItemSettingData data(name, CharacterClassGroup::Warrior, CharacterClass::Hero);
    data.items[kSlot] = std::move(item);
    ASSERT_TRUE(fileManager.CreateISToJson(data));
    const std::string path = files::Join(temp.path(), name + ".json");
    logic.SetItems(*fileManager.GetItemSettingData(path), path);
    // Forgets calls recorded while loading, so later checks see only what the panel itself caused.
    screen.calls.clear();
  }
  Item Stored() { return fileManager.GetItemSettingData(logic.GetCurPath())->items[kSlot]; }
  // Picks the option with this text in a line chooser.
  static void Pick(Dropdown& line, const std::string& text) {
    // The value passed to SetValue is the position of the text: a match at the third option gives
    // 2. A missing text ends this helper before SetValue, though the calling test runs on, since
    // ASSERT only returns from its own function.
    const auto& options = line.options();
    const auto at = std::find(options.begin(), options.end(), text);
    ASSERT_NE(at, options.end()) << text;
    line.SetValue(static_cast<int>(at - options.begin()));
  }
  static Lines Texts(const std::array<std::optional<Potential>, 3>& lines) {
    Lines texts;
    for (const auto& l : lines) texts.push_back(l ? l->ToString() : "(없음)");
    return texts;
  }
};

TEST_F(CubePanel, GradesFillTheLinesFromTheListsOfTheKindAndBand) {
  Put(Sword());
  manager.Init();
  for (const auto* d : {&w.upP_Dropdowns, &w.downP_Dropdowns}) {
    EXPECT_EQ((*d)[0].options(), kGrades);
    EXPECT_EQ((*d)[0].value(), 0);
    for (std::size_t k = 1; k < 4; ++k) EXPECT_TRUE((*d)[k].options().empty());
  }

  // A level-200 weapon reads UpCube/Weapon/L/120: its first line opens the list file.
  w.upP_Dropdowns[0].SetValue(4);
  const Lines first = w.upP_Dropdowns[1].options();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "STR : +12%");
  EXPECT_EQ(w.upP_Dropdowns[2].options(), w.upP_Dropdowns[3].options());
  // Lines 2 and 3 also offer the unique lines, line 1 does not.
  const Lines& rest = w.upP_Dropdowns[2].options();
  EXPECT_NE(std::find(rest.begin(), rest.end(), "공격력 : +9%"), rest.end());
  EXPECT_EQ(std::find(first.begin(), first.end(), "공격력 : +9%"), first.end());
  EXPECT_TRUE(w.upNotice.text().empty());

  w.downP_Dropdowns[0].SetValue(1);
  EXPECT_EQ(w.downP_Dropdowns[1].options().front(), "STR : +12");
  w.downP_Dropdowns[0].SetValue(0);
  for (std::size_t k = 1; k < 4; ++k) EXPECT_TRUE(w.downP_Dropdowns[k].options().empty());
}

TEST_F(CubePanel, ApplyWritesBothPotentialsSavesAndRedrawsTheFrames) {
  Put(Sword());
  manager.Init();
  w.upP_Dropdowns[0].SetValue(4);
  Pick(w.upP_Dropdowns[1], "공격력 : +12%");
  Pick(w.upP_Dropdowns[2], "보스 몬스터 공격 시 데미지 : +40%");
  Pick(w.upP_Dropdowns[3], "공격력 : +9%");
  w.downP_Dropdowns[0].SetValue(3);
  Pick(w.downP_Dropdowns[1], "보스 몬스터 공격 시 데미지 : +12%");
  Pick(w.downP_Dropdowns[2], "공격력 : +11");
  Pick(w.downP_Dropdowns[3], "STR : +3%");
  // Taken before applying, so the stored numbers are compared with what was picked even if
  // applying refills the dropdowns.
  const std::array<int, 3> upN{w.upP_Dropdowns[1].value(), w.upP_Dropdowns[2].value(), w.upP_Dropdowns[3].value()};
  manager.CubePotentialApply();

  for (const Item& item : {info.Slot(), Stored()}) {
    EXPECT_EQ(item.upPotentialGrade, G::Legendary);
    EXPECT_EQ(Texts(item.upPotential), (Lines{"공격력 : +12%", "보스 몬스터 공격 시 데미지 : +40%", "공격력 : +9%"}));
    EXPECT_EQ(item.upPotentialN, upN);
    EXPECT_EQ(item.downPotentialGrade, G::Unique);
    EXPECT_EQ(Texts(item.downPotential), (Lines{"보스 몬스터 공격 시 데미지 : +12%", "공격력 : +11", "STR : +3%"}));
    EXPECT_EQ(item.upPotential[1], Potential(PotentialOption::BossATK, 40, PP::Percent));
    EXPECT_EQ(item.downPotential[1], Potential(PotentialOption::ATK, 11, PP::Plus));
  }
  EXPECT_EQ(popUps.messages, Lines{"큐브 옵션이 적용되었습니다."});
  // The combat power is shown, the panel and then the equipment window (with its frames) are redrawn.
  EXPECT_EQ(screen.calls, (Lines{"ShowCombatPower", "TurnOnItemSetting"}));
  EXPECT_EQ(info.redraws, 1);
  ASSERT_TRUE(screen.redrawn);
  EXPECT_EQ(screen.redrawn->items[kSlot].upPotentialGrade, G::Legendary);
  EXPECT_EQ(screen.redrawnPath, logic.GetCurPath());
}

TEST_F(CubePanel, StoredOptionNumbersComeBackOnlyWhileTheGradeStays) {
  Item sword = Sword();
  sword.upPotentialGrade = G::Legendary;
  // No line texts are set here, so the numbers are what the panel has to go by. The middle 0
  // equals the value an unset line shows, so it is the 2 and the 5 that prove the numbers return.
  sword.upPotentialN = {2, 0, 5};
  Put(sword);
  manager.Init();
  EXPECT_EQ(w.upP_Dropdowns[0].value(), 4);
  EXPECT_EQ(w.upP_Dropdowns[0].options()[4], "레전더리");
  EXPECT_EQ(w.upP_Dropdowns[1].value(), 2);
  EXPECT_EQ(w.upP_Dropdowns[2].value(), 0);
  EXPECT_EQ(w.upP_Dropdowns[3].value(), 5);

  // Unique is not the stored grade, so its lines start at 0 and not at 2 and 5; choosing legendary
  // again, without applying in between, brings the stored numbers back.
  w.upP_Dropdowns[0].SetValue(3);
  for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(w.upP_Dropdowns[k].value(), 0) << k;
  w.upP_Dropdowns[0].SetValue(4);
  EXPECT_EQ(w.upP_Dropdowns[1].value(), 2);
  EXPECT_EQ(w.upP_Dropdowns[3].value(), 5);
}

TEST_F(CubePanel, AStaleOptionNumberFindsTheItemsOwnLine) {
  // The item was saved when "공격력 : +12%" was option 0 of line 1; the list now holds it elsewhere.
  Item sword = Sword();
  sword.upPotentialGrade = G::Legendary;
  sword.upPotential = {Potential("공격력 : +12%"), Potential("STR : +12%"), Potential("공격력 : +9%")};
  sword.upPotentialN = {0, 0, 0};
  Put(sword);
  manager.Init();
  for (std::size_t k = 1; k < 4; ++k) {
    const Dropdown& line = w.upP_Dropdowns[k];
    // Compares parsed potentials and not list positions. Line k of the panel is element k - 1 of
    // the item, because dropdown 0 is the grade.
    EXPECT_EQ(Potential(line.options()[static_cast<std::size_t>(line.value())]), *sword.upPotential[k - 1]) << k;
  }
  // Option 0 of this list is STR : +12%, so finding the attack line means leaving the stored
  // number 0.
  EXPECT_NE(w.upP_Dropdowns[1].value(), 0);
}

TEST_F(CubePanel, GradeZeroClearsThatPotentialAndItsFrame) {
  Item sword = Sword();
  sword.upPotentialGrade = G::Legendary;
  sword.upPotential = {Potential("공격력 : +12%"), Potential("공격력 : +12%"), Potential("공격력 : +12%")};
  // Non-zero numbers make it visible that clearing resets them to 0.
  sword.upPotentialN = {6, 6, 6};
  sword.downPotentialGrade = G::Epic;
  sword.downPotential = {Potential("공격력 : +10"), Potential("공격력 : +10"), Potential("공격력 : +10")};
  Put(sword);
  manager.Init();
  w.upP_Dropdowns[0].SetValue(0);
  manager.CubePotentialApply();

  const Item stored = Stored();
  EXPECT_EQ(stored.upPotentialGrade, G::None);
  // An empty optional never equals a value, so this demands three lines that are present and hold
  // a default Potential.
  for (const auto& line : stored.upPotential) EXPECT_EQ(line, Potential());
  EXPECT_EQ(stored.upPotentialN, (std::array<int, 3>{0, 0, 0}));
  // The lower potential was shown as it is and applied unchanged.
  EXPECT_EQ(stored.downPotentialGrade, G::Epic);
  EXPECT_EQ(Texts(stored.downPotential), (Lines{"공격력 : +10", "공격력 : +10", "공격력 : +10"}));
  ASSERT_TRUE(screen.redrawn);
  EXPECT_EQ(screen.redrawn->items[kSlot].upPotentialGrade, G::None);
  // The frame now shows the lower grade.
  Image frame, epicOnly, legendary;
  logic.SetColorForPotential(frame, stored.upPotentialGrade, stored.downPotentialGrade);
  logic.SetColorForPotential(epicOnly, G::None, G::Epic);
  logic.SetColorForPotential(legendary, G::Legendary, G::Epic);
  // Matching the epic colour alone would prove little if both grades had one colour, so the frame
  // must also differ from the legendary one.
  EXPECT_EQ(frame.color(), epicOnly.color());
  EXPECT_NE(frame.color(), legendary.color());
}

TEST_F(CubePanel, AKindWithoutListsSaysSoAndKeepsThatPotential) {
  // A setting file can hold a pocket item that claims potentials: no list exists for it.
  Item pocket(ItemType::Pocket, "옛 주머니", 140, 5, 5, 5, 5, 0, 5, 5, 0, 0, 0, 0, 0, 0);
  pocket.upPotentialPossible = true;
  pocket.downPotentialPossible = false;
  pocket.upPotentialGrade = G::Rare;
  pocket.upPotential = {Potential("STR : +3%"), Potential(), Potential()};
  Put(pocket);
  manager.Init();
  EXPECT_EQ(w.upP_Dropdowns[0].value(), 1);
  for (std::size_t k = 1; k < 4; ++k) EXPECT_TRUE(w.upP_Dropdowns[k].options().empty());
  EXPECT_EQ(w.upNotice.text(), "이 아이템에는 레어 등급의 잠재옵션 목록이 없습니다.");
  // The key shows what was looked up: potential, kind, grade letter and level band. Level 140
  // falls in band 120.
  EXPECT_EQ(log.TakeErrors(), Lines{"잠재옵션 목록이 없습니다: UpCube/Pocket/R/120"});
  EXPECT_TRUE(w.downP_Dropdowns[0].options().empty());
  EXPECT_EQ(w.downNotice.text(), "에디셔널 잠재옵션을 설정할 수 없는 아이템입니다.");

  w.upP_Dropdowns[0].SetValue(4);
  EXPECT_EQ(w.upNotice.text(), "이 아이템에는 레전더리 등급의 잠재옵션 목록이 없습니다.");
  (void)log.TakeErrors();
  // The upper potential has no list and the lower one is not possible, so nothing is left to
  // write: the stored rare grade stays although the dropdown says legendary.
  manager.CubePotentialApply();
  EXPECT_EQ(popUps.messages,
            Lines{"이 아이템에는 레전더리 등급의 잠재옵션 목록이 없습니다. 잠재옵션은 바뀌지 않았습니다."});
  EXPECT_TRUE(screen.calls.empty());  // nothing saved, nothing redrawn
  EXPECT_EQ(Stored().upPotentialGrade, G::Rare);
  EXPECT_EQ(info.Slot().upPotentialGrade, G::Rare);
}

TEST_F(CubePanel, AMissingListKeepsOnlyItsOwnPotential) {
  Item pocket(ItemType::Pocket, "옛 주머니", 140, 5, 5, 5, 5, 0, 5, 5, 0, 0, 0, 0, 0, 0);
  pocket.upPotentialPossible = pocket.downPotentialPossible = true;
  pocket.downPotentialGrade = G::Epic;
  pocket.downPotential = {Potential("STR : +3%"), Potential(), Potential()};
  Put(pocket);
  manager.Init();
  (void)log.TakeErrors();
  // Epic has no list for this kind, so the upper potential keeps grade None while the lower one is
  // still written.
  w.upP_Dropdowns[0].SetValue(2);
  (void)log.TakeErrors();
  // Grade 0 of the lower potential needs no list: it clears.
  w.downP_Dropdowns[0].SetValue(0);
  manager.CubePotentialApply();
  const Item stored = Stored();
  EXPECT_EQ(stored.upPotentialGrade, G::None);
  EXPECT_EQ(stored.downPotentialGrade, G::None);
  EXPECT_EQ(stored.downPotential[0], Potential());
  EXPECT_EQ(popUps.messages, (Lines{"큐브 옵션이 적용되었습니다.",
                                    "이 아이템에는 에픽 등급의 잠재옵션 목록이 없습니다. 잠재옵션은 바뀌지 않았습니다."}));
}

TEST_F(CubePanel, AnItemWithoutPotentialsOffersNothingAndApplyingDoesNothing) {
  Item ring(ItemType::Ring, "리스트레인트 링", 110, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
  ring.upPotentialPossible = ring.downPotentialPossible = false;
  Put(ring);
  manager.Init();
  for (const auto* d : {&w.upP_Dropdowns, &w.downP_Dropdowns})
    for (const Dropdown& box : *d) EXPECT_TRUE(box.options().empty());
  EXPECT_EQ(w.upNotice.text(), "잠재옵션을 설정할 수 없는 아이템입니다.");
  manager.CubePotentialApply();
  EXPECT_TRUE(popUps.messages.empty());
  EXPECT_TRUE(screen.calls.empty());
}

TEST_F(CubePanel, ShieldsAndBladesReadTheirSharedFolders) {
  // The levels sample the bands: 100, 110 and 200 give +12% as the first line, 250 gives +13%.
  const struct {
    ItemType type;
    int level;
    const char* firstLine;  // the first line of the legendary upper list of that folder and band
  } cases[] = {{ItemType::Shield, 100, "STR : +12%"}, {ItemType::Blade, 200, "STR : +12%"},
               {ItemType::Lapis, 250, "STR : +13%"},  {ItemType::SubWeapon2, 110, "STR : +12%"}};
  for (const auto& c : cases) {
    Item item(c.type, "보조", c.level, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    Put(item);
    manager.Init();
    w.upP_Dropdowns[0].SetValue(4);
    ASSERT_FALSE(w.upP_Dropdowns[1].options().empty()) << static_cast<int>(c.type);
    EXPECT_EQ(w.upP_Dropdowns[1].options().front(), c.firstLine);
    const Lines& first = w.upP_Dropdowns[1].options();
    EXPECT_NE(std::find(first.begin(), first.end(), "보스 몬스터 공격 시 데미지 : +40%"), first.end());
  }
}

}  // namespace
}  // namespace temset

/*
 * Drives a star force manager through its dropdowns and step methods, and checks what the labels
 * show, what the item in memory holds and what was written to the setting file. A test puts an
 * item in the slot, where needed picks the star or the amazing view, and then calls a step on the
 * manager. Both kinds of stars share one counter on the item, with a flag that tells which kind it
 * counts, so much of the checking is about switching between them. Refused and failed steps are
 * checked as closely as successful ones, since they must leave the item unchanged.
 */
#include "enhancement/star_force_manager.h"

#include <gtest/gtest.h>

#include "enhancement/slot_panel_fixture.h"

namespace temset {
namespace {

using Lines = std::vector<std::string>;
constexpr std::size_t kSlot = 9;

// The stat value goes to both STR and DEX, and the attack value to physical attack alone. INT, LUK
// and magic attack stay 0, which the later expectations of "no gain in a stat the item lacks" rest
// on.
Item Piece(ItemType type, int level, CharacterClassGroup group, int stat, int attack) {
  Item item(type, "시험 장비", level, stat, stat, 0, 0, 0, attack, 0, 0, 0, 0, 0, 10, 0);
  item.reqClassGroup = group;
  return item;
}

// The star panel over one slot of a real setting file.
struct StarPanel : testing::SlotPanel {
  StarPanel() : SlotPanel(kSlot) {}
  // Must stay above the manager: members are initialised in declaration order, and the manager's
  // constructor takes these widgets.
  StarForceWidgets w;
  StarForceManager manager{info, w};

  // Skips empty labels, so an expectation lists the visible lines in label order without padding
  // for the unused ones.
  Lines Shown() const {
    Lines lines;
    for (const Label& text : w.texts)
      if (!text.text().empty()) lines.push_back(text.text());
    return lines;
  }
  // Goes through the other option first, so that choosing 0 is a real change even when 0 was
  // already selected.
  void StarView() {
    w.dropdown.SetValue(1);
    w.dropdown.SetValue(0);
  }
  void AmazingView() {
    w.dropdown.SetValue(0);
    w.dropdown.SetValue(1);
  }
};

TEST(StarForceMaximum, ByLevelAtEveryBoundary) {
  // Neighbouring levels such as 94 and 95, or 137 and 138, stand on both sides of a step in the
  // maximum: a limit that is off by one level fails on one of the two.
  const struct {
    int level;
    int max;
  } cases[] = {{10, 5},  {94, 5},   {95, 8},   {100, 8},  {107, 8},  {108, 10}, {117, 10},
               {118, 15}, {127, 15}, {128, 20}, {137, 20}, {138, 25}, {200, 25}};
  for (const auto& c : cases) {
    Item item = Piece(ItemType::Helmet, c.level, CharacterClassGroup::NULL_, 0, 0);
    EXPECT_EQ(StarForceManager::GetMaxStarForce(item), c.max) << "level " << c.level;
  }
  // By level alone a 150 item would get 25, so the 15 can come only from the superior flag.
  Item superior = Piece(ItemType::Shoes, 150, CharacterClassGroup::NULL_, 0, 0);
  superior.isSuperior = true;
  EXPECT_EQ(StarForceManager::GetMaxStarForce(superior), 15);
  // With star force switched off, the maximum is the count the item already has: 22 here, not the
  // 25 that level 200 would give. The item therefore counts as being at its maximum.
  Item fixed = Piece(ItemType::Helmet, 200, CharacterClassGroup::NULL_, 0, 0);
  fixed.isStarForce = false;
  fixed.starforce = 22;
  EXPECT_EQ(StarForceManager::GetMaxStarForce(fixed), 22);
}

struct PreviewCase {
  const char* name;
  Item item;
  std::string label;
  Lines lines;
  // GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
  // raw bytes of the struct.
  friend void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }
};

// Takes the item by value, so the shared constants below are not altered. It sets the counter
// alone and adds none of the stats that reaching that count by steps would have given.
Item WithStars(Item item, int stars) {
  item.starforce = stars;
  return item;
}

Item With(Item item, const std::function<void(Item&)>& change) {
  change(item);
  return item;
}

class StarForcePreview : public StarPanel, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(StarForcePreview, ShowsTheNextStep) {
  Put(GetParam().item);
  StarView();
  EXPECT_TRUE(w.starForcePanel.shown());
  EXPECT_FALSE(w.amazingPanel.shown());
  EXPECT_EQ(w.starText.text(), GetParam().label);
  EXPECT_EQ(Shown(), GetParam().lines);
}

const Item kWarriorHelmet160 = Piece(ItemType::Helmet, 160, CharacterClassGroup::Warrior, 30, 0);
const Item kWeapon150 = Piece(ItemType::Weapon, 150, CharacterClassGroup::Warrior, 40, 150);

// The last argument turns case names into test names, so a name must be unique and hold only
// letters, digits and underscores. On what gets a line: a warrior's item shows STR and DEX, an INT
// of its own adds an INT line with the same +13 however small that INT is, and an item without a
// class group shows all four stats.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarForcePreview,
    ::testing::Values(
        // SF160: attack 10 - 0; stats 53 - 40 = 13 for STR and DEX; past 14 stars no max HP line.
        PreviewCase{"WarriorHelmet15", WithStars(kWarriorHelmet160, 15), "15성 -> 16성",
                    {"공격력 +10", "STR +13", "DEX +13"}},
        PreviewCase{"WarriorHelmet15WithOwnINT",
                    With(WithStars(kWarriorHelmet160, 15), [](Item& i) { i.basicINT = 3; }), "15성 -> 16성",
                    {"공격력 +10", "STR +13", "DEX +13", "INT +13"}},
        // Attack 0 - 0 plus the glove bonus 1 - 0; stats 10 - 8; gloves show no max HP.
        PreviewCase{"Gloves150From4", WithStars(Piece(ItemType::Gloves, 150, CharacterClassGroup::NULL_, 10, 0), 4),
                    "4성 -> 5성", {"공격력 +1", "마력 +1", "STR +2", "DEX +2", "INT +2", "LUK +2"}},
        // Growth 150 / 50 + 1 = 4 with no table step; a warrior's weapon without magic shows no magic line.
        PreviewCase{"Weapon150From0", kWeapon150, "0성 -> 1성",
                    {"공격력 +4", "STR +2", "DEX +2", "최대 HP + 5", "최대 MP + 5"}},
        // No growth past 15 stars: the table step 8 - 0; stats 51 - 40.
        PreviewCase{"Weapon150From15", WithStars(kWeapon150, 15), "15성 -> 16성", {"공격력 +8", "STR +11", "DEX +11"}},
        PreviewCase{"Helmet150From9", WithStars(Piece(ItemType::Helmet, 150, CharacterClassGroup::Warrior, 30, 0), 9),
                    "9성 -> 10성", {"STR +3", "DEX +3", "최대 HP + 25"}},
        PreviewCase{"Level100AtItsMaximum", WithStars(Piece(ItemType::Helmet, 100, CharacterClassGroup::NULL_, 5, 0), 8),
                    "8성(최대치)", {"스타포스 최대치 달성"}},
        PreviewCase{"ReadyMadeStars",
                    With(WithStars(Piece(ItemType::Helmet, 200, CharacterClassGroup::NULL_, 5, 0), 22),
                         [](Item& i) { i.isStarForce = false; }),
                    "22성(최대치)", {"스타포스 최대치 달성"}},
        // Superior steps: stats in the first five, attack from the sixth.
        PreviewCase{"SuperiorFrom0",
                    With(Piece(ItemType::Shoes, 150, CharacterClassGroup::NULL_, 10, 0), [](Item& i) { i.isSuperior = true; }),
                    "0성 -> 1성", {"STR +19", "DEX +19", "INT +19", "LUK +19"}},
        PreviewCase{"SuperiorFrom5",
                    With(WithStars(Piece(ItemType::Shoes, 150, CharacterClassGroup::NULL_, 10, 0), 5),
                         [](Item& i) { i.isSuperior = true; }),
                    "5성 -> 6성", {"공격력 +9", "마력 +9"}},
        // An amazing item starts again from 0 stars of star force.
        PreviewCase{"AmazingItem",
                    With(WithStars(kWarriorHelmet160, 7), [](Item& i) { i.isAmazing = true; }), "0성 -> 1성",
                    {"STR +2", "DEX +2", "최대 HP + 5"}}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

TEST_F(StarPanel, StarsGoUpToTheMaximumAndDownAgainSavingEachStep) {
  Put(Piece(ItemType::Helmet, 100, CharacterClassGroup::Warrior, 10, 0));
  StarView();
  for (int n = 1; n <= 8; ++n) {
    manager.StarForceUp();
    EXPECT_EQ(Cur().starforce, n);
    EXPECT_EQ(Stored().starforce, n) << "every step is saved";
  }
  // SF130S at 8 stars: 19 in each of the warrior's stats.
  EXPECT_EQ(Cur()._starforceSTR, 19);
  EXPECT_EQ(Stored()._starforceSTR, 19);
  EXPECT_EQ(w.starText.text(), "8성(최대치)");
  // Taken at 8 stars, the maximum for level 100, so that the refused ninth step can be compared
  // with the whole file and not just with the counter.
  const std::string file = testing::ReadFile(logic.GetCurPath());
  manager.StarForceUp();
  EXPECT_EQ(Cur().starforce, 8);
  EXPECT_EQ(testing::ReadFile(logic.GetCurPath()), file) << "a refused step saves nothing";

  manager.StarForceDown();
  manager.StarForceDown();
  EXPECT_EQ(Stored().starforce, 6);
  EXPECT_EQ(Cur()._starforceSTR, 13);
  EXPECT_EQ(w.starText.text(), "6성 -> 7성");
  // Eight steps up and two down make 10. The refused step must add neither a combat power update
  // nor a redraw.
  EXPECT_EQ(std::count(screen.calls.begin(), screen.calls.end(), "ShowCombatPower"), 10);
  EXPECT_EQ(info.redraws, 10);
  EXPECT_TRUE(popUps.messages.empty()) << "star steps pop nothing up";
}

struct Transition {
  const char* name;
  bool amazing;
  int stars;
  // A pointer to member lets one test body run whichever step the row names.
  void (StarForceManager::*action)();
  bool amazingAfter;
  int starsAfter;
  friend void PrintTo(const Transition& t, std::ostream* os) { *os << t.name; }
};

class Transitions : public StarPanel, public ::testing::WithParamInterface<Transition> {};

TEST_P(Transitions, MoveBetweenTheTwoKinds) {
  const Transition& t = GetParam();
  Item item = Piece(ItemType::Helmet, 150, CharacterClassGroup::Warrior, 30, 0);  // maximum 25
  item.isAmazing = t.amazing;
  item.starforce = t.stars;
  // Starts the amazing stats at a nonzero value. Otherwise the later check that they were cleared
  // would pass even if nothing cleared them.
  if (t.amazing) item.amazingSTR = item.amazingDEX = item.amazingMaxHP = 40;
  Put(item);
  (manager.*t.action)();
  EXPECT_EQ(Stored().isAmazing, t.amazingAfter);
  EXPECT_EQ(Stored().starforce, t.starsAfter);
  // Holds for the one row where a star force step is taken on an amazing item: its 7 amazing stars
  // are dropped, their stats are cleared and it goes on as a star force item with 1 star.
  if (t.amazing && !t.amazingAfter) {
    EXPECT_EQ(Cur().amazingSTR, 0);
    EXPECT_EQ(Cur().amazingMaxHP, 0);
  }
}

using M = StarForceManager;
// Going up in the other kind switches the item over and starts at 1, whatever the count was. Going
// down never switches: star force down leaves an amazing item at 7, and the reset to zero clears
// an ordinary item's 10 stars without making it amazing.
INSTANTIATE_TEST_SUITE_P(
    StateTable, Transitions,
    ::testing::Values(Transition{"StarUp", false, 10, &M::StarForceUp, false, 11},
                      Transition{"StarUpAtMaximum", false, 25, &M::StarForceUp, false, 25},
                      Transition{"StarDown", false, 10, &M::StarForceDown, false, 9},
                      Transition{"StarDownAtZero", false, 0, &M::StarForceDown, false, 0},
                      Transition{"AmazingUpGivesUpTheStars", false, 10, &M::AmazingUp, true, 1},
                      Transition{"AmazingToZeroOfStarForce", false, 10, &M::AmazingToZero, false, 0},
                      Transition{"AmazingUp", true, 3, &M::AmazingUp, true, 4},
                      Transition{"AmazingUpAtFifteen", true, 15, &M::AmazingUp, true, 15},
                      Transition{"StarUpOfAnAmazingItem", true, 7, &M::StarForceUp, false, 1},
                      Transition{"StarDownOfAnAmazingItem", true, 7, &M::StarForceDown, true, 7},
                      Transition{"AmazingToZero", true, 7, &M::AmazingToZero, true, 0}),
    [](const ::testing::TestParamInfo<Transition>& info) { return std::string(info.param.name); });

TEST_F(StarPanel, AnAmazingRingTakesItsStatBonus) {
  // A level-145 ring with STR and DEX and attack of its own.
  Item ring = Piece(ItemType::Ring, 145, CharacterClassGroup::NULL_, 5, 2);
  ring.isAmazing = true;
  ring.starforce = 2;
  Put(ring);
  AmazingView();
  EXPECT_EQ(w.amazingText.text(), "2성 -> 3성");
  EXPECT_EQ(Shown(), (Lines{"STR +21", "DEX +21", "(보너스 능력치 미포함)"}));
  // The ring has attack of its own, but this step gives stats and no attack, so there is no attack
  // bonus to offer.
  EXPECT_TRUE(w.amazingDropdowns[0].options().empty());
  EXPECT_EQ(w.amazingDropdowns[1].options(), (Lines{"스텟 보너스", "+1", "+2"}));
  EXPECT_TRUE(w.amazingDropdowns[2].options().empty());

  // The value is a position in the list. Position 0 is the caption, so 2 picks "+2".
  w.amazingDropdowns[1].SetValue(2);
  manager.AmazingUp();
  EXPECT_EQ(Stored().amazingSTR, 23);  // 21 + 2
  EXPECT_EQ(Stored().amazingDEX, 23);
  EXPECT_EQ(Stored().amazingINT, 0) << "a stat the ring lacks gets nothing";
  EXPECT_EQ(w.amazingDropdowns[1].value(), 0) << "the bonus is chosen anew for every step";

  // From 6 stars the step gives attack: AZ140 entry 6 is 9, and option 1 is +2 there.
  Cur().starforce = 6;
  AmazingView();
  EXPECT_EQ(Shown(), (Lines{"공격력 +9", "(보너스 능력치 미포함)"}));
  EXPECT_EQ(w.amazingDropdowns[1].options(), (Lines{"스텟 보너스", "+2"}));
  // Position 1 is "+2" in this list, where it was "+1" in the earlier one. The bonus goes to the
  // stats even though the step itself gives attack: STR becomes 23 + 2 = 25 and attack is the
  // plain 9.
  w.amazingDropdowns[1].SetValue(1);
  manager.AmazingUp();
  EXPECT_EQ(Cur().starforce, 7);
  EXPECT_EQ(Cur().amazingATK, 9);
  EXPECT_EQ(Cur().amazingMAG, 0) << "no magic attack of its own";
  EXPECT_EQ(Cur().amazingSTR, 25);
}

TEST_F(StarPanel, AnAmazingHelmetTakesItsMaxHPBonusAndNoAttackItLacks) {
  Put(Piece(ItemType::Helmet, 130, CharacterClassGroup::Warrior, 30, 0));
  AmazingView();
  EXPECT_EQ(w.amazingText.text(), "0성 -> 1성");
  EXPECT_EQ(w.amazingDropdowns[2].options(), (Lines{"최대 Hp 보너스", "+50"}));
  w.amazingDropdowns[2].SetValue(1);
  manager.AmazingUp();
  EXPECT_TRUE(Cur().isAmazing);
  EXPECT_EQ(Cur().amazingSTR, 14);
  EXPECT_EQ(Cur().amazingDEX, 14);
  EXPECT_EQ(Cur().amazingMaxHP, 50);
  EXPECT_EQ(Cur()._starforceSTR, 0) << "amazing stars give no star-force layer";
  // Nine more steps with no bonus chosen. Steps 1 to 5 add up to 90 STR, and steps 6 to 10 add no
  // stat; the attack stays 0 because the helmet has none.
  for (int k = 0; k < 9; ++k) manager.AmazingUp();
  EXPECT_EQ(Cur().starforce, 10);
  EXPECT_EQ(Cur().amazingATK, 0);
  EXPECT_EQ(Cur().amazingSTR, 14 + 15 + 17 + 20 + 24);
}

TEST_F(StarPanel, AnAmazingWeaponGrowsWithItsAttackAndTakesTheAttackBonus) {
  Put(kWeapon150);
  AmazingView();
  // Growth (150 + 0) / 50 + 1 = 4; STR and DEX 19 at step 1.
  EXPECT_EQ(Shown(), (Lines{"공격력 +4", "STR +19", "DEX +19", "(보너스 능력치 미포함)"}));
  EXPECT_EQ(w.amazingDropdowns[0].options(), (Lines{"공/마 보너스", "+1"}));
  w.amazingDropdowns[0].SetValue(1);
  manager.AmazingUp();
  // Growth 4 plus the chosen 1. The attack bonus does not reach the stats, so STR stays at 19.
  EXPECT_EQ(Cur().amazingATK, 5);
  EXPECT_EQ(Cur().amazingSTR, 19);
}

TEST_F(StarPanel, RefusedItemsSayWhyAndStayAsTheyAre) {
  const struct {
    const char* name;
    std::function<void(Item&)> make;
    std::string reason;
  } cases[] = {
      {"zero", [](Item& i) { i.reqClass = CharacterClass::Zero; }, "제로 무기는 놀장 불가능"},
      {"superior", [](Item& i) { i.isSuperior = true; }, "슈페리얼 장비는 놀장 불가능"},
      {"level 151", [](Item& i) { i.reqLev = 151; }, "150레벨 초과하는 아이템은 놀장 불가능"},
  };
  for (const auto& c : cases) {
    // A level 150 helmet may take amazing stars, so the single change made by the case is what
    // causes the refusal. Level 151 is the first level past the limit.
    Item item = WithStars(Piece(ItemType::Helmet, 150, CharacterClassGroup::Warrior, 30, 0), 5);
    c.make(item);
    Put(item);
    AmazingView();
    EXPECT_EQ(w.amazingText.text(), "놀장 불가능") << c.name;
    EXPECT_EQ(Shown(), Lines{c.reason}) << c.name;
    const std::string file = testing::ReadFile(logic.GetCurPath());
    manager.AmazingUp();
    manager.AmazingToZero();
    EXPECT_EQ(testing::ReadFile(logic.GetCurPath()), file) << c.name;
    EXPECT_EQ(Cur().starforce, 5) << c.name;
    // Removes the file of this case before the next one puts its own item.
    files::Delete(logic.GetCurPath());
  }
}

TEST_F(StarPanel, AmazingFifteenIsTheMaximum) {
  Item item = Piece(ItemType::Helmet, 150, CharacterClassGroup::Warrior, 30, 0);
  item.isAmazing = true;
  item.starforce = 15;
  Put(item);
  AmazingView();
  EXPECT_EQ(w.amazingText.text(), "15성(최대치)");
  EXPECT_EQ(Shown(), Lines{"놀장 최대치 달성"});
  // No further step exists at 15, so there is nothing a bonus could be added to.
  for (const Dropdown& bonus : w.amazingDropdowns) EXPECT_TRUE(bonus.options().empty());
}

TEST_F(StarPanel, AFailedSaveLeavesTheStarsAsTheyWere) {
  Put(WithStars(kWarriorHelmet160, 3));
  StarView();
  // Keeps the same data but points the current path into a folder that was not created, so the
  // next save fails. This must come after the item is put, which needs a working path.
  logic.SetItems(logic.GetItemSettingData(), files::Join(temp.path() + "/missing", "별.json"));
  manager.StarForceUp();
  // The counter is back at 3 and the label still offers 3 to 4: a step whose save fails must not
  // remain in memory, or the panel and the file would disagree.
  EXPECT_EQ(Cur().starforce, 3);
  EXPECT_EQ(w.starText.text(), "3성 -> 4성");
  EXPECT_EQ(popUps.messages, Lines{"템셋팅을 저장하지 못했습니다!"});
  EXPECT_EQ(log.error, Lines{"템셋팅 파일을 쓸 수 없습니다: " + logic.GetCurPath()});
  // Takes the expected error out once it is checked, so that it is not counted as an unexpected
  // one afterwards.
  log.error.clear();
}

}  // namespace
}  // namespace temset

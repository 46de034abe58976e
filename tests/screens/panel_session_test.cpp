/*
 * Tests a session that opens one item of a setting file, lets the star-force and bonus-stat panels
 * work on it in memory, and writes the file when Save is called. Every session test starts from
 * the same hero setting, written to a temporary folder, whose slots are picked to sit at the
 * limits of the panels' rules. One table runs the same steps on a session and on the app's own
 * panels and compares the two files; a second checks that a refused action gives its reason and
 * changes nothing. The remaining tests cover opening, the lines drawn for each panel, a failed
 * save and the option texts.
 */
#include "screens/panel_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "enhancement/item_info_fixture.h"
#include "evaluation/combat_power.h"
#include "platform/files.h"
#include "rules/star_force_stats.h"
#include "screens/bonus_panel_host.h"
#include "screens/star_panel_host.h"
#include "storage/setting_json.h"
#include "support/slot_item_info.h"

namespace temset {
namespace {

using Lines = std::vector<std::string>;

// The stat goes in twice, as STR and as DEX, so a piece with stat 0 shows no stat lines of its
// own. The stars are merely noted here; the stats they bring are worked out later, in Hero().
Item Piece(ItemType type, std::string name, int level, int stat, int attack, int stars = 0) {
  Item item(type, std::move(name), level, stat, stat, 0, 0, 0, attack, 0, 0, 0, 0, 0, 10, 0);
  item.reqClassGroup = CharacterClassGroup::Warrior;
  item.starforce = stars;
  return item;
}

// Each named slot stands for one rule: the rings lie on either side of the level-150 limit for
// amazing, the shirt has all the stars its level allows, the pants are at the amazing maximum, and
// the shoes are superior. Slot 3 must stay empty, since a test opens it to get the refusal.
constexpr std::size_t kRing145 = 0, kRing151 = 1, kDagger = 7, kHelmet = 9, kShirtAtMax = 12, kAmazing15 = 13,
                      kSuperior = 14;

// Builds the same setting on every call. The tests depend on that: the session's file, the app's
// file and the expected starting power each come from a separate call.
ItemSettingData Hero() {
  ItemSettingData d("세션", CharacterClassGroup::Warrior, CharacterClass::Hero);
  d.plusStat.Level = 200;
  d.items[kRing145] = Piece(ItemType::Ring, "반지", 145, 5, 2);
  d.items[kRing151] = Piece(ItemType::Ring, "높은 반지", 151, 5, 2);
  d.items[kDagger] = Piece(ItemType::Weapon, "단검", 150, 0, 100);
  d.items[kDagger].weaponType = WeaponType::Dagger;
  d.items[kHelmet] = Piece(ItemType::Helmet, "투구", 160, 30, 0, 15);
  d.items[kShirtAtMax] = Piece(ItemType::Shirt, "옷", 100, 5, 0, 8);  // the maximum of level 100
  d.items[kAmazing15] = Piece(ItemType::Pants, "바지", 150, 10, 0, 15);
  d.items[kAmazing15].isAmazing = true;
  d.items[kSuperior] = Piece(ItemType::Shoes, "신발", 150, 10, 0);
  d.items[kSuperior].isSuperior = true;
  // Exactly one item, so that inventory place 0 opens and place 1 is the first that does not
  // exist.
  d.Inventory.push_back(Piece(ItemType::Helmet, "가방 투구", 200, 10, 0));
  // As the app keeps them: the star-force stats follow the stars.
  for (Item& item : d.items)
    if (!item.IsEmpty()) UpdateStarForceStats(item);
  for (Item& item : d.Inventory) UpdateStarForceStats(item);
  CompleteForSave(d);
  return d;
}

// Returns the path so that a fixture can write the file while initialising the member that holds
// it. The check is an EXPECT because ASSERT macros need a function that returns void.
std::string WriteSetting(const std::string& path, const ItemSettingData& data) {
  EXPECT_TRUE(files::WriteAtomically(path, WriteSettingJson(data)));
  return path;
}

ItemPlace Slot(std::size_t i) { return {ItemPlace::Where::Slot, i}; }

// The order of the members matters: path writes its file into temp, and original then reads that
// file, so each has to come after the one it uses.
struct SessionTest : ::testing::Test {
  testing::TempFolder temp;
  testing::LogCapture log;
  std::string path = WriteSetting(temp.File("세션.json"), Hero());
  std::string original = testing::ReadFile(path);

  // On failure this records the error and returns a null pointer, so a caller has to assert the
  // result before using it.
  std::unique_ptr<PanelSession> Open(ItemPlace place) {
    PanelSession::Opened opened = PanelSession::Open(testing::ShippedResources(), path, place);
    EXPECT_TRUE(opened.session) << opened.error;
    return std::move(opened.session);
  }
  // Any logged error still waiting here fails the test. A test that provokes one has to remove it
  // with log.TakeErrors().
  void TearDown() override { testing::ExpectNoErrorsLeft(log); }
};

TEST_F(SessionTest, OpensOnlyWhatTheAppCanOpen) {
  testing::WriteFile(temp.File("broken.json"), "{\"settingName\": ");
  const struct {
    std::string file;
    ItemPlace place;
    std::string error;
  } cases[] = {
      {temp.File("missing.json"), Slot(kDagger), temp.File("missing.json") + ": not an item setting (cannot be read)"},
      {temp.File("broken.json"), Slot(kDagger), temp.File("broken.json") + ": not an item setting ("},
      {path, Slot(25), "slot 25 does not exist (slots are 0-24)"},
      {path, Slot(3), "slot 3 is empty"},
      {path, {ItemPlace::Where::Inventory, 1}, "inventory 1 does not exist (the inventory's places are 0-0)"},
  };
  for (const auto& c : cases) {
    const PanelSession::Opened opened = PanelSession::Open(testing::ShippedResources(), c.file, c.place);
    EXPECT_FALSE(opened.session) << c.error;
    // Just the start of the error is compared, so the expected text for broken.json can stop at
    // the bracket, before the parser's own details.
    EXPECT_EQ(opened.error.substr(0, c.error.size()), c.error);
  }
  auto bag = Open({ItemPlace::Where::Inventory, 0});
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->item().name, "가방 투구");
}

// The same controls set and buttons pressed, once on the session and once on the app's panels over the app's
// apply path, which saves every step: the session's one save writes the same file.
struct AppPanels {
  // Uses a folder of its own, so the app's file can share the session file's name without
  // overwriting it. The members below are built from those above, such as fileManager from temp,
  // list and popUps, so their order has to stay.
  testing::TempFolder temp;
  Container list;
  testing::PopUpRecorder popUps;
  testing::ScreenCalls screen;
  ISFileManager fileManager{temp.path(), list, popUps};
  ItemSettingLogic logic{testing::ShippedResources()};
  // Held by pointer because it can be built only after the constructor has loaded the setting into
  // logic; star and bonus in turn are built over it.
  std::unique_ptr<testing::SlotItemInfo> info;
  StarForceWidgets w;
  std::unique_ptr<StarForceManager> star;
  std::array<Dropdown, BonusPanelHost::kLines> kinds, values;
  std::array<Panel, 2> explanations;
  std::unique_ptr<AdditionalManager> bonus;

  explicit AppPanels(std::size_t slot) {
    const std::string path = WriteSetting(files::Join(temp.path(), "세션.json"), Hero());
    logic.SetItems(*fileManager.GetItemSettingData(path), path);
    info = std::make_unique<testing::SlotItemInfo>(logic, fileManager, screen, popUps, slot);
    star = std::make_unique<StarForceManager>(*info, w);
    std::vector<Dropdown*> k, v;
    const auto& labels = AdditionalKindLabels();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      // The kind boxes get their options before the manager is built over them. The value boxes
      // start empty, since their options depend on the kind chosen.
      kinds[i].AddOptions({labels.begin(), labels.end()});
      k.push_back(&kinds[i]);
      v.push_back(&values[i]);
    }
    bonus = std::make_unique<AdditionalManager>(*info, logic, fileManager, popUps, k, v,
                                                std::array<Panel*, 2>{&explanations[0], &explanations[1]});
  }
  // Brings the panel to a known view whatever the step before left. Calling OnDropdownChanged
  // directly draws view 0 without relying on SetValue to report a change when the box already
  // stands at 0. View 0 is star force and view 1 is amazing.
  void View(int view) {
    w.dropdown.SetValue(0);
    star->OnDropdownChanged(w.dropdown);
    w.dropdown.SetValue(view);
  }
};

// One action in two forms. The session's form returns an Outcome that can be checked; the app's
// returns nothing, so its effect shows in the power and the saved file.
struct Step {
  std::function<Outcome(PanelSession&)> session;
  std::function<void(AppPanels&)> app;
};

// The session is called directly, while the app's side first has to bring up the view that its
// button belongs to.
const Step kStarUp{[](PanelSession& s) { return s.star().StarForceUp(); },
                   [](AppPanels& a) {
                     a.View(0);
                     a.star->StarForceUp();
                   }};
const Step kAmazingReset{[](PanelSession& s) { return s.star().AmazingToZero(); },
                         [](AppPanels& a) {
                           a.View(1);
                           a.star->AmazingToZero();
                         }};

// Option 0 of each bonus box is its label, so a taken bonus is option 1. The stat bonus carries
// its own option number: 2 picks "+2". The boxes stand in the order attack, stat, max HP.
Step AmazingUp(AmazingBonuses b) {
  return {[b](PanelSession& s) { return s.star().AmazingUp(b); },
          [b](AppPanels& a) {
            a.View(1);
            if (b.attack) a.w.amazingDropdowns[0].SetValue(1);
            if (b.stat) a.w.amazingDropdowns[1].SetValue(*b.stat);
            if (b.maxHP) a.w.amazingDropdowns[2].SetValue(1);
            a.star->AmazingUp();
          }};
}

Step Bonus(std::vector<BonusChoice> lines) {
  return {[lines](PanelSession& s) { return s.bonus().Apply(lines); },
          [lines](AppPanels& a) {
            // Clears the lines left by an earlier step. The session gets the full list of lines on
            // each Apply, so the app's panel must start empty as well to match it.
            a.bonus->UIReset();
            for (std::size_t i = 0; i < lines.size(); ++i) {
              // The kind is set before the value, because the value is an index into the options
              // of that kind.
              a.kinds[i].SetValue(lines[i].kind);
              a.values[i].SetValue(lines[i].value);
            }
            a.bonus->AdditionalApply();
          }};
}

// The messages are those the session should have collected after all the steps. PrintTo makes a
// failing case print its name instead of its raw bytes.
struct SameAsTheApp {
  const char* name;
  std::size_t slot;
  std::vector<Step> steps;
  Lines messages;
  friend void PrintTo(const SameAsTheApp& c, std::ostream* os) { *os << c.name; }
};

class SessionAsTheApp : public SessionTest, public ::testing::WithParamInterface<SameAsTheApp> {};

TEST_P(SessionAsTheApp, WritesWhatTheAppWrites) {
  const SameAsTheApp& c = GetParam();
  auto session = Open(Slot(c.slot));
  ASSERT_TRUE(session);
  AppPanels app(c.slot);
  for (const Step& step : c.steps) {
    const Outcome outcome = step.session(*session);
    // A refused step would leave both sides unchanged and let the file comparison pass without
    // testing anything, so each step has to be accepted.
    EXPECT_FALSE(outcome.refused) << (outcome.reasons.empty() ? "" : outcome.reasons[0]);
    step.app(app);
  }
  EXPECT_EQ(testing::ReadFile(path), original) << "nothing is written before Save";
  EXPECT_EQ(session->messages(), c.messages);
  EXPECT_EQ(session->PowerNow(), app.logic.GetCombatPower());
  // The power before is worked out from a fresh Hero(), which shows that it still describes the
  // item as opened after the steps have run.
  EXPECT_EQ(session->powerBefore(), CombatPowerText(Hero(), app.logic.setOptionPrefabs));
  // Save returns a value only when it fails, namely the message to show, so a false result means
  // that the file was written.
  EXPECT_FALSE(session->Save());
  // The files are compared whole, so one save after the last step has to match the app's file,
  // which was saved after every step.
  EXPECT_EQ(testing::ReadFile(path), testing::ReadFile(app.logic.GetCurPath()));
  EXPECT_EQ(testing::FileNames(temp.path()), (Lines{"세션.json"})) << "no temporary left behind";
}

const Lines kApplied{"추가 옵션이 적용되었습니다."};

// Star steps leave no message and each bonus step leaves one. The shirt has no room for more
// stars, yet its amazing step has to be accepted. In the helmet case the second step's first line
// is {0, 0}, no kind, so the lines of the first step must be replaced and not added to.
INSTANTIATE_TEST_SUITE_P(
    Steps, SessionAsTheApp,
    ::testing::Values(
        SameAsTheApp{"TwoStarsOnTheDagger", kDagger, {kStarUp, kStarUp}, {}},
        SameAsTheApp{"AmazingWithTheAttackBonus", kDagger, {AmazingUp({true, {}, false}), AmazingUp({})}, {}},
        SameAsTheApp{"AmazingRingWithItsStatBonus", kRing145, {AmazingUp({false, 2, false})}, {}},
        SameAsTheApp{"AmazingShirtThenReset", kShirtAtMax, {AmazingUp({false, {}, true}), kAmazingReset}, {}},
        SameAsTheApp{"StarThenBonusLines", kDagger, {kStarUp, Bonus({{1, 0}, {13, 4}})}, kApplied},
        SameAsTheApp{"BonusTwiceOnTheHelmet",
                     kHelmet,
                     {Bonus({{5, 4}, {6, 0}}), Bonus({{0, 0}, {11, 2}})},
                     {kApplied[0], kApplied[0]}}),
    [](const ::testing::TestParamInfo<SameAsTheApp>& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  ItemPlace place;
  std::function<Outcome(PanelSession&)> action;
  Lines reasons;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class SessionRefusals : public SessionTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SessionRefusals, ChangeNothingAndSayWhy) {
  const RefusalCase& c = GetParam();
  auto session = Open(c.place);
  ASSERT_TRUE(session);
  // The item is kept as JSON text, so one string comparison covers every field that is written,
  // whichever of them an action might have touched.
  const std::string before = WriteItemJson(session->item(), false);
  const Outcome outcome = c.action(*session);
  EXPECT_TRUE(outcome.refused);
  EXPECT_EQ(outcome.reasons, c.reasons);
  EXPECT_EQ(WriteItemJson(session->item(), false), before);
  EXPECT_EQ(session->PowerNow(), session->powerBefore());
  EXPECT_TRUE(session->messages().empty());
  EXPECT_EQ(testing::ReadFile(path), original);
}

Outcome StarUp(PanelSession& s) { return s.star().StarForceUp(); }
Outcome AmazingUpPlain(PanelSession& s) { return s.star().AmazingUp({}); }
// The lines are copied into the returned function, because it runs long after the table row that
// made it.
std::function<Outcome(PanelSession&)> BonusLines(std::vector<BonusChoice> lines) {
  return [lines](PanelSession& s) { return s.bonus().Apply(lines); };
}

// The reasons take three forms: the panel's own sentence, the next step its view shows, or a text
// naming the box and the options it has. Box numbers start at 0, so in SameKindTwice the second
// STR is kind1. Several cases take the first option past the end, such as kind 18 of 0-17 and
// value 5 of 0-4.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionRefusals,
    ::testing::Values(
        // The star panel refuses silently; its view holds the reason.
        RefusalCase{"StarsAtTheMaximum", Slot(kShirtAtMax), StarUp, {"스타포스 최대치 달성"}},
        RefusalCase{"AmazingAboveLevel150", Slot(kRing151), AmazingUpPlain, {"150레벨 초과하는 아이템은 놀장 불가능"}},
        RefusalCase{"AmazingOnASuperior", Slot(kSuperior), AmazingUpPlain, {"슈페리얼 장비는 놀장 불가능"}},
        RefusalCase{"AmazingAtFifteen", Slot(kAmazing15), AmazingUpPlain, {"놀장 최대치 달성"}},
        RefusalCase{"ResetAboveLevel150",
                    Slot(kRing151),
                    [](PanelSession& s) { return s.star().AmazingToZero(); },
                    {"150레벨 초과하는 아이템은 놀장 불가능"}},
        // No reason line: the step the view shows.
        RefusalCase{
            "StarDownAtZero", Slot(kDagger), [](PanelSession& s) { return s.star().StarForceDown(); }, {"0성 -> 1성"}},
        RefusalCase{"StarDownOfAnAmazingItem",
                    Slot(kAmazing15),
                    [](PanelSession& s) { return s.star().StarForceDown(); },
                    {"0성 -> 1성"}},
        RefusalCase{"StatOptionNotOffered",
                    Slot(kRing145),
                    [](PanelSession& s) {
                      // The stat box offers options 0-2, the label and two bonuses, so 3 is the
                      // first that does not exist.
                      return s.star().AmazingUp({false, 3, false});
                    },
                    {"stat: no option 3 for this item (options 0-2)"}},
        RefusalCase{"AttackBonusOfAHelmet",
                    Slot(kHelmet),
                    [](PanelSession& s) {
                      // Asking for the attack bonus means option 1 of its box. A helmet has no
                      // such box, so the message says that none is offered rather than giving a
                      // range.
                      return s.star().AmazingUp({true, {}, false});
                    },
                    {"atk: no option 1 for this item (it offers none)"}},
        RefusalCase{
            "BonusOnARing", Slot(kRing145), BonusLines({{1, 0}}), {"이 아이템에는 추가 옵션을 부여할 수 없습니다."}},
        RefusalCase{"BossDamageOnAHelmet",
                    Slot(kHelmet),
                    BonusLines({{16, 0}}),
                    {"kind0: the panel sets 보스 몬스터 공격 시 데미지 % back to 없음"}},
        RefusalCase{
            "SameKindTwice", Slot(kDagger), BonusLines({{1, 0}, {1, 1}}), {"kind1: the panel sets STR back to 없음"}},
        RefusalCase{
            "NoSuchKind", Slot(kDagger), BonusLines({{18, 0}}), {"kind0: no option 18 for this item (options 0-17)"}},
        RefusalCase{
            "NoSuchGrade", Slot(kDagger), BonusLines({{1, 5}}), {"value0: no option 5 for this item (options 0-4)"}},
        RefusalCase{"ValueWithoutKind",
                    Slot(kDagger),
                    BonusLines({{0, 1}}),
                    {"value0: no option 1 for this item (it offers none)"}},
        RefusalCase{"MoreLinesThanThePanel",
                    Slot(kDagger),
                    BonusLines({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {11, 0}}),
                    {"the bonus-stat panel has 4 lines"}}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The combat-power line stands as "전투력 …" where only its place is checked: its figures are worked out in
// tests/enhancement/power_line_test.cpp and the CLI's tests.
std::vector<std::string> Printed(const std::vector<PanelLine>& lines) {
  // Turns the drawn lines into text that can be compared. A label stays as it is; a box becomes
  // its name and its options, with * before the selected one, as in "stat: 스텟 보너스 +1 *+2". A box
  // without options is just its name and a colon.
  std::vector<std::string> out;
  for (const PanelLine& l : lines) {
    if (l.kind == PanelLine::Kind::Label) {
      // Only a line that starts with "전투력 +" is shortened. Any other wording is kept whole and so
      // would fail the comparison.
      out.push_back(l.text.rfind("전투력 +", 0) == 0 ? "전투력 …" : l.text);
      continue;
    }
    std::string d = l.name + ":";
    for (std::size_t k = 0; k < l.options.size(); ++k)
      d += (static_cast<int>(k) == l.selected ? " *" : " ") + l.options[k];
    out.push_back(d);
  }
  return out;
}

TEST_F(SessionTest, DrawsThePanelsInScreenOrder) {
  auto dagger = Open(Slot(kDagger));
  ASSERT_TRUE(dagger);
  // The Show calls draw a panel for the item without applying anything, so the next view still
  // starts from 0 stars.
  dagger->star().ShowStarForce();
  const std::string starView = StarPanelHost::ViewOptions()[0], amazingView = StarPanelHost::ViewOptions()[1];
  // Level 150, 0 -> 1 star: growth 100 / 50 + 1 = 3 attack; SF150S gives 2 to a warrior's STR and DEX; the
  // first step of SFHPMPBonus is 5 for a weapon's HP and MP.
  EXPECT_EQ(Printed(dagger->star().Lines()), (Lines{"view: *" + starView + " " + amazingView, "0성 -> 1성", "공격력 +3",
                                                    "STR +2", "DEX +2", "최대 HP + 5", "최대 MP + 5", "전투력 …"}));
  ASSERT_FALSE(dagger->star().ShowAmazing({true, {}, false}).refused);
  // The amazing growth is the same 3; the dagger has no stats of its own, so only its attack line.
  EXPECT_EQ(Printed(dagger->star().Lines()), (Lines{"view: " + starView + " *" + amazingView, "0성 -> 1성", "공격력 +3",
                                                    "(보너스 능력치 미포함)", "전투력 …", "atk: 공/마 보너스 *+1"}));

  auto ring = Open(Slot(kRing145));
  ASSERT_TRUE(ring);
  ASSERT_FALSE(ring->star().ShowAmazing({false, 2, false}).refused);
  // AZ145S step 1 is 18 for the STR and DEX the ring has; a ring takes no attack bonus, so no attack box.
  EXPECT_EQ(Printed(ring->star().Lines()), (Lines{"view: " + starView + " *" + amazingView, "0성 -> 1성", "STR +18",
                                                  "DEX +18", "(보너스 능력치 미포함)", "전투력 …",
                                                  "stat: 스텟 보너스 +1 *+2"}));
  // Showing the panel for a ring is accepted and explains itself in its first line; applying a
  // line to the same ring is refused, as the BonusOnARing case checks.
  ASSERT_FALSE(ring->bonus().Show({}).refused);
  const Lines bonus = Printed(ring->bonus().Lines());
  // The ring takes no bonus stats: the button would change nothing, so there is no combat-power line.
  ASSERT_EQ(bonus.size(), 1 + 2 * BonusPanelHost::kLines);
  // The message comes first, then a kind box and a value box for each line, so line n has its kind
  // at index 1 + 2n and its value right after it.
  EXPECT_EQ(bonus[0], "이 아이템에는 추가 옵션을 부여할 수 없습니다.");
  EXPECT_EQ(bonus[1].rfind("kind0: *없음 STR", 0), 0u);
  // With no kind chosen there is nothing to pick a value from, so the box has no options.
  EXPECT_EQ(bonus[2], "value0:");

  auto helmet = Open(Slot(kHelmet));
  ASSERT_TRUE(helmet);
  // Level 160: attack grade 3 of a non-weapon is 3.
  const std::vector<BonusChoice> attackOnLine1{{0, 0}, {13, 0}};
  ASSERT_FALSE(helmet->bonus().Show(attackOnLine1).refused);
  const Lines lines = Printed(helmet->bonus().Lines());
  EXPECT_EQ(lines[0], "추가 옵션을 선택한 뒤 적용을 누르세요.");
  EXPECT_EQ(lines[3].rfind("kind1: 없음", 0), 0u);
  EXPECT_NE(lines[3].find("*공격력"), std::string::npos);
  // Option 0 is the lowest grade, +3, and each further option adds 1, up to +7 for option 4.
  EXPECT_EQ(lines[4], "value1: *공격력 +3 공격력 +4 공격력 +5 공격력 +6 공격력 +7");
}

TEST_F(SessionTest, AFailedSaveSaysSoAndLeavesTheFile) {
  auto session = Open(Slot(kDagger));
  ASSERT_TRUE(session);
  // Gives the session a change that has not been written yet, so the save that follows has
  // something to lose.
  ASSERT_FALSE(session->star().StarForceUp().refused);
  // The folder goes away under the session: the save cannot even write its temporary.
  files::RemoveTree(temp.path());
  EXPECT_EQ(session->Save(), "템셋팅을 저장하지 못했습니다!");
  // The failed save must not leave a new or partly written file at the path.
  EXPECT_FALSE(files::Exists(path));
  // Taking the error checks its text and also clears it from the log; otherwise TearDown would
  // fail the test.
  EXPECT_EQ(log.TakeErrors(), Lines{"템셋팅 파일을 쓸 수 없습니다: " + path});
}

// Needs no session or fixture, since the option texts come from the panel host itself.
TEST(PanelOptions, AreThePanelsOwn) {
  EXPECT_EQ(StarPanelHost::ViewOptions(), (Lines{std::string(kStarForceViewOption), std::string(kAmazingViewOption)}));
  // These are the options at the first amazing step. Index 0 is the box's label, which is why the
  // steps and refusals in this test count real bonuses from 1.
  const auto bonus = StarPanelHost::FirstStepBonusOptions();
  EXPECT_EQ(bonus[0], (Lines{"공/마 보너스", "+1"}));
  EXPECT_EQ(bonus[1], (Lines{"스텟 보너스", "+1", "+2"}));
  EXPECT_EQ(bonus[2], (Lines{"최대 Hp 보너스", "+50"}));
}

}  // namespace
}  // namespace temset

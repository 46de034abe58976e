/*
 * Checks how worn items become set cards: the manager reads the items from the logic, matches them
 * against the templates and puts one card per set into a container. The fixture brings its own
 * small templates, so the expected counts do not depend on the shipped card file. A test equips
 * slots and then calls SetOptionUpdate, which rebuilds the cards hidden, or UIReset, which also
 * writes their texts and shows the first. Each rebuild replaces the cards, so a card has to be
 * fetched again after it. A lucky item can stand in for one missing piece, and many of the tests
 * are about when it does.
 */
#include "evaluation/set_option_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "support/shipped_resources.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

// The color of a tier label whose tier is reached; a label not yet reached keeps
// kSetOptionTextColor.
constexpr Color kWhite{1, 1, 1, 1};

// Builds a card from pieces matched by name, plus an optional entry that any weapon of the set can
// fill. That entry is added last, so its index equals the number of named pieces: 5 for the arcane
// card below, which is the lucky index the tests expect.
SetCardTemplate Template(std::string title, std::vector<std::pair<ItemType, std::string>> pieces,
                         std::vector<int> counts, std::string anyWeapon = {}) {
  SetCardTemplate t;
  t.setName = std::move(title);
  for (auto& [type, name] : pieces) {
    t.itemNames.push_back(name);
    t.itemTypes.push_back(type);
    t.choose1Array.push_back(false);
  }
  if (!anyWeapon.empty()) {
    t.itemNames.push_back(anyWeapon);
    t.itemTypes.push_back(ItemType::Weapon);
    t.choose1Array.push_back(true);
  }
  // The three lists must grow together, as one index is used for a tier in all of them. A count of
  // 3 gives the text "3세트 효과" and ATK +30.
  for (const int n : counts) {
    t.setCounts.push_back(n);
    t.optionTexts.push_back(std::to_string(n) + "세트 효과");
    t.potentials_2Array.push_back({{Potential(PotentialOption::ATK, n * 10, PP::Plus)}});
  }
  return t;
}

// The array is indexed by set number. Sets not filled in here stay empty, and the test of a set
// without a card uses Meister for exactly that.
SetOptionPrefabs Prefabs() {
  SetOptionPrefabs p;
  // This card has neither a helmet nor a weapon entry, so a lucky helmet or weapon finds nothing
  // to fill on it.
  p[static_cast<std::size_t>(SetName::BossTrinket)] = Template("보스 장신구 세트",
                                                               {{ItemType::Ring, "실버블라썸 링"},
                                                                {ItemType::Ring, "고귀한 이피아의 반지"},
                                                                {ItemType::Earring, "데아 시두스 이어링"},
                                                                {ItemType::Face, "응축된 힘의 결정석"}},
                                                               {3});
  p[static_cast<std::size_t>(SetName::Arcane_Thief)] = Template("아케인셰이드 세트(도적)",
                                                                {{ItemType::Helmet, "아케인셰이드 시프햇"},
                                                                 {ItemType::Shoulder, "아케인셰이드 시프숄더"},
                                                                 {ItemType::Gloves, "아케인셰이드 시프글러브"},
                                                                 {ItemType::Shoes, "아케인셰이드 시프슈즈"},
                                                                 {ItemType::Cape, "아케인셰이드 시프케이프"}},
                                                                {2, 3, 4}, "아케인셰이드 무기");
  // The weapon entry takes any weapon of this set, so the dagger counts here although its own name
  // is not listed.
  p[static_cast<std::size_t>(SetName::Eternel_Thief)] = Template("에테르넬 세트(도적)",
                                                                 {{ItemType::Helmet, "에테르넬 시프반다나"},
                                                                  {ItemType::Shirt, "에테르넬 시프셔츠"},
                                                                  {ItemType::Pants, "에테르넬 시프팬츠"},
                                                                  {ItemType::Shoulder, "에테르넬 시프숄더"}},
                                                                 {2, 3, 4, 5}, "제네시스 무기");
  return p;
}

class SetOptionManagerTest : public ::testing::Test {
 protected:
  // The constructor body runs after the members are built, so the manager already exists when the
  // templates arrive. It therefore has to read them at each update; a copy taken in its
  // constructor would miss them.
  SetOptionManagerTest() { logic.setOptionPrefabs = Prefabs(); }
  // Replaces the whole item in the slot and recounts nothing, so the cards stay as they were until
  // the next update. Set and luck are independent: a lucky item with SetName::NULL_ can fill an
  // entry but brings no card of its own. A slot out of range throws.
  void Equip(int slot, ItemType type, std::string name, SetName set, bool lucky = false) {
    Item item(type, std::move(name));
    item.setName = set;
    item.isLucky = lucky;
    logic.GetItemSettingData().items.at(static_cast<std::size_t>(slot)) = item;
  }
  void ArcaneThief(std::initializer_list<int> slots) {
    for (const int slot : slots) {
      switch (slot) {
        case 9:
          Equip(9, ItemType::Helmet, "아케인셰이드 시프햇", SetName::Arcane_Thief);
          break;
        case 16:
          Equip(16, ItemType::Shoulder, "아케인셰이드 시프숄더", SetName::Arcane_Thief);
          break;
        case 17:
          Equip(17, ItemType::Gloves, "아케인셰이드 시프글러브", SetName::Arcane_Thief);
          break;
        case 14:
          Equip(14, ItemType::Shoes, "아케인셰이드 시프슈즈", SetName::Arcane_Thief);
          break;
        case 23:
          Equip(23, ItemType::Cape, "아케인셰이드 시프케이프", SetName::Arcane_Thief);
          break;
        default:
          // FAIL returns from this helper only; the calling test goes on, already marked as
          // failed.
          FAIL() << "no arcane thief piece for slot " << slot;
      }
    }
  }
  // The dagger is lucky and also a piece of the Eternel set, so wearing it always adds a card for
  // that set besides anything it fills elsewhere.
  void GenesisDagger() { Equip(7, ItemType::Weapon, "제네시스 대거", SetName::Eternel_Thief, true); }
  // The reference is good only until the next update, which destroys the card. A missing title
  // throws, and that fails the test instead of returning a wrong card.
  SetOptionObject& CardOf(const std::string& title) {
    for (SetOptionObject* card : manager.GetsnObjList())
      if (card->setName == title) return *card;
    throw std::out_of_range("no card " + title);
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const SetOptionObject* card : manager.GetsnObjList()) titles.push_back(card->setName);
    return titles;
  }
  // Reads the rows of the container, not the manager's list, so it tells what is on the screen.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (std::size_t i = 0; i < content.childCount(); ++i) shown.push_back(content.GetChild(i).shown());
    return shown;
  }

  ItemSettingLogic logic{testing::ShippedResources()};
  Container content;
  // The manager works on the logic and the container, so it is declared last: it is built after
  // them and destroyed before them, and can still take its cards out of a living container.
  SetOptionManager manager{logic, content};
};

TEST_F(SetOptionManagerTest, WithoutSetPiecesThereIsNoCardAndPagingDoesNothing) {
  Equip(9, ItemType::Helmet, "카오스 벨룸의 헬름", SetName::NULL_, true);
  manager.UIReset();
  EXPECT_TRUE(manager.GetsnObjList().empty());
  EXPECT_EQ(content.childCount(), 0u);
  // With no cards there is nothing to wrap around, so the page must stay 0 and not move to 1 or
  // -1.
  manager.ShowNext();
  manager.ShowPre();
  EXPECT_EQ(manager.GetCurPage(), 0);
  EXPECT_EQ(content.childCount(), 0u);
}

TEST_F(SetOptionManagerTest, TwoCopiesOfOneRingCountOnce) {
  Equip(0, ItemType::Ring, "실버블라썸 링", SetName::BossTrinket);
  // A count is the number of entries marked, not of slots filled. Both copies mark the same entry,
  // giving 1; the other ring in slot 2 marks a second entry, giving 2.
  Equip(1, ItemType::Ring, "실버블라썸 링", SetName::BossTrinket);
  manager.SetOptionUpdate();
  EXPECT_EQ(CardOf("보스 장신구 세트").GetCount(), 1);
  Equip(2, ItemType::Ring, "고귀한 이피아의 반지", SetName::BossTrinket);
  manager.SetOptionUpdate();
  EXPECT_EQ(CardOf("보스 장신구 세트").GetCount(), 2);
}

TEST_F(SetOptionManagerTest, CardsComeInTheOrderOfTheFirstSlotOfEachSet) {
  // The slots are filled out of order so that the order of the Equip calls cannot give the
  // expected result. The first slots are 3 for the boss set, 12 for Eternel and 23 for arcane; the
  // earring in slot 15 joins the boss card already started by slot 3.
  Equip(23, ItemType::Cape, "아케인셰이드 시프케이프", SetName::Arcane_Thief);
  Equip(12, ItemType::Shirt, "에테르넬 시프셔츠", SetName::Eternel_Thief);
  Equip(15, ItemType::Earring, "데아 시두스 이어링", SetName::BossTrinket);
  Equip(3, ItemType::Ring, "실버블라썸 링", SetName::BossTrinket);
  manager.SetOptionUpdate();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"보스 장신구 세트", "에테르넬 세트(도적)", "아케인셰이드 세트(도적)"}));
  ASSERT_EQ(content.childCount(), 3u);
  // Compares addresses: row i of the container must carry the very card at index i of the
  // manager's list, or a page number would show a different card than the list gives.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(content.GetChild(i).behaviour.get(), manager.GetsnObjList()[i]) << "card " << i;
  EXPECT_EQ(CardOf("보스 장신구 세트").GetCount(), 2);
}

// The arcane slots worn beside the dagger, the count expected with the lucky item included, and
// whether the dagger fills the weapon entry.
struct LuckyWeaponCase {
  std::vector<int> arcaneSlots;
  int count;
  bool filled;
};

// GoogleTest finds this by its name and parameter type and uses it to print the parameter; without
// it the struct would be shown as raw bytes.
void PrintTo(const LuckyWeaponCase& c, std::ostream* os) { *os << c.arcaneSlots.size() << " arcane pieces worn"; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class LuckyWeapon : public SetOptionManagerTest, public ::testing::WithParamInterface<LuckyWeaponCase> {};

TEST_P(LuckyWeapon, FillsTheMissingWeaponOfASetWithThreePiecesWorn) {
  const LuckyWeaponCase& c = GetParam();
  for (const int slot : c.arcaneSlots) ArcaneThief({slot});
  GenesisDagger();
  manager.UIReset();
  SetOptionObject& arcane = CardOf("아케인셰이드 세트(도적)");
  EXPECT_EQ(arcane.GetCountExcludingLuckyItem(), static_cast<int>(c.arcaneSlots.size()));
  EXPECT_EQ(arcane.GetCount(), c.count);
  // Index 5 is the any-weapon entry behind the five named arcane pieces, and -1 means that no
  // lucky item was used.
  EXPECT_EQ(arcane.GetLuckyIndex(), c.filled ? 5 : -1);
  // A filled entry shows the name of the lucky item itself in amber, not the entry's "아케인셰이드 무기".
  const std::string amber = "<color=#FFB200>제네시스 대거</color>\n";
  EXPECT_EQ(arcane.itemNameText.text().find(amber) != std::string::npos, c.filled) << arcane.itemNameText.text();
  EXPECT_EQ(arcane.itemTypeText.text().find("<color=#FFB200>(무기)</color>\n") != std::string::npos, c.filled);
  // Its own set counts the lucky weapon as a plain piece.
  EXPECT_EQ(CardOf("에테르넬 세트(도적)").GetCount(), 1);
  EXPECT_EQ(CardOf("에테르넬 세트(도적)").GetLuckyIndex(), -1);
}

// Three worn pieces are just enough and become 4; two are too few and stay 2; all five named
// pieces become 6, which is every entry of the card.
INSTANTIATE_TEST_SUITE_P(Pieces, LuckyWeapon,
                         ::testing::Values(LuckyWeaponCase{{9, 16, 17}, 4, true}, LuckyWeaponCase{{9, 16}, 2, false},
                                           LuckyWeaponCase{{9, 16, 17, 14, 23}, 6, true}));

TEST_F(SetOptionManagerTest, ALuckyHelmetIsUsedBeforeALuckyWeaponAndInEverySetThatLacksOne) {
  Equip(9, ItemType::Helmet, "카오스 벨룸의 헬름", SetName::NULL_, true);
  Equip(7, ItemType::Weapon, "제네시스 대거", SetName::NULL_, true);
  // Shoulder, gloves and shoes make three pieces and leave both the helmet and the weapon entry
  // open, so the two lucky items compete for this card.
  ArcaneThief({16, 17, 14});
  Equip(12, ItemType::Shirt, "에테르넬 시프셔츠", SetName::Eternel_Thief);
  Equip(13, ItemType::Pants, "에테르넬 시프팬츠", SetName::Eternel_Thief);
  Equip(15, ItemType::Earring, "데아 시두스 이어링", SetName::BossTrinket);
  manager.SetOptionUpdate();

  SetOptionObject& arcane = CardOf("아케인셰이드 세트(도적)");
  EXPECT_EQ(arcane.GetLuckyIndex(), 0);
  EXPECT_EQ(arcane.GetLuckyItemName(), "카오스 벨룸의 헬름");
  EXPECT_EQ(arcane.GetCount(), 4) << "the weapon is not considered once the helmet was taken";
  // Two pieces only: no lucky item for this one.
  EXPECT_EQ(CardOf("에테르넬 세트(도적)").GetLuckyIndex(), -1);

  // Slot 16 held the arcane shoulder, so this swap takes arcane from 3 to 2 and raises Eternel
  // from 2 to 3; the cape below brings arcane back to 3. Both sets now have three pieces and no
  // helmet, and the one lucky helmet fills both, giving 3 + 1 = 4 each.
  Equip(16, ItemType::Shoulder, "에테르넬 시프숄더", SetName::Eternel_Thief);
  Equip(23, ItemType::Cape, "아케인셰이드 시프케이프", SetName::Arcane_Thief);
  manager.SetOptionUpdate();
  EXPECT_EQ(CardOf("아케인셰이드 세트(도적)").GetLuckyIndex(), 0);
  EXPECT_EQ(CardOf("에테르넬 세트(도적)").GetLuckyIndex(), 0);
  EXPECT_EQ(CardOf("에테르넬 세트(도적)").GetCount(), 4);
}

TEST_F(SetOptionManagerTest, TheOrderMovesOnWhenNoCardTakesTheItemOfASlot) {
  // No card has a helmet or earring entry to fill; the lucky ring in slot 0 comes next.
  Equip(9, ItemType::Helmet, "카오스 벨룸의 헬름", SetName::NULL_, true);
  Equip(15, ItemType::Earring, "데아 시두스 이어링", SetName::BossTrinket);
  Equip(1, ItemType::Ring, "실버블라썸 링", SetName::BossTrinket);
  Equip(10, ItemType::Face, "응축된 힘의 결정석", SetName::BossTrinket);
  Equip(0, ItemType::Ring, "스칼렛 링", SetName::NULL_, true);
  manager.UIReset();
  SetOptionObject& boss = CardOf("보스 장신구 세트");
  // The worn 실버블라썸 링 marks entry 0 even though it sits in slot 1, so the lucky ring goes to the
  // next open ring entry, 1. Three worn pieces and the lucky one make 4.
  EXPECT_EQ(boss.GetLuckyIndex(), 1);
  EXPECT_EQ(boss.GetCount(), 4);
  // The lines follow the order of the template's entries, not of the slots, and the lucky name
  // stands where the missing piece would be.
  EXPECT_EQ(boss.itemNameText.text(),
            "<color=#FFFFFF>실버블라썸 링</color>\n"
            "<color=#FFB200>스칼렛 링</color>\n"
            "<color=#FFFFFF>데아 시두스 이어링</color>\n"
            "<color=#FFFFFF>응축된 힘의 결정석</color>\n"
            "----------------------------------------");
}

TEST_F(SetOptionManagerTest, TierLabelsTurnWhiteUpToTheTierReached) {
  // Three pieces without a lucky item stay at 3, which reaches the tiers of 2 and 3 but not that
  // of 4. The dagger would lift the count to 4 and turn all three labels white.
  ArcaneThief({9, 16, 17});
  manager.UIReset();
  SetOptionObject& arcane = CardOf("아케인셰이드 세트(도적)");
  ASSERT_EQ(arcane.setCounts, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(arcane.optionTexts[0]->color(), kWhite);
  EXPECT_EQ(arcane.optionTexts[1]->color(), kWhite);
  EXPECT_EQ(arcane.optionTexts[2]->color(), kSetOptionTextColor);
  EXPECT_EQ(arcane.optionTexts[2]->text(), "4세트 효과");
}

TEST_F(SetOptionManagerTest, UIResetShowsTheFirstCardAndPagingWrapsBothWays) {
  Equip(3, ItemType::Ring, "실버블라썸 링", SetName::BossTrinket);
  Equip(12, ItemType::Shirt, "에테르넬 시프셔츠", SetName::Eternel_Thief);
  Equip(23, ItemType::Cape, "아케인셰이드 시프케이프", SetName::Arcane_Thief);

  manager.SetOptionUpdate();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "cards are made hidden";
  manager.UIReset();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(CardOf("보스 장신구 세트").setNameText.text(), "보스 장신구 세트\n\n");
  // This card is hidden at this point, so UIReset writes the texts of every card and not just of
  // the one it shows.
  EXPECT_EQ(CardOf("아케인셰이드 세트(도적)").setNameText.text(), "아케인셰이드 세트(도적)\n\n");

  // Forward the pages run 1, 2 and wrap to 0; backward they wrap to 2 and run down to 0. The last
  // step wraps to 2 once more, so that the UIReset after the loop has a page to return from.
  const struct {
    bool next;
    int page;
  } steps[] = {{true, 1}, {true, 2}, {true, 0}, {false, 2}, {false, 1}, {false, 0}, {false, 2}};
  for (const auto& step : steps) {
    step.next ? manager.ShowNext() : manager.ShowPre();
    EXPECT_EQ(manager.GetCurPage(), step.page);
    // Comparing the whole list proves that the new card is shown and that the one left behind is
    // hidden.
    std::vector<bool> expected(3, false);
    expected[static_cast<std::size_t>(step.page)] = true;
    EXPECT_EQ(Shown(), expected) << (step.next ? "next" : "pre") << " to " << step.page;
  }

  manager.UIReset();
  EXPECT_EQ(manager.GetCurPage(), 0);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(SetOptionManagerTest, RebuildingTheCardsIsOnePieceOfNewsForTheScreen) {
  ArcaneThief({9, 16, 17});
  Equip(3, ItemType::Ring, "실버블라썸 링", SetName::BossTrinket);
  int news = 0, madeOrDestroyed = 0;
  // Two counters, because changes differ: the row news also tells of cards shown or hidden, while
  // the container's own news tells only of rows made or destroyed. Paging must therefore move the
  // first and not the second.
  const int rowsWatch = content.rowNews().Subscribe([&] { ++news; });
  const int watch = content.Subscribe([&] { ++madeOrDestroyed; });
  manager.UIReset();
  manager.UIReset();  // the old cards go and new ones come, shown and written, in one update each time
  EXPECT_EQ(news, 2);
  EXPECT_EQ(madeOrDestroyed, 2);
  manager.ShowNext();
  EXPECT_EQ(news, 3);  // one card hidden, the next shown
  EXPECT_EQ(madeOrDestroyed, 2);
  content.rowNews().Unsubscribe(rowsWatch);  // the manager's cards go after this test's counters
  content.Unsubscribe(watch);
}

TEST_F(SetOptionManagerTest, EveryUpdateStartsFromTheTemplates) {
  ArcaneThief({9, 16, 17});
  GenesisDagger();
  manager.SetOptionUpdate();
  // This pointer dangles after the next update, so it must not be read once the items have
  // changed.
  const SetOptionObject* before = &CardOf("아케인셰이드 세트(도적)");
  EXPECT_EQ(before->GetCount(), 4);

  // Without the dagger and the gloves only helmet and shoulder are left, entries 0 and 1, so the
  // count falls from 4 to 2. Marks or a lucky name kept from the first update would show here.
  logic.GetItemSettingData().items[7] = Item();
  logic.GetItemSettingData().items[17] = Item();
  manager.SetOptionUpdate();
  // The dagger was the only Eternel piece, so that card is gone and a single one remains.
  EXPECT_EQ(content.childCount(), 1u);
  SetOptionObject& after = CardOf("아케인셰이드 세트(도적)");
  EXPECT_EQ(after.GetLuckyIndex(), -1);
  // The name of an unused lucky item is the text "NULL", not an empty string.
  EXPECT_EQ(after.GetLuckyItemName(), "NULL");
  EXPECT_EQ(after.checkArray, (std::vector<bool>{true, true, false, false, false, false}));
  EXPECT_EQ(after.GetCount(), 2);
}

TEST_F(SetOptionManagerTest, ASetWithoutACardIsLoggedAndSkipped) {
  Equip(0, ItemType::Ring, "이상한 반지", static_cast<SetName>(77));
  // A negative number used as an index would read before the start of the template array, so the
  // number has to be checked before the lookup.
  Equip(1, ItemType::Ring, "음수 반지", static_cast<SetName>(-3));
  Equip(2, ItemType::Ring, "마이스터 링", SetName::Meister);  // no template in this fixture
  Equip(3, ItemType::Ring, "실버블라썸 링", SetName::BossTrinket);
  testing::LogCapture log;
  manager.UIReset();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"보스 장신구 세트"}));
  // One message per set without a card, in slot order, with the set number and the item that asked
  // for it. Meister is a real set, number 5, whose template is merely empty here. The ring in slot
  // 3 still gets its card, so the errors do not stop the update.
  EXPECT_EQ(log.error,
            (std::vector<std::string>{"세트 효과 카드 없음 : 77 (이상한 반지)", "세트 효과 카드 없음 : -3 (음수 반지)",
                                      "세트 효과 카드 없음 : 5 (마이스터 링)"}));
}

TEST_F(SetOptionManagerTest, CombatPowerCountsTheSameSetsAndLeavesTheCardsAlone) {
  logic.GetItemSettingData().charaacterClassGroup = CharacterClassGroup::Thief;
  logic.GetItemSettingData().charaacterClass = CharacterClass::NightLord;
  ArcaneThief({9, 16, 17});
  GenesisDagger();
  manager.UIReset();
  // The address is kept to show later that the row is the same object and was not rebuilt with the
  // same content.
  const Entry* shown = &content.GetChild(0);
  const std::string title = content.GetChild(0).labels[0]->text();
  // CountSets needs only the items and the templates, no manager or container. The dagger's set
  // comes first because slot 7 is before slot 9.
  const std::vector<SetCount> counts = CountSets(logic.GetItemSettingData(), logic.setOptionPrefabs);
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[0].Count(), 1);  // the lucky dagger's own set
  EXPECT_EQ(counts[1].Count(), 4);  // three arcane pieces and the dagger filling the weapon
  EXPECT_EQ(counts[1].luckyItemName, "제네시스 대거");

  // The result is dropped on purpose; what matters is that computing it leaves the rows, their
  // visibility and their texts untouched.
  logic.GetCombatPower();
  ASSERT_EQ(content.childCount(), 2u);
  EXPECT_EQ(&content.GetChild(0), shown);
  EXPECT_TRUE(content.GetChild(0).shown());
  EXPECT_EQ(content.GetChild(0).labels[0]->text(), title);
}

// Stands outside the fixture so that the manager can end before the container does; a card left
// behind would still be counted in the last line.
TEST(SetOptionManager, DestroysItsCardsWithItself) {
  ItemSettingLogic logic{testing::ShippedResources()};
  Item ring(ItemType::Ring, "실버블라썸 링");
  ring.setName = SetName::BossTrinket;
  logic.GetItemSettingData().items[0] = ring;
  logic.setOptionPrefabs = Prefabs();
  Container content;
  {
    SetOptionManager manager(logic, content);
    manager.SetOptionUpdate();
    EXPECT_EQ(content.childCount(), 1u);
  }
  EXPECT_EQ(content.childCount(), 0u);
}

}  // namespace
}  // namespace temset

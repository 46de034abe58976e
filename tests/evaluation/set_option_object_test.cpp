/*
 * Checks how a set card takes its labels from an entry, marks worn pieces, counts a lucky item and
 * writes the result as coloured text. The tests start from a template of three pieces and two
 * tiers, then feed the card through SetItem and SetLuckyItem. SetText comes after both, because it
 * turns the marks and the lucky index into text and colours. The card writes into the entry's own
 * labels, so the entry has to live as long as the card.
 */
#include "evaluation/set_option_object.h"

#include <gtest/gtest.h>

#include <string>

namespace temset {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{120.0f / 255, 120.0f / 255, 120.0f / 255, 1};  // #787878, a tier not reached

// Names, types and choose1Array run side by side, one place per piece; setCounts, optionTexts and
// potentials_2Array run side by side, one place per tier.
SetCardTemplate DawnCard() {
  SetCardTemplate t;
  t.setName = "여명의 보스 세트";
  t.itemNames = {"트와일라이트 마크", "에스텔라 이어링", "가디언 엔젤 링"};
  t.itemTypes = {ItemType::Face, ItemType::Earring, ItemType::Ring};
  t.choose1Array = {false, false, false};
  t.setCounts = {2, 3};
  t.optionTexts = {"2세트 효과\n공격력, 마력 +10", "3세트 효과\n몬스터 방어율 무시 +10%"};
  t.potentials_2Array = {{{Potential("공격력 : +10"), Potential("마력 : +10")}},
                         {{Potential("몬스터 방어율 무시 : +10%")}}};
  return t;
}

// A card on its own entry, as the manager makes it.
struct Card {
  explicit Card(const SetCardTemplate& t) : entry(SetOptionObject::LabelCount(t.setCounts.size()), 0), card(t, entry) {}
  // Declared before card because members are built in declaration order and card's constructor is
  // handed this entry.
  Entry entry;
  SetOptionObject card;
};

Item Piece(ItemType type, std::string name) { return Item(type, std::move(name)); }

TEST(SetOptionObject, StartsFromItsTemplate) {
  Card c(DawnCard());
  EXPECT_EQ(c.card.checkArray, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(c.card.GetLuckyIndex(), -1);
  EXPECT_EQ(c.card.GetLuckyItemName(), "NULL");
  EXPECT_EQ(c.card.GetCount(), 0);
  ASSERT_EQ(c.card.optionTexts.size(), 2u);
  // Tier texts begin at label 3, so tier i sits at 3 + i, and with two tiers the pieces count
  // follows at 3 + 2 = 5.
  EXPECT_EQ(c.card.optionTexts[0], c.entry.labels[3].get());
  EXPECT_EQ(c.entry.labels[4]->text(), "3세트 효과\n몬스터 방어율 무시 +10%");
  EXPECT_EQ(c.entry.labels[4]->color(), kGrey);
  EXPECT_EQ(&c.card.setNameText, c.entry.labels[0].get());
  EXPECT_EQ(&c.card.itemTypeText, c.entry.labels[2].get());
  EXPECT_EQ(&c.card.piecesText, c.entry.labels[5].get());  // after the two tiers
}

TEST(SetOptionObject, SetTextColoursWornLuckyAndMissingPiecesAndTheTiersReached) {
  Card c(DawnCard());
  c.card.SetItem(Piece(ItemType::Face, "트와일라이트 마크"));
  // Index 2 is the ring; the lucky item's own name replaces the ring's name in the list.
  c.card.SetLuckyItem(2, "스칼렛 링");
  c.card.SetText();

  EXPECT_EQ(c.card.setNameText.text(), "여명의 보스 세트\n\n");
  EXPECT_EQ(c.card.itemNameText.text(),
            "<color=#FFFFFF>트와일라이트 마크</color>\n"
            "<color=#787878>에스텔라 이어링</color>\n"
            "<color=#FFB200>스칼렛 링</color>\n"
            "----------------------------------------");
  EXPECT_EQ(c.card.itemTypeText.text(),
            "<color=#FFFFFF>(얼굴장식)</color>\n"
            "<color=#787878>(귀고리)</color>\n"
            "<color=#FFB200>(반지)</color>\n");
  // The list ends in a rule of exactly 40 dashes.
  const std::string& names = c.card.itemNameText.text();
  EXPECT_EQ(names.substr(names.rfind('\n') + 1), std::string(40, '-'));
  // One worn piece plus the lucky one makes 2, which reaches the tier of 2 but not the tier of 3.
  EXPECT_EQ(c.card.optionTexts[0]->color(), kWhite);
  EXPECT_EQ(c.card.optionTexts[1]->color(), kGrey);
  EXPECT_EQ(c.card.optionTexts[0]->text(), "2세트 효과\n공격력, 마력 +10");
}

TEST(SetOptionObject, SetItemMarksTheFirstEntryTheItemIsAndNothingNewForACopy) {
  SetCardTemplate t = DawnCard();
  t.itemNames.push_back("제네시스 무기");
  t.itemTypes.push_back(ItemType::Weapon);
  // With true here the entry is matched by kind and not by its exact name, so 제네시스 대거 marks index
  // 3.
  t.choose1Array.push_back(true);
  struct Case {
    const char* what;
    std::vector<Item> items;
    std::vector<bool> marked;
  };
  const Case cases[] = {
      {"named piece", {Piece(ItemType::Earring, "에스텔라 이어링")}, {false, true, false, false}},
      {"two copies count once",
       {Piece(ItemType::Ring, "가디언 엔젤 링"), Piece(ItemType::Ring, "가디언 엔젤 링")},
       {false, false, true, false}},
      {"any item of the kind", {Piece(ItemType::Weapon, "제네시스 대거")}, {false, false, false, true}},
      {"a second item of the kind marks nothing new",
       {Piece(ItemType::Weapon, "제네시스 대거"), Piece(ItemType::Weapon, "제네시스 케인")},
       {false, false, false, true}},
      {"another ring is not the named ring", {Piece(ItemType::Ring, "스칼렛 링")}, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    // Marks pile up on a card, so each case needs a fresh one.
    Card card(t);
    for (const Item& item : c.items) card.card.SetItem(item);
    EXPECT_EQ(card.card.checkArray, c.marked) << c.what;
    int worn = 0;
    for (const bool m : c.marked) worn += m ? 1 : 0;
    EXPECT_EQ(card.card.GetCountExcludingLuckyItem(), worn) << c.what;
  }
}

TEST(SetOptionObject, TheLuckyItemCountsOnceAndOnlyOnAnEntryOfTheCard) {
  struct Case {
    int luckyIndex;
    int count;
  };
  // A worn entry is not counted twice; an index outside the card counts nothing and shows nothing.
  for (const Case& c : {Case{1, 2}, Case{0, 1}, Case{-1, 1}, Case{3, 1}, Case{99, 1}}) {
    Card card(DawnCard());
    card.card.SetItem(Piece(ItemType::Face, "트와일라이트 마크"));
    card.card.SetLuckyItem(c.luckyIndex, "스칼렛 이어링");
    EXPECT_EQ(card.card.GetCountExcludingLuckyItem(), 1) << c.luckyIndex;
    EXPECT_EQ(card.card.GetCount(), c.count) << c.luckyIndex;
    card.card.SetText();
    // Entry 0 is already worn and keeps its worn look, and -1, 3 and 99 lie outside entries 0 to
    // 2, which leaves index 1 as the one case that shows the lucky colour.
    EXPECT_EQ(card.card.itemNameText.text().find("#FFB200") != std::string::npos, c.luckyIndex == 1) << c.luckyIndex;
    // Out of the three pieces of the last tier.
    EXPECT_EQ(card.card.piecesText.text(), "착용 " + std::to_string(c.count) + " / 3") << c.luckyIndex;
  }
}

TEST(SetOptionObject, AnEntryWithTooFewLabelsIsRefused) {
  Entry entry(5, 0);  // one short of the pieces count
  EXPECT_THROW(SetOptionObject(DawnCard(), entry), std::invalid_argument);
}

}  // namespace
}  // namespace temset

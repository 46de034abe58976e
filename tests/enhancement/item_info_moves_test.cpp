/*
 * Checks how items travel between the catalogue, the inventory and the slots when the panel's
 * buttons are pressed. Each test opens a setting, shows an item, presses a button and then
 * compares three places that have to agree: the setting in memory, its file and the data handed to
 * the screen for redrawing. Refused moves are held to the opposite: same names everywhere and no
 * call to the screen. Rings and pendants take a second step, as equipping opens a choice panel and
 * the chosen entry does the move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "catalogue/item_pictures.h"
#include "enhancement/item_info.h"
#include "enhancement/item_info_fixture.h"
#include "enhancement/item_info_texts.h"
#include "model/my_extension.h"

namespace temset {
namespace {

using T = ItemType;
using G = CharacterClassGroup;
using testing::kSavedAndRedrawn;

// The default group NULL_ passes the class check under the settings tried here, so tests that are
// not about classes leave it out.
Item Piece(ItemType type, std::string name, G group = G::NULL_) {
  Item item(type, std::move(name));
  item.reqClassGroup = group;
  return item;
}

std::vector<std::string> Names(const std::vector<Item>& items) {
  std::vector<std::string> names;
  for (const Item& item : items) names.push_back(item.name);
  return names;
}

struct Moves : testing::ItemInfoPanel {
  // The setting in memory and in its file agree, and the file was written by this move.
  void ExpectSavedAsShown() {
    // Names and slot kinds are compared, not stats, so a test that cares about a stat has to check
    // it itself.
    const ItemSettingData stored = Stored();
    EXPECT_EQ(Names(stored.Inventory), Names(Setting().Inventory));
    for (std::size_t k = 0; k < kSlotCount; ++k) {
      EXPECT_EQ(stored.items[k].name, Setting().items[k].name) << "slot " << k;
      EXPECT_EQ(stored.items[k].type, Setting().items[k].type) << "slot " << k;
    }
    // Filled by TurnOnItemSetting alone, so this fails if the move saved without redrawing. It
    // holds the data of the latest redraw.
    ASSERT_TRUE(screen.redrawn);
    EXPECT_EQ(Names(screen.redrawn->Inventory), Names(Setting().Inventory));
    EXPECT_EQ(screen.redrawnPath, logic.GetCurPath());
  }
  void ExpectNothingChanged(const ItemSettingData& before) {
    EXPECT_EQ(Names(Setting().Inventory), Names(before.Inventory));
    for (std::size_t k = 0; k < kSlotCount; ++k) EXPECT_EQ(Setting().items[k].name, before.items[k].name) << k;
    // Expects no screen call since the test began or last cleared the list, so it cannot follow a
    // successful move without a clear.
    EXPECT_EQ(screen.calls, std::vector<std::string>{});
    EXPECT_EQ(Names(Stored().Inventory), Names(before.Inventory));
  }
};

TEST_F(Moves, ClassGroupCheckOnEquipping) {
  struct Case {
    G setting, item;
    bool allowed;
  };
  // Hybrid works one way: a Hybrid setting takes Hybrid, Thief and Pirate items, but a Thief or
  // Pirate setting refuses a Hybrid item. An item of group NULL_ is taken by the Warrior, Hybrid
  // and NULL_ settings, whereas a NULL_ setting refuses a Bowman item.
  const Case cases[] = {
      {G::Hybrid, G::Hybrid, true},    {G::Thief, G::Hybrid, false},   {G::Pirate, G::Hybrid, false},
      {G::Hybrid, G::Thief, true},     {G::Hybrid, G::Pirate, true},   {G::Hybrid, G::Warrior, false},
      {G::Hybrid, G::Magician, false}, {G::Warrior, G::NULL_, true},   {G::Hybrid, G::NULL_, true},
      {G::NULL_, G::NULL_, true},      {G::Warrior, G::Warrior, true}, {G::Warrior, G::Magician, false},
      {G::NULL_, G::Bowman, false},    {G::Fail, G::Fail, true},       {G::Thief, G::Pirate, false},
  };
  Open(G::NULL_);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(MyExtension::ToFriendlyString(c.setting)) + " setting, " +
                 std::string(MyExtension::ToFriendlyString(c.item)) + " item");
    screen.calls.clear();
    popUps.messages.clear();
    Setting().charaacterClassGroup = c.setting;
    // Emptied in each round, because a helmet left by an allowed case would be sent to the
    // inventory and break the check that it is empty.
    Setting().items[9] = Item();
    Setting().Inventory = {Piece(T::Helmet, "투구", c.item)};
    ShowInventory(0);
    info.EquipItem();
    if (c.allowed) {
      EXPECT_EQ(Setting().items[9].name, "투구");
      EXPECT_TRUE(Setting().Inventory.empty());
      EXPECT_EQ(popUps.messages, std::vector<std::string>{});
      EXPECT_EQ(screen.calls, kSavedAndRedrawn);
    } else {
      // A refusal leaves both ends alone: the slot is still empty, the helmet is still in the
      // inventory, and nothing is saved or redrawn.
      EXPECT_TRUE(Setting().items[9].IsEmpty());
      EXPECT_EQ(Names(Setting().Inventory), std::vector<std::string>{"투구"});
      EXPECT_EQ(popUps.messages, std::vector<std::string>{"직업군이 일치하지 않습니다."});
      EXPECT_EQ(screen.calls, std::vector<std::string>{});
    }
  }
}

TEST_F(Moves, EquippingAHelmetSendsTheOldOneToTheInventoryEnd) {
  ItemSettingData data("교체", G::Warrior, CharacterClass::Hero);
  data.items[9] = Piece(T::Helmet, "낡은 투구");
  // The helmet sits between two other items to show the order. Taking out index 1 leaves ring and
  // belt, then the old helmet is appended as the third entry; it does not take over index 1.
  data.Inventory = {Piece(T::Ring, "반지"), Piece(T::Helmet, "새 투구", G::Warrior), Piece(T::Belt, "벨트")};
  Open(data);
  ShowInventory(1);
  info.EquipItem();
  EXPECT_EQ(Setting().items[9].name, "새 투구");
  EXPECT_EQ(Names(Setting().Inventory), (std::vector<std::string>{"반지", "벨트", "낡은 투구"}));
  EXPECT_EQ(screen.calls, kSavedAndRedrawn);
  ExpectSavedAsShown();
}

TEST_F(Moves, SecondaryWeaponKindsGoToTheSubWeaponSlot) {
  // The secondary-weapon list holds shields too, so the item's own kind, which ShowInventory
  // passes on, need not be SubWeapon. It still has to end in slot 22.
  Open(G::Warrior, {CatalogueItem(T::SubWeapon, "레드 크로스 실드")});
  ShowInventory(0);
  info.EquipItem();
  EXPECT_EQ(Setting().items[22].name, "레드 크로스 실드");
  ExpectSavedAsShown();
}

TEST_F(Moves, RingChoicePanelShowsTheFourRingSlots) {
  ItemSettingData data("반지", G::NULL_, CharacterClass::NULL_);
  data.items[3] = CatalogueItem(T::Ring, "가디언 엔젤 링");
  // A name without a picture, so that its entry falls back to the unknown picture, while the empty
  // slots 2 and 1 show the mask.
  data.items[0] = Piece(T::Ring, "그림 없는 반지");
  data.Inventory = {Piece(T::Ring, "새 반지")};
  Open(data);
  // An entry shown before keeps nothing of it.
  w.ringEntryImages[1].SetSize(200, 100);
  ShowInventory(0);
  info.EquipItem();

  ASSERT_EQ(stack.open.size(), 1u);
  EXPECT_EQ(stack.open[0], w.ringSelectPanel);
  EXPECT_TRUE(w.ringSelectPanel->shown());
  // Equipping a ring only opens the choice: until an entry is picked, nothing is moved, saved or
  // redrawn.
  EXPECT_EQ(screen.calls, std::vector<std::string>{});
  EXPECT_EQ(Names(Setting().Inventory), std::vector<std::string>{"새 반지"});

  // Entry 1 is slot 3, entry 4 slot 0.
  EXPECT_TRUE(w.ringEntryImages[0].sprite().ends_with("Image/Item/Ring/가디언 엔젤 링.svg"));
  EXPECT_EQ(w.ringEntryImages[1].sprite(), logic.uiMask.source);
  EXPECT_EQ(w.ringEntryImages[2].sprite(), logic.uiMask.source);
  EXPECT_TRUE(w.ringEntryImages[3].sprite().ends_with("Image/Item/Unknown.svg"));
  for (const Image& entry : w.ringEntryImages) EXPECT_FLOAT_EQ(std::max(entry.width(), entry.height()), 200);
  // This entry was set to 200 by 100 above. Such a shape would pass the test of the longer side,
  // so both sides are checked.
  EXPECT_FLOAT_EQ(w.ringEntryImages[1].width(), 200);
  EXPECT_FLOAT_EQ(w.ringEntryImages[1].height(), 200);

  // Tapping equip again while the panel is open does not stack it twice.
  info.EquipItem();
  EXPECT_EQ(stack.open.size(), 1u);
}

TEST_F(Moves, ChoosingARingEntryFillsItsSlot) {
  struct Case {
    int entry, slot;
    bool occupied;
  };
  // Entries run against the slots: entry e fills slot 4 - e, so 1 is slot 3 and 4 is slot 0. An
  // occupied slot gives its old ring back to the inventory; an empty one adds nothing.
  const Case cases[] = {{1, 3, true}, {1, 3, false}, {2, 2, true}, {3, 1, false}, {4, 0, true}};
  Open(G::NULL_);
  for (const Case& c : cases) {
    SCOPED_TRACE("entry " + std::to_string(c.entry) + (c.occupied ? ", occupied" : ", empty"));
    screen.calls.clear();
    stack.open.clear();
    // All slots are cleared so that the ring of the round before does not trip the check below
    // that the other three ring slots stay empty.
    Setting().items = {};
    if (c.occupied) Setting().items[static_cast<std::size_t>(c.slot)] = Piece(T::Ring, "옛 반지");
    Setting().Inventory = {Piece(T::Belt, "벨트"), Piece(T::Ring, "새 반지"), Piece(T::Face, "얼굴")};
    ShowInventory(1);
    info.EquipItem();
    ASSERT_TRUE(w.ringSelectPanel->shown());
    info.SelectRingSlot(c.entry);

    EXPECT_EQ(Setting().items[static_cast<std::size_t>(c.slot)].name, "새 반지");
    // The ring leaves the middle of the list, its neighbours close up in order, and a displaced
    // ring comes last.
    std::vector<std::string> inventory{"벨트", "얼굴"};
    if (c.occupied) inventory.push_back("옛 반지");
    EXPECT_EQ(Names(Setting().Inventory), inventory);
    for (int k = 0; k < 4; ++k) {
      if (k == c.slot) continue;
      EXPECT_TRUE(Setting().items[static_cast<std::size_t>(k)].IsEmpty()) << "slot " << k;
    }
    EXPECT_FALSE(w.ringSelectPanel->shown());
    EXPECT_TRUE(stack.open.empty());
    EXPECT_EQ(screen.calls, kSavedAndRedrawn);
    ExpectSavedAsShown();
  }
}

TEST_F(Moves, ChoosingAPendantEntryFillsItsSlot) {
  Open(G::NULL_);
  // Pendants run backwards too: entry 1 is slot 6, entry 2 slot 5. Slot 6 is occupied in both
  // rounds, so entry 1 sends the old pendant to the inventory and entry 2 leaves it where it is.
  for (const auto& [entry, slot] : {std::pair{1, 6}, std::pair{2, 5}}) {
    SCOPED_TRACE(entry);
    screen.calls.clear();
    Setting().items = {};
    Setting().items[6] = CatalogueItem(T::Pendant, "용사의 펜던트");
    Setting().Inventory = {Piece(T::Pendant, "새 목걸이")};
    ShowInventory(0);
    info.EquipItem();
    ASSERT_TRUE(w.pendantSelectPanel->shown());
    EXPECT_FALSE(w.ringSelectPanel->shown());
    // Entry 1 shows slot 6, entry 2 the empty slot 5.
    EXPECT_TRUE(w.pendantEntryImages[0].sprite().ends_with("Image/Item/Pendant/용사의 펜던트.svg"));
    EXPECT_EQ(w.pendantEntryImages[1].sprite(), logic.uiMask.source);
    info.SelectPendantSlot(entry);
    EXPECT_EQ(Setting().items[static_cast<std::size_t>(slot)].name, "새 목걸이");
    EXPECT_EQ(Names(Setting().Inventory),
              slot == 6 ? std::vector<std::string>{"용사의 펜던트"} : std::vector<std::string>{});
    EXPECT_FALSE(w.pendantSelectPanel->shown());
    EXPECT_EQ(screen.calls, kSavedAndRedrawn);
  }
}

TEST_F(Moves, ChoiceEntriesDoNothingWithoutTheirOpenPanel) {
  Open(G::NULL_, {Piece(T::Ring, "반지")});
  const ItemSettingData before = Setting();
  ShowInventory(0);
  info.SelectRingSlot(1);  // panel not open
  info.EquipItem();
  // The values just outside 1 to 4, and the extreme one. An entry must be range-checked before a
  // slot is worked out from it: 4 - INT_MIN does not fit an int.
  for (const int entry : {0, 5, -1, INT_MIN}) info.SelectRingSlot(entry);
  // 0 and 3 lie just outside the two pendant entries.
  for (const int entry : {0, 3}) info.SelectPendantSlot(entry);
  info.SelectPendantSlot(1);  // the ring panel is the open one
  ExpectNothingChanged(before);
  EXPECT_TRUE(w.ringSelectPanel->shown());

  // Closing the pendant panel that is not open leaves the ring panel on the stack.
  info.TurnOffSelectPendant();
  EXPECT_TRUE(w.ringSelectPanel->shown());
  info.TurnOffSelectRing();
  EXPECT_FALSE(w.ringSelectPanel->shown());
  EXPECT_TRUE(stack.open.empty());
  // A second close finds the panel already gone and must leave the stack as it is.
  info.TurnOffSelectRing();
  EXPECT_TRUE(stack.open.empty());
}

TEST_F(Moves, UnequippingSlot7) {
  ItemSettingData data("해제", G::Warrior, CharacterClass::Hero);
  data.items[7] = CatalogueItem(T::Weapon, "파프니르 미스틸테인");
  data.Inventory = {Piece(T::Ring, "반지")};
  Open(data);
  ShowSlot(7);
  info.EndressItem();
  EXPECT_TRUE(Setting().items[7].IsEmpty());
  EXPECT_EQ(Setting().items[7].name, "");
  EXPECT_EQ(Names(Setting().Inventory), (std::vector<std::string>{"반지", "파프니르 미스틸테인"}));
  EXPECT_EQ(screen.calls, kSavedAndRedrawn);
  ExpectSavedAsShown();
  // The emptied slot has to be empty in the file as well, not only in memory, or the weapon would
  // exist twice after loading.
  EXPECT_EQ(Stored().items[7].type, T::NULL_);
}

TEST_F(Moves, AddingACatalogueItemToTheInventorySkipsTheClassCheck) {
  Open(G::Magician, {Piece(T::Ring, "반지")});
  ShowCatalogue(T::Weapon, "파프니르 미스틸테인");
  // Makes sure the weapon really does not fit the Magician setting; otherwise the test would prove
  // nothing about the skipped check.
  ASSERT_EQ(info.GetCurItem()->reqClassGroup, G::Warrior);
  info.GetItem();
  ASSERT_EQ(Setting().Inventory.size(), 2u);
  // A reference into the vector, good only while the inventory is not resized.
  Item& copy = Setting().Inventory[1];
  EXPECT_EQ(copy.name, "파프니르 미스틸테인");
  EXPECT_EQ(copy.basicATK, CatalogueItem(T::Weapon, "파프니르 미스틸테인").basicATK);
  // The new item is shown at the end of the inventory and the user told.
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"인벤토리에 추가했습니다: 파프니르 미스틸테인"});
  // Adding closes the selection windows as well, which a plain move does not, and ends by showing
  // the new entry: index 1, the last of two.
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"ShowCombatPower", "TurnOffItemSelectInfo", "TurnOffSelectWindow",
                                                    "TurnOffTypeSelect", "TurnOnItemSetting", "ShowInventoryEntry 1"}));
  ExpectSavedAsShown();

  // The copy is the setting's own.
  copy.basicATK = 1;
  EXPECT_NE(CatalogueItem(T::Weapon, "파프니르 미스틸테인").basicATK, 1);
}

TEST_F(Moves, AddingACatalogueItemIntoItsEmptySlotChecksTheClass) {
  Open(G::Magician);
  const ItemSettingData before = Setting();
  // Cell 7 names the slot to fill. With a cell given the item is equipped at once, so the class
  // check applies, unlike adding to the inventory.
  ShowCatalogue(T::Weapon, "파프니르 미스틸테인", 7);
  info.GetItem();
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"직업군이 일치하지 않습니다."});
  ExpectNothingChanged(before);

  ShowCatalogue(T::Weapon, "파프니르 마나크래들", 7);
  info.GetItem();
  EXPECT_EQ(Setting().items[7].name, "파프니르 마나크래들");
  // The item goes straight into the slot and leaves no copy in the inventory.
  EXPECT_TRUE(Setting().Inventory.empty());
  ExpectSavedAsShown();
}

TEST_F(Moves, AddingIntoASlotThatDoesNotExistChangesNothing) {
  Open(G::NULL_);
  const ItemSettingData before = Setting();
  // -1 stands for no slot, so the values tried are one below it, one past the slots and the
  // largest int.
  for (const int cell : {25, -2, INT_MAX}) {
    ShowCatalogue(T::Ring, "연금술사의 반지", cell);
    info.GetItem();
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"ItemInfo.GetItem: 없는 슬롯 " + std::to_string(cell)});
  }
  ExpectNothingChanged(before);
}

TEST_F(Moves, Discarding) {
  ItemSettingData data("버림", G::NULL_, CharacterClass::NULL_);
  data.items[15] = Piece(T::Earring, "귀고리");
  // The middle of three is discarded, so that removing a wrong index would show in the names left.
  data.Inventory = {Piece(T::Ring, "a"), Piece(T::Ring, "b"), Piece(T::Ring, "c")};
  Open(data);
  ShowInventory(1);
  info.Discard();
  EXPECT_EQ(Names(Setting().Inventory), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(screen.calls, kSavedAndRedrawn);
  ExpectSavedAsShown();

  // The calls pile up over the whole test, so they are cleared before the second move is judged.
  screen.calls.clear();
  ShowSlot(15);
  info.Discard();
  EXPECT_TRUE(Setting().items[15].IsEmpty());
  // Discarding from a slot destroys the item; unlike taking it off, it adds nothing to the
  // inventory.
  EXPECT_EQ(Names(Setting().Inventory), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(screen.calls, kSavedAndRedrawn);
  ExpectSavedAsShown();
}

// A button acts only on its own source: equip on the inventory, take off on a slot, add on the
// catalogue, and discard on owned items. Each pairing tried here has to be ignored without a save.
TEST_F(Moves, ButtonsOfAnotherSourceDoNothing) {
  ItemSettingData data("출처", G::NULL_, CharacterClass::NULL_);
  data.items[9] = Piece(T::Helmet, "장착 투구");
  data.Inventory = {Piece(T::Helmet, "가방 투구")};
  Open(data);
  const ItemSettingData before = Setting();

  ShowSlot(9);
  info.EquipItem();
  info.GetItem();
  ShowInventory(0);
  info.EndressItem();
  info.GetItem();
  ShowCatalogue(T::Helmet, "하이네스 워리어헬름");
  info.EquipItem();
  info.EndressItem();
  info.Discard();
  // An empty slot has nothing to take off.
  Setting().items[9] = Item();
  ShowSlot(9);
  info.EndressItem();
  // Put back because the slot was emptied directly in memory; the comparison with the earlier
  // setting would otherwise fail on slot 9.
  Setting().items[9] = before.items[9];
  ExpectNothingChanged(before);
}

TEST_F(Moves, OutOfRangeIndicesMoveNothing) {
  Open(G::NULL_, {Piece(T::Helmet, "투구")});
  const ItemSettingData before = Setting();
  info.Init(T::Helmet, 1, true, true, -1, true);
  info.EquipItem();
  info.Discard();
  info.Init(T::Helmet, 25, true, false, -1, true);
  info.EndressItem();
  info.Discard();
  info.Init(T::Helmet, 5000, false, false, -1, true);
  info.GetItem();
  ExpectNothingChanged(before);
  // Three messages for five button presses: only Init reports the missing item, and the buttons
  // then do nothing without a word.
  EXPECT_EQ(log.TakeErrors(), (std::vector<std::string>{"ItemInfo.Init: 1번 위치에 아이템이 없습니다",
                                                        "ItemInfo.Init: 25번 위치에 아이템이 없습니다",
                                                        "ItemInfo.Init: 5000번 위치에 아이템이 없습니다"}));
}

TEST_F(Moves, AKindWithoutASlotStaysInTheInventory) {
  Open(G::NULL_, {Piece(T::ShirtAndPants, "한벌옷")});
  const ItemSettingData before = Setting();
  ShowInventory(0);
  info.EquipItem();
  // The user is told why nothing moved, while the setting and its file stay as they were.
  EXPECT_EQ(popUps.messages, std::vector<std::string>{std::string(kNoSlotMessage)});
  ExpectNothingChanged(before);
}

}  // namespace
}  // namespace temset

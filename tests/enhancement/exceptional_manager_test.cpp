/*
 * Checks the panel that grants four named items a fixed set of extra lines. A test loads an item
 * into the slot, and UIReset then chooses between the part's panel and a notice. ApplyExceptional
 * and ResetExceptional change the slot and its file, which the tests compare along with the
 * pop-ups. Comparing File() before and after a press shows that an action with nothing to do
 * leaves the file as it was.
 */
#include "enhancement/exceptional_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "enhancement/slot_panel_fixture.h"

namespace temset {
namespace {

constexpr std::size_t kSlot = 8;
const std::string kLines20 =
    "STR : +20\nDEX : +20\nINT : +20\nLUK : +20\n공격력 : +15\n마력 : +15\n최대 HP : +1000\n최대 MP : +1000";
const std::string kLines15 =
    "STR : +15\nDEX : +15\nINT : +15\nLUK : +15\n공격력 : +10\n마력 : +10\n최대 HP : +750\n최대 MP : +750";

// The order is part of the expectation, since vectors compare element by element, and it follows
// the text lines above. Granted(20, 15, 1000) goes with kLines20 and Granted(15, 10, 750) with
// kLines15.
std::vector<Potential> Granted(int stat, int attack, int hp) {
  using O = PotentialOption;
  return {{O::STR, stat, PP::Plus},   {O::DEX, stat, PP::Plus},   {O::INT, stat, PP::Plus}, {O::LUK, stat, PP::Plus},
          {O::ATK, attack, PP::Plus}, {O::MAG, attack, PP::Plus}, {O::MaxHP, hp, PP::Plus}, {O::MaxMP, hp, PP::Plus}};
}

struct ExceptionalPanel : testing::SlotPanel {
  ExceptionalPanel() : SlotPanel(kSlot) {}
  ExceptionalWidgets w;
  ExceptionalManager manager{info, testing::ShippedResources(), w};

  Item Catalogue(const std::string& name) {
    // Returns the first item with the name, as a deep copy, so a test can add lines to it without
    // touching the catalogue. ADD_FAILURE does not stop the function, so an unknown name marks the
    // test failed and yields a default Item.
    for (const auto* items : logic.itemDictionary.itemListList)
      for (const Item& item : *items)
        if (item.name == name) return item.DeepCopy();
    ADD_FAILURE() << "no catalogue item " << name;
    return {};
  }
  void Open(Item item) {
    // UIReset fills the widgets from the loaded slot, so Put has to come first.
    Put(std::move(item));
    manager.UIReset();
  }
};

struct PartCase {
  std::string item;
  std::string part;
  std::string lines;
  std::vector<Potential> granted;
};

TEST_F(ExceptionalPanel, EachOfTheFourItemsShowsItsPartAndGrantsItsLinesOnce) {
  const PartCase cases[] = {
      {"몽환의 벨트", "악몽의 조각", kLines20, Granted(20, 15, 1000)},
      {"루즈 컨트롤 머신 마크", "그라비티 모듈", kLines15, Granted(15, 10, 750)},
      {"마력이 깃든 안대", "파멸의 징표", kLines15, Granted(15, 10, 750)},
      {"커맨더 포스 이어링", "충정의 투구", kLines20, Granted(20, 15, 1000)},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.item);
    // All four items share one fixture, so older pop-ups must go or the exact message checks would
    // fail from the second item on.
    popUps.messages.clear();
    Open(Catalogue(c.item));
    EXPECT_TRUE(w.exceptionalPanel.shown());
    EXPECT_FALSE(w.explanation1.shown());
    EXPECT_EQ(w.exceptionalPartsText.text(), c.part);
    // The part's own shipped picture, fitted into 200.
    EXPECT_EQ(w.exceptionalPartsImage.sprite(),
              std::string(TEMSET_SOURCE_DIR) + "/resources/Image/ExceptionalPart/" + c.part + ".svg");
    EXPECT_EQ(w.exceptionalPartsImage.width(), 200);
    EXPECT_EQ(w.exceptionalPartsImage.height(), 200);
    EXPECT_EQ(w.explanation2.text(), c.lines);

    manager.ApplyExceptional();
    EXPECT_EQ(Stored().exceptionalOption, c.granted) << "in the order shown";
    EXPECT_EQ(Cur().exceptionalOption, c.granted);
    EXPECT_EQ(w.explanation2.text(), "이미 익셉셔널 강화를 완료했습니다.");
    EXPECT_EQ(popUps.messages, (std::vector<std::string>{"익셉셔널 강화가 적용되었습니다."}));

    const std::string file = File();
    manager.ApplyExceptional();
    EXPECT_EQ(File(), file) << "a second press does nothing";
    EXPECT_EQ(popUps.messages.size(), 1u);
  }
}

TEST_F(ExceptionalPanel, RemovingEmptiesTheListAndShowsTheLinesAgain) {
  Item earring = Catalogue("커맨더 포스 이어링");
  earring.exceptionalOption = Granted(20, 15, 1000);
  Open(earring);
  EXPECT_EQ(w.explanation2.text(), "이미 익셉셔널 강화를 완료했습니다.");
  manager.ResetExceptional();
  EXPECT_TRUE(Stored().exceptionalOption.empty());
  EXPECT_TRUE(Cur().exceptionalOption.empty());
  EXPECT_EQ(popUps.messages, (std::vector<std::string>{"익셉셔널 강화가 초기화되었습니다."}));
  EXPECT_EQ(w.explanation2.text(), kLines20);

  const std::string file = File();
  manager.ResetExceptional();
  EXPECT_EQ(File(), file) << "nothing to remove from a plain item";
  EXPECT_EQ(popUps.messages.size(), 1u);
}

TEST_F(ExceptionalPanel, AnyOtherItemShowsTheNoticeAndCannotBeEnhanced) {
  Open(Catalogue("골든 클로버 벨트"));
  EXPECT_FALSE(w.exceptionalPanel.shown());
  EXPECT_TRUE(w.explanation1.shown());
  const std::string file = File();
  manager.ApplyExceptional();
  EXPECT_EQ(File(), file);
  EXPECT_TRUE(popUps.messages.empty());
  EXPECT_EQ(
      ExceptionalImpossibleText(),
      "익셉셔널 강화는 몽환의 벨트, 루즈 컨트롤 머신 마크, 마력이 깃든 안대, 커맨더 포스 이어링에만 할 수 있습니다.");
}

TEST_F(ExceptionalPanel, LinesOnAnItemOfAnotherNameCanStillBeRemoved) {
  Item belt = Catalogue("골든 클로버 벨트");
  belt.exceptionalOption = Granted(15, 10, 750);
  Open(belt);
  // Removal depends on the lines the item carries and not on its name, so lines outside the four
  // items are not stuck.
  manager.ResetExceptional();
  EXPECT_TRUE(Stored().exceptionalOption.empty());
}

struct NoPictures : Resources {
  // std::less<> lets find take the string_view directly, without building a std::string.
  std::map<std::string, SpriteInfo, std::less<>> sprites;
  std::optional<std::string> ReadText(std::string_view) const override { return std::nullopt; }
  std::optional<SpriteInfo> FindSprite(std::string_view path) const override {
    const auto it = sprites.find(path);
    return it == sprites.end() ? std::nullopt : std::optional(it->second);
  }
};

TEST_F(ExceptionalPanel, APartWithoutAPictureShowsTheUnknownOne) {
  NoPictures resources;
  // The picture is 512 by 256; fitting the longer side into 200 gives a height of 256 * 200 / 512
  // = 100.
  resources.sprites["Image/Item/Unknown"] = {"unknown.svg", 512, 256};
  ExceptionalManager bare{info, resources, w};
  Put(Catalogue("몽환의 벨트"));
  bare.UIReset();
  EXPECT_EQ(w.exceptionalPartsImage.sprite(), "unknown.svg");
  EXPECT_EQ(w.exceptionalPartsImage.width(), 200);
  EXPECT_EQ(w.exceptionalPartsImage.height(), 100);
  // The same manager sees the change because UIReset looks the sprite up again.
  resources.sprites.clear();
  bare.UIReset();
  EXPECT_EQ(w.exceptionalPartsImage.sprite(), "");
  EXPECT_EQ(w.exceptionalPartsImage.width(), 200) << "a square, fitted";
}

}  // namespace
}  // namespace temset

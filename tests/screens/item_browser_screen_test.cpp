#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "evaluation/item_button_ctr.h"
#include "screens/app_fixture.h"

namespace temset {
namespace {

constexpr int kWeaponSlot = 7;

// A new level-260 hero (a warrior) with nothing on, its browser as the screen drives it.
struct BrowserScreen : testing::AppFixture {
  void SetUp() override {
    OpenItemSettingScreen();
    Invoke("TurnOnCreateWindow");
    w().classGroupDropdown.SetValue(1);
    w().classDropdown.SetValue(1);
    w().settingNameField.SetText("브라우저영웅");
    Invoke("CreateNewItemSetting");
    settingScreen().settingList.GetChild(0).Click();
  }
  ItemSettingWidgets& w() { return settingScreen().widgets; }
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < w().itemListTr.childCount(); ++i)
      if (w().itemListTr.GetChild(i).shown()) names.push_back(w().itemListTr.GetChild(i).labels[0]->text());
    return names;
  }
  Entry& FirstShown() {
    for (std::size_t i = 0; i < w().itemListTr.childCount(); ++i)
      if (w().itemListTr.GetChild(i).shown()) return w().itemListTr.GetChild(i);
    throw std::runtime_error("nothing is shown");
  }
  // What the empty list says and offers.
  struct Empty {
    std::string text, button;
    bool offered;
    friend bool operator==(const Empty&, const Empty&) = default;
  };
  Empty EmptyList() { return {w().itemEmptyText.text(), w().itemOwnGroupCaption.text(), w().itemOwnGroupPanel.shown()}; }
};

// No weapon is for every class, so the filter's first option leaves a weapon slot's list empty; one tap
// shows the warrior's weapons, and a search narrows them.
TEST_F(BrowserScreen, AnEmptyListOffersTheSettingsOwnClassGroup) {
  Invoke("ClickEquipmentWindowBtn", kWeaponSlot);
  EXPECT_EQ(w().itemSelectTitle.text(), "무기 칸에 넣을 아이템");
  EXPECT_EQ(w().itemClassGroupDropdown.value(), 0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(EmptyList(), (Empty{"이 직업군의 아이템이 없습니다.", "전사 아이템 보기", true}));

  Invoke("ShowOwnClassGroup");
  EXPECT_EQ(w().itemClassGroupDropdown.value(), 1);
  EXPECT_GT(Shown().size(), 20u);
  EXPECT_EQ(EmptyList(), (Empty{"", "", false}));
  for (std::size_t i = 0; i < w().itemListTr.childCount(); ++i) {
    if (!w().itemListTr.GetChild(i).shown()) continue;
    EXPECT_EQ(ItemButtonOf(w().itemListTr.GetChild(i))->reqClassGroup, CharacterClassGroup::Warrior);
  }

  w().itemSearchField.SetText("아케인셰이드 투핸드");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"아케인셰이드 투핸드소드", "아케인셰이드 투핸드엑스",
                                              "아케인셰이드 투핸드해머"}));  // 소 (ㅅ) < 엑 (ㅇ) < 해 (ㅎ)
  w().itemSearchField.SetText("없는 이름");
  EXPECT_TRUE(Shown().empty());
  // The filter is already the warrior's: only the search can change the list.
  EXPECT_EQ(EmptyList(), (Empty{"이 직업군에는 찾는 이름의 아이템이 없습니다.", "", false}));
  w().itemClassGroupDropdown.SetValue(2);
  EXPECT_EQ(EmptyList(), (Empty{"이 직업군에는 찾는 이름의 아이템이 없습니다.", "전사 아이템 보기", true}));

  // Opened again, the browser starts over: the first option, no search.
  Back();
  Invoke("ClickEquipmentWindowBtn", kWeaponSlot);
  EXPECT_EQ(w().itemClassGroupDropdown.value(), 0);
  EXPECT_EQ(w().itemSearchField.text(), "");
  EXPECT_TRUE(w().itemOwnGroupPanel.shown());
}

// From a slot the list can go by combat power; a tap then still opens the item its entry names, and the
// item goes into that slot.
TEST_F(BrowserScreen, ThePowerOrderReordersTheListAndATapFindsTheNamedItem) {
  Invoke("ClickEquipmentWindowBtn", kWeaponSlot);
  EXPECT_TRUE(w().itemPowerOrderPanel.shown());
  Invoke("ShowOwnClassGroup");
  const std::vector<std::string> byLevel = Shown();
  w().itemPowerOrderToggle.SetIsOn(true);
  const std::vector<std::string> byPower = Shown();
  EXPECT_NE(byPower, byLevel);
  EXPECT_EQ(std::multiset<std::string>(byPower.begin(), byPower.end()),
            std::multiset<std::string>(byLevel.begin(), byLevel.end()));
  EXPECT_EQ(w().itemClassGroupDropdown.value(), 1);  // the filter stays

  Entry& best = FirstShown();
  const std::string name = best.labels[0]->text();
  EXPECT_EQ(best.labels[3]->text().rfind("전투력 +", 0), 0u) << best.labels[3]->text();
  best.Click();
  // The detail panel's name also counts the upgrades done: "제네시스 … (+8)".
  EXPECT_EQ(settingScreen().infoWidgets.itemNameText.text().rfind(name, 0), 0u);
  Invoke("GetItem");
  EXPECT_EQ(settingScreen().itemSettingLogic.GetItemSettingData().items[kWeaponSlot].name, name);

  // The next browser starts in level order.
  Invoke("ClickEquipmentWindowBtn", 8);
  EXPECT_FALSE(w().itemPowerOrderToggle.isOn());
  EXPECT_EQ(w().itemSelectTitle.text(), "벨트 칸에 넣을 아이템");
}

// Browsing by kind weighs nothing: no order by power is offered and the entries carry no figure.
TEST_F(BrowserScreen, ByKindThereIsNoPowerOrder) {
  Invoke("TurnOnTypeSelect");
  Invoke("TurnOnSelectWindowWithType", static_cast<int>(ItemType::Ring));
  EXPECT_EQ(w().itemSelectTitle.text(), "반지 목록");
  EXPECT_FALSE(w().itemPowerOrderPanel.shown());
  const std::vector<std::string> before = Shown();
  ASSERT_FALSE(before.empty());
  w().itemPowerOrderToggle.SetIsOn(true);
  EXPECT_EQ(Shown(), before);
  for (std::size_t i = 0; i < w().itemListTr.childCount(); ++i) EXPECT_EQ(w().itemListTr.GetChild(i).labels[3]->text(), "");
}

}  // namespace
}  // namespace temset

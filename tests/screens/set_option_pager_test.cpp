#include "screens/set_option_pager.h"

#include <gtest/gtest.h>

#include <set>

#include "screens/app_fixture.h"

namespace temset {
namespace {

// An open setting wearing pieces of `sets` different sets, one piece each, on the set-effect screen.
struct SetPages : testing::AppFixture {
  void Open(std::size_t sets) {
    OpenItemSettingScreen();
    auto& w = settingScreen().widgets;
    Invoke("TurnOnCreateWindow");
    w.classGroupDropdown.SetValue(1);
    w.classDropdown.SetValue(1);
    w.settingNameField.SetText("세트");
    Invoke("CreateNewItemSetting");
    settingScreen().settingList.GetChild(0).Click();
    ItemSettingLogic& logic = settingScreen().itemSettingLogic;
    ItemSettingData& data = logic.GetItemSettingData();
    std::set<SetName> worn;
    for (int slot = 0; slot < 25 && worn.size() < sets; ++slot) {
      const auto type = static_cast<std::size_t>(ItemSettingLogic::TypeFromIndex(slot));
      if (type >= logic.itemDictionary.itemListList.size()) continue;
      for (const Item& item : *logic.itemDictionary.itemListList[type]) {
        if (item.setName == SetName::NULL_ || worn.contains(item.setName)) continue;
        data.items[static_cast<std::size_t>(slot)] = item.DeepCopy();
        worn.insert(item.setName);
        break;
      }
    }
    ASSERT_EQ(worn.size(), sets);
    Invoke("TurnOnSetOption");
    ASSERT_EQ(cards().childCount(), sets);
  }
  Container& cards() { return settingScreen().setOptionContent_Tr; }
  ScrollRect& view() { return settingScreen().setOptionPager.setOptionScroll; }
  float at() { return view().horizontalNormalizedPosition(); }
  const std::string& Page() { return settingScreen().setOptionPager.pageText.text(); }
  // The cards shown: always one, the page under the view.
  std::vector<int> Shown() {
    std::vector<int> shown;
    for (std::size_t k = 0; k < cards().childCount(); ++k)
      if (cards().GetChild(k).shown()) shown.push_back(static_cast<int>(k));
    return shown;
  }
  void Settle() {
    for (int frame = 0; frame < 60; ++frame) Frame();
  }
};

TEST_F(SetPages, TheButtonsGlideAPageAndTheCardShownFollowsThePage) {
  Open(3);  // step 0.5
  EXPECT_EQ(at(), 0);
  EXPECT_EQ(Shown(), std::vector<int>{0});
  EXPECT_EQ(Page(), "1 / 3");
  const struct {
    const char* button;
    float position;
    int card;
  } steps[] = {{"NextSnap", 0.5f, 1}, {"NextSnap", 1, 2}, {"NextSnap", 1, 2},  // the last page stays
               {"PreviousSnap", 0.5f, 1}, {"PreviousSnap", 0, 0}, {"PreviousSnap", 0, 0}};
  for (const auto& step : steps) {
    Invoke(step.button);
    // The jump of two thirds of a page is already past half-way: the next card shows at once.
    EXPECT_EQ(Shown(), std::vector<int>{step.card}) << step.button << " to " << step.card;
    Settle();
    EXPECT_FLOAT_EQ(at(), step.position) << step.button << " to " << step.card;
    EXPECT_EQ(Shown(), std::vector<int>{step.card});
    EXPECT_EQ(settingScreen().setOptionManager.GetCurPage(), step.card);
    EXPECT_EQ(Page(), std::to_string(step.card + 1) + " / 3");
  }
}

TEST_F(SetPages, ASwipeSettlesOnTheNearestPage) {
  Open(3);
  const struct {
    float releasedAt;
    float page;
    int card;
  } swipes[] = {{0.3f, 0.5f, 1}, {0.7f, 0.5f, 1}, {0.8f, 1, 2}, {0.2f, 0, 0}};
  for (const auto& swipe : swipes) {
    view().BeginDrag();
    view().SetHorizontalNormalizedPosition(swipe.releasedAt);
    // While the finger holds the view, the card under it is the one shown.
    EXPECT_EQ(Shown(), std::vector<int>{static_cast<int>(swipe.releasedAt * 2 + 0.5f)}) << swipe.releasedAt;
    view().EndDrag();
    Settle();
    EXPECT_FLOAT_EQ(at(), swipe.page) << swipe.releasedAt;
    EXPECT_EQ(Shown(), std::vector<int>{swipe.card}) << swipe.releasedAt;
  }
}

TEST_F(SetPages, AFingerStopsTheGlideWhereTheViewIs) {
  Open(3);
  Invoke("NextSnap");
  Frame();
  view().BeginDrag();
  const float held = at();
  Settle();
  EXPECT_EQ(at(), held);
  EXPECT_TRUE(view().dragging());
}

TEST_F(SetPages, TurningTheCardsOverMovesTheViewAndReopeningStartsAtTheFirst) {
  Open(2);  // step 1
  Invoke("ShowPre");  // before the first: the last
  EXPECT_EQ(Page(), "2 / 2");
  EXPECT_EQ(at(), 1);
  EXPECT_EQ(Shown(), std::vector<int>{1});
  Invoke("ShowNext");  // after the last: the first
  EXPECT_EQ(at(), 0);
  EXPECT_EQ(Shown(), std::vector<int>{0});
  Invoke("NextSnap");
  Settle();
  Invoke("TurnOffSetOption");
  Invoke("TurnOnSetOption");
  EXPECT_EQ(at(), 0);
  EXPECT_EQ(Shown(), std::vector<int>{0});
}

TEST_F(SetPages, OneCardOrNoneStaysPut) {
  Open(1);
  Invoke("NextSnap");
  Settle();
  EXPECT_EQ(at(), 0);
  EXPECT_EQ(Shown(), std::vector<int>{0});
  view().BeginDrag();
  view().SetHorizontalNormalizedPosition(0.4f);
  view().EndDrag();
  Settle();
  EXPECT_EQ(at(), 0);

  // No set worn: no card, and the buttons do nothing (no glide to fail).
  settingScreen().itemSettingLogic.GetItemSettingData().items = {};
  Invoke("TurnOffSetOption");
  Invoke("TurnOnSetOption");
  ASSERT_EQ(cards().childCount(), 0u);
  EXPECT_EQ(Page(), "");
  Invoke("NextSnap");
  Invoke("PreviousSnap");
  Settle();
  EXPECT_EQ(at(), 0);
}

}  // namespace
}  // namespace temset

// What asks before work is lost: discarding an enhanced item, leaving typed level or extra stats unapplied;
// and a value too large for its field is named.
#include "saved_setting_fixture.h"

namespace temset {
namespace {

using testing::kSwordHeroRingSlot;
using testing::kSwordHeroWeaponSlot;

struct Questions : testing::SavedSetting {
  DiscardQuestion& discard() { return settingScreen().discardQuestion; }
  Panel& plusQuestion() { return *widgets().plusStatsQuestion; }
  void OpenSlot(std::size_t slot) { settingScreen().ui.ClickEquipmentWindowBtn(static_cast<int>(slot)); }
};

TEST_F(Questions, AnEnhancedItemIsDiscardedOnlyWhenConfirmed) {
  ItemSettingData setting = SwordHero();
  setting.items[kSwordHeroWeaponSlot].starforce = 10;
  setting.items[kSwordHeroWeaponSlot].upPotentialGrade = OptionGrade::Epic;
  Open(setting);
  OpenSlot(kSwordHeroWeaponSlot);
  Invoke("Discard");
  EXPECT_TRUE(discard().panel->shown());
  EXPECT_EQ(discard().text.text(), "이 아이템에 적용된 강화: 스타포스, 잠재능력");
  EXPECT_FALSE(Saved().items[kSwordHeroWeaponSlot].IsEmpty());

  // Cancel, and the back key, keep it; the detail panel stays open on it.
  Invoke("CancelDiscard");
  EXPECT_FALSE(discard().panel->shown());
  Invoke("Discard");
  Back();
  EXPECT_FALSE(discard().panel->shown());
  EXPECT_TRUE(widgets().itemSelectInfoPanel->shown());
  EXPECT_EQ(data().items[kSwordHeroWeaponSlot].name, "아케인셰이드 세이버");

  Invoke("Discard");
  Invoke("ConfirmDiscard");
  EXPECT_FALSE(discard().panel->shown());
  EXPECT_FALSE(widgets().itemSelectInfoPanel->shown());
  EXPECT_TRUE(data().items[kSwordHeroWeaponSlot].IsEmpty());
  EXPECT_TRUE(Saved().items[kSwordHeroWeaponSlot].IsEmpty());
  Invoke("ConfirmDiscard");  // no question open: nothing more goes
  EXPECT_FALSE(data().items[kSwordHeroRingSlot].IsEmpty());
}

TEST_F(Questions, APlainItemGoesAtOnce) {
  Open(SwordHero());
  OpenSlot(kSwordHeroRingSlot);
  Invoke("Discard");
  EXPECT_FALSE(discard().panel->shown());
  EXPECT_TRUE(Saved().items[kSwordHeroRingSlot].IsEmpty());
}

TEST_F(Questions, AnItemAddedToTheInventoryIsShownAndConfirmed) {
  ItemSettingData setting = SwordHero();
  setting.Inventory.push_back(FromCatalogue(catalogue.helmetList, "하이네스 워리어헬름"));
  Open(setting);
  Invoke("TurnOnSelectWindowWithType", static_cast<int>(ItemType::Ring));
  Entry& ring = widgets().itemListTr.GetChild(0);
  ASSERT_TRUE(ring.shown());
  const std::string name = ring.labels[0]->text();
  ring.Click();
  Invoke("GetItem");
  ASSERT_EQ(data().Inventory.size(), 2u);
  EXPECT_EQ(widgets().inventoryAdded.text(), "1");  // the entry of the new item, the second
  EXPECT_EQ(PopUpTexts(), std::vector<std::string>{"인벤토리에 추가했습니다: " + name});
}

// Each way of leaving the open setting, each answer.
struct Leaving : Questions, ::testing::WithParamInterface<bool> {
  void Leave() {
    if (GetParam())
      Back();
    else
      Invoke("TurnOffItemSetting");
  }
};

TEST_P(Leaving, WithNothingTypedTheSettingClosesAtOnce) {
  Open(SwordHero());
  // Typed but the same as stored: 0 and an empty field both apply as 0, an empty level as 260.
  widgets().plusStat_texts[3].SetText("0");
  widgets().plusStat_texts[4].SetText("");
  widgets().level_text.SetText("");
  Leave();
  EXPECT_FALSE(plusQuestion().shown());
  EXPECT_FALSE(widgets().itemSettingCanvas->shown());
}

TEST_P(Leaving, TypedStatsAskAndApplyWhenAnsweredSo) {
  Open(SwordHero());
  widgets().plusStat_texts[0].SetText("500");
  Leave();
  EXPECT_TRUE(plusQuestion().shown());
  EXPECT_TRUE(widgets().itemSettingCanvas->shown());
  Invoke("ApplyPlusStatsAndLeave");
  EXPECT_FALSE(plusQuestion().shown());
  EXPECT_FALSE(widgets().itemSettingCanvas->shown());
  EXPECT_EQ(Saved().plusStat.stats[0], 500);
  EXPECT_EQ(PopUpTexts().back(), "레벨 및 추가 스탯이 적용되었습니다.");
}

TEST_P(Leaving, TypedStatsAreDroppedWhenAnsweredSo) {
  Open(SwordHero());
  widgets().rebootToggle.SetIsOn(true);
  Leave();
  ASSERT_TRUE(plusQuestion().shown());
  Invoke("LeaveWithoutPlusStats");
  EXPECT_FALSE(widgets().itemSettingCanvas->shown());
  EXPECT_FALSE(Saved().plusStat.isReboot);
  EXPECT_FALSE(widgets().rebootToggle.isOn());  // the fields show the setting again
}

TEST_P(Leaving, TheBackKeyOnTheQuestionStaysWithTheFieldsAsTyped) {
  Open(SwordHero());
  widgets().criDamage_text.SetText("7.5");
  Leave();
  ASSERT_TRUE(plusQuestion().shown());
  Back();
  EXPECT_FALSE(plusQuestion().shown());
  EXPECT_TRUE(widgets().itemSettingCanvas->shown());
  EXPECT_EQ(widgets().criDamage_text.text(), "7.5");
}

TEST_P(Leaving, AFieldThatCannotBeReadKeepsTheSettingOpenAndSaysWhich) {
  Open(SwordHero());
  widgets().plusStat_texts[11].SetText("3000000000");
  Leave();
  ASSERT_TRUE(plusQuestion().shown());
  Invoke("ApplyPlusStatsAndLeave");
  EXPECT_TRUE(widgets().itemSettingCanvas->shown());
  EXPECT_EQ(PopUpTexts().back(), "공격력 값이 너무 큽니다.");
}

INSTANTIATE_TEST_SUITE_P(ByCloseButtonOrBackKey, Leaving, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BackKey" : "CloseButton"; });

// A number beyond what its field holds is named with the field; what is not a number keeps its message.
TEST_F(Questions, AValueTooLargeForItsFieldNamesIt) {
  Open(SwordHero());
  struct Case {
    InputField* field;
    const char* typed;
    std::string message;
  };
  ItemSettingWidgets& w = widgets();
  for (const Case& c : {Case{&w.plusStat_texts[0], "2147483648", "STR 값이 너무 큽니다."},
                        Case{&w.plusStat_texts[10], "-2147483649", "최대 HP % 값이 너무 작습니다."},
                        Case{&w.plusStat_texts[14], "+99999999999", "보스 데미지 % 값이 너무 큽니다."},
                        Case{&w.level_text, "9999999999", "레벨 값이 너무 큽니다."},
                        Case{&w.criDamage_text, "1000000000000000000000000000000000000000", "크리티컬 데미지 % 값이 너무 큽니다."},
                        Case{&w.plusStat_texts[5], "12a", "숫자만 입력할 수 있습니다."},
                        Case{&w.plusStat_texts[5], "9999999999a", "숫자만 입력할 수 있습니다."}}) {
    const std::string before = c.field->text();
    c.field->SetText(c.typed);
    EXPECT_FALSE(settingScreen().ui.SetPlusStats()) << c.typed;
    EXPECT_EQ(PopUpTexts().back(), c.message) << c.typed;
    c.field->SetText(before);
  }
  EXPECT_EQ(Saved().plusStat.stats, (std::array<int, 15>{}));
  // The edges of the range are numbers; a critical damage too small for a float reads as 0.
  w.plusStat_texts[0].SetText("2147483647");
  w.plusStat_texts[1].SetText("-2147483648");
  w.criDamage_text.SetText("0.000000000000000000000000000000000000000000000000001");
  EXPECT_TRUE(settingScreen().ui.SetPlusStats());
  EXPECT_EQ(Saved().plusStat.stats[0], 2147483647);
  EXPECT_EQ(Saved().plusStat.stats[1], -2147483648);
  EXPECT_EQ(Saved().plusStat.criDamage, 0.0f);
  (void)log.TakeErrors();  // such stats overflow the figure, which says so
}

}  // namespace
}  // namespace temset

/*
 * Checks that an edit of the open setting either goes all the way, into memory, file and screen,
 * or leaves all three as they were. Apply runs the edit and, if it returns true, saves, shows the
 * combat power, calls the redraw and pops up the message. PowerAfter runs the same kind of edit
 * just to learn the figure it would give.
 */
#include "evaluation/setting_changes.h"

#include <gtest/gtest.h>

#include "evaluation/open_dagger_hero.h"
#include "platform/files.h"
#include "storage/setting_json.h"

namespace temset {
namespace {

constexpr std::size_t kWeaponSlot = testing::kDaggerHeroWeaponSlot;

// The road of a change over a real file, with the screen recording what it is asked to do.
struct SettingChangesTest : testing::OpenDaggerHero {
  // An edit changes the data in place and returns whether the change is to be kept.
  static bool RaiseAttack(ItemSettingData& data) {
    data.items[kWeaponSlot].additionalATK = 50;
    return true;
  }
};

TEST_F(SettingChangesTest, ASavedChangeIsTakenThenShownRedrawnAndConfirmedInThatOrder) {
  std::vector<std::string> order;
  // The redraw copies the calls recorded so far, so order holds just what the screen was asked
  // before it.
  const bool applied = changes.Apply(RaiseAttack, [&] { order = screen.calls; }, "적용되었습니다.");
  ASSERT_TRUE(applied);
  EXPECT_EQ(order, std::vector<std::string>{"ShowCombatPower"}) << "the figure is shown before the redraw";
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"적용되었습니다."});
  EXPECT_EQ(logic.GetItemSettingData().items[kWeaponSlot].additionalATK, 50);
  EXPECT_EQ(testing::ReadFile(path), WriteSettingJson(logic.GetItemSettingData()));
}

TEST_F(SettingChangesTest, ARefusedEditSavesAndShowsNothing) {
  const std::string before = testing::ReadFile(path);
  bool redrawn = false;
  EXPECT_FALSE(changes.Apply([](ItemSettingData& data) {
    data.items[kWeaponSlot].additionalATK = 50;  // a half-made change that the edit then refuses
    return false;
  }, [&] { redrawn = true; }, "적용되었습니다."));
  EXPECT_FALSE(redrawn);
  EXPECT_TRUE(screen.calls.empty());
  EXPECT_TRUE(popUps.messages.empty());
  // Back at 0 although the edit had already written 50, so a refused edit must not leak into the
  // open setting.
  EXPECT_EQ(logic.GetItemSettingData().items[kWeaponSlot].additionalATK, 0);
  EXPECT_EQ(testing::ReadFile(path), before);
}

TEST_F(SettingChangesTest, WhatIfGivesTheFigureOfTheChangeAndChangesNothing) {
  // Level 200 warrior: STR 4 + 1014 = 1018, DEX 4: S = (4 x 1018 + 4) / 100 = 40.76.
  // Attack 100 + 50 = 150: trunc(1.35 x 40.76 x 150) = trunc(8253.9) = 8253.
  const std::string before = testing::ReadFile(path);
  EXPECT_EQ(PowerAfter(logic, RaiseAttack), "8253");
  // A refused edit has no figure, and the answer is an empty string.
  EXPECT_EQ(PowerAfter(logic, [](ItemSettingData&) { return false; }), "");
  EXPECT_EQ(logic.GetItemSettingData().items[kWeaponSlot].additionalATK, 0);
  EXPECT_EQ(testing::ReadFile(path), before);
  EXPECT_TRUE(screen.calls.empty());

  ASSERT_TRUE(changes.Apply(RaiseAttack));
  EXPECT_EQ(logic.GetCombatPower(), "8253") << "the what-if and the applied change agree";
}

}  // namespace
}  // namespace temset

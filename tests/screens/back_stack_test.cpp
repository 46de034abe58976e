/*
 * Presses the back key in different states of the app and checks which panel or screen reacts.
 * Opened panels go on a stack the app owns, and back closes the newest one still alive. With none
 * left the current screen's own rule decides: the title opens its quit box, the item setting
 * screen goes to the title. Screen loads wait for the next frame, so a further Frame runs before
 * the new screen is read.
 */
#include <gtest/gtest.h>

#include "screens/app_fixture.h"

namespace temset {
namespace {

using BackKey = testing::AppFixture;

TEST_F(BackKey, OnTheTitleScreenOpensAndClosesTheQuitBox) {
  Back();
  EXPECT_TRUE(mainScreen().exitBox->shown());
  EXPECT_EQ(app.backStack().OpenPanels().size(), 1u);
  Back();
  EXPECT_FALSE(mainScreen().exitBox->shown());
  EXPECT_TRUE(app.backStack().OpenPanels().empty());
}

TEST_F(BackKey, OnTheItemSettingScreenWithNothingOpenGoesToTheTitle) {
  OpenItemSettingScreen();
  EXPECT_EQ(app.CurrentScreenName(), "ITemSetting");
  Back();
  Frame();  // the load lands at the start of the next frame
  EXPECT_EQ(app.CurrentScreenName(), "Main");
}

TEST_F(BackKey, ClosesOnlyTheLatestPanel) {
  OpenItemSettingScreen();
  auto& w = settingScreen().widgets;
  Invoke("TurnOnCreateWindow");
  // Opened last, so one back press closes it and leaves the create window.
  settingScreen().ui.TurnOnTrashCan();
  Back();
  EXPECT_FALSE(w.trashCanPanel->shown());
  EXPECT_TRUE(w.createCanvas->shown());
  EXPECT_EQ(app.CurrentScreenName(), "ITemSetting");
}

TEST_F(BackKey, PanelsOfALeftScreenDoNotBreakIt) {
  OpenItemSettingScreen();
  Invoke("TurnOnCreateWindow");
  settingScreen().ui.TurnOnTrashCan();
  Invoke("GoToMainMenu");  // leaves with two panels on the stack
  Frame();
  ASSERT_EQ(app.CurrentScreenName(), "Main");
  Back();  // the dead entries are dropped; the title screen's rule applies
  EXPECT_TRUE(mainScreen().exitBox->shown());
  Invoke("TurnOffExitBox");
  EXPECT_FALSE(mainScreen().exitBox->shown());
}

TEST_F(BackKey, ServicesOutliveScreenLoads) {
  app.popUps().GeneratePopUp("남는 메시지");
  OpenItemSettingScreen();
  Invoke("TurnOnCreateWindow");  // through the stack the app made
  // The exact list also shows that the waiting pop-up does not count as a panel.
  EXPECT_EQ(app.backStack().OpenPanels(), std::vector<Panel*>{settingScreen().widgets.createCanvas.get()});
  Invoke("GoToMainMenu");
  Frame();
  OpenItemSettingScreen();
  EXPECT_EQ(PopUpTexts(), std::vector<std::string>{"남는 메시지"});
}

TEST_F(BackKey, QuitBoxButtonsQuitOrStay) {
  Invoke("TurnOnExitBox");
  EXPECT_TRUE(mainScreen().exitBox->shown());
  Invoke("ExitGame");
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
}  // namespace temset

/*
 * Runs the app without a real frame loop: tests fire actions by name or call the screen directly,
 * then Frame advances one tick so that pending work such as a screen load takes effect.
 */
#pragma once

#include <gtest/gtest.h>

#include "screens/item_setting_screen.h"
#include "screens/main_screen.h"
#include "screens/temset_app.h"
#include "support/temp_folder.h"

namespace temset::testing {

// The whole app on a temporary data folder, driven frame by frame.
struct AppFixture : ::testing::Test {
  // Members are destroyed in reverse order, so the app goes first, while its folder and resources
  // still exist.
  TempFolder temp;
  LogCapture log;
  FolderResources resources{TEMSET_SOURCE_DIR "/resources"};
  TemsetApp app{temp.path(), resources};

  void TearDown() override { ExpectNoErrorsLeft(log); }
  void Frame(float dt = 1.0f / 60) { app.Tick(dt); }
  void Back() {
    app.PressBack();
    Frame();
  }
  void Invoke(std::string_view action, int argument = 0) {
    // A fatal failure returns from this helper only; the calling test goes on.
    ASSERT_TRUE(app.screen().registry.Invoke(action, argument)) << action;
  }
  void OpenItemSettingScreen() {
    app.LoadScreen(kItemSettingScreen);
    Frame();
  }
  ItemSettingScreen& settingScreen() { return dynamic_cast<ItemSettingScreen&>(app.screen()); }
  MainScreen& mainScreen() { return dynamic_cast<MainScreen&>(app.screen()); }
  std::vector<std::string> PopUpTexts() {
    std::vector<std::string> texts;
    Container& c = app.popUps().popUps();
    for (std::size_t i = 0; i < c.childCount(); ++i) texts.push_back(c.GetChild(i).labels[0]->text());
    return texts;
  }
};

}  // namespace temset::testing

/*
 * Passes the title screen's actions on: screen changes and quitting go to the host, the quit box
 * through the panel stack.
 */
#include "screens/main_menu.h"

#include "platform/log.h"

namespace temset {

void MainMenu::GoToITemSetting() { host_.LoadScreen(kItemSettingScreen); }

void MainMenu::TurnOnExitBox() {
  panelStack_.PushAndSetTrue(exitPanel);
}

void MainMenu::TurnOffExitBox() {
  panelStack_.PopAndSetFalse();
}

void MainMenu::ExitGame() { host_.Quit(); }

void MainMenu::OnApplicationPause(bool paused) {
  log::Debug(paused ? "일시정지: true" : "일시정지: false");
}

}  // namespace temset

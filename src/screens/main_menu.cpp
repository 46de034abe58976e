#include "screens/main_menu.h"

#include "platform/log.h"
#include "screens/back_stack_manager.h"

namespace temset {

void MainMenu::GoToITemSetting() { host_.LoadScreen(kItemSettingScreen); }

void MainMenu::TurnOnExitBox() {
  if (auto* stack = BackStackManager::Instance()) stack->PushAndSetTrue(exitPanel);
}

void MainMenu::TurnOffExitBox() {
  if (auto* stack = BackStackManager::Instance()) stack->PopAndSetFalse();
}

void MainMenu::ExitGame() { host_.Quit(); }

void MainMenu::OnApplicationPause(bool paused) {
  log::Debug(paused ? "일시정지: true" : "일시정지: false");
}

}  // namespace temset

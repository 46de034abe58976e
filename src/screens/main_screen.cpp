/*
 * Builds the title screen: fixed texts, panels and named actions all go into the registry, and
 * each action forwards to the menu object.
 */
#include "screens/main_screen.h"

namespace temset {

MainScreen::MainScreen(ScreenHost& host, PanelStack& panelStack)
    : mainMenu(host, panelStack, mainMenuCanvas, exitBox) {
  credits.SetText("아이템 그림: game-icons.net의 아이콘 (CC BY 3.0)");
  AddCaption("title", "템셋");
  AddCaption("subtitle", "캐릭터 장비 세팅 플래너");
  AddCaption("start", "템셋팅 시작");
  AddCaption("quit", "종료");
  AddCaption("quitQuestion", "템셋을 종료하시겠습니까?");
  AddCaption("quitYes", "종료");
  AddCaption("quitNo", "취소");
  registry.Add("mainMenuCanvas", *mainMenuCanvas);
  registry.Add("exitBox", *exitBox);
  registry.Add("credits", credits);
  // The actions capture `this`, so they must not be invoked once the screen is gone.
  registry.AddAction("GoToITemSetting", [this](int) { mainMenu.GoToITemSetting(); });
  registry.AddAction("TurnOnExitBox", [this](int) { mainMenu.TurnOnExitBox(); });
  registry.AddAction("TurnOffExitBox", [this](int) { mainMenu.TurnOffExitBox(); });
  registry.AddAction("ExitGame", [this](int) { mainMenu.ExitGame(); });
  // Actions carry an int, so any nonzero argument counts as paused.
  registry.AddAction("OnApplicationPause", [this](int paused) { mainMenu.OnApplicationPause(paused != 0); });
}

}  // namespace temset

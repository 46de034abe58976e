#include "screens/main_screen.h"

namespace temset {

MainScreen::MainScreen(ScreenHost& host) : mainMenu(host, mainMenuCanvas, exitBox) {
  credits.SetText("아이템 그림: game-icons.net의 아이콘 (CC BY 3.0)");
  registry.Add("mainMenuCanvas", *mainMenuCanvas);
  registry.Add("exitBox", *exitBox);
  registry.Add("credits", credits);
  registry.AddAction("GoToITemSetting", [this](int) { mainMenu.GoToITemSetting(); });
  registry.AddAction("TurnOnExitBox", [this](int) { mainMenu.TurnOnExitBox(); });
  registry.AddAction("TurnOffExitBox", [this](int) { mainMenu.TurnOffExitBox(); });
  registry.AddAction("ExitGame", [this](int) { mainMenu.ExitGame(); });
  registry.AddAction("OnApplicationPause", [this](int paused) { mainMenu.OnApplicationPause(paused != 0); });
}

}  // namespace temset

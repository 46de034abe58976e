#pragma once

#include "screens/main_menu.h"
#include "screens/screen.h"

namespace temset {

// The title screen "Main" as its layout builds it.
class MainScreen : public Screen {
 public:
  MainScreen(ScreenHost& host, PanelStack& panelStack);
  std::string_view name() const override { return kMainScreen; }
  std::shared_ptr<Panel> FindExitBox() override { return exitBox; }

  std::shared_ptr<Panel> mainMenuCanvas = std::make_shared<Panel>("mainMenuCanvas", true);
  std::shared_ptr<Panel> exitBox = std::make_shared<Panel>("exitBox");
  Label credits;
  MainMenu mainMenu;
};

}  // namespace temset

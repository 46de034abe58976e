/*
 * Keeps the title screen's two panels together with the host and panel stack that its actions
 * call.
 */
#pragma once

#include <memory>

#include "platform/panel_stack.h"
#include "platform/widgets.h"
#include "screens/screen_host.h"

namespace temset {

// The title screen: into the item settings, or the quit box.
class MainMenu {
 public:
  MainMenu(ScreenHost& host, PanelStack& panelStack, std::shared_ptr<Panel> mainMenuCanvas,
           std::shared_ptr<Panel> exitPanel)
      : mainMenuCanvas(std::move(mainMenuCanvas)), exitPanel(std::move(exitPanel)), host_(host),
        panelStack_(panelStack) {}

  std::shared_ptr<Panel> mainMenuCanvas;
  std::shared_ptr<Panel> exitPanel;

  void GoToITemSetting();
  void TurnOnExitBox();
  void TurnOffExitBox();
  void ExitGame();
  void OnApplicationPause(bool paused);

 private:
  // Both are held by reference, so the host and the stack must outlive this menu.
  ScreenHost& host_;
  PanelStack& panelStack_;
};

}  // namespace temset

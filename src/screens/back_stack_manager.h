#pragma once

#include <memory>
#include <vector>

#include "platform/panel_stack.h"
#include "platform/widgets.h"
#include "screens/screen_host.h"

namespace temset {

// The open panels, most recent on top, so that the back key closes the latest one. The app makes one
// for the whole run and hands it to every screen.
class BackStackManager : public PanelStack {
 public:
  BackStackManager() = default;
  BackStackManager(const BackStackManager&) = delete;
  BackStackManager& operator=(const BackStackManager&) = delete;
  ~BackStackManager() override = default;

  void PushAndSetTrue(const std::shared_ptr<Panel>& panel) override;
  // Hides the top panel. Entries whose panel went with an earlier screen are dropped on the way.
  void PopAndSetFalse() override;
  // Once per frame.
  void Update(bool backKeyPressed, ScreenHost& host);

  // Open panels that still exist, bottom first.
  std::vector<Panel*> OpenPanels() const;

 private:
  void DropDeadTop();
  std::vector<std::weak_ptr<Panel>> stack;
};

}  // namespace temset

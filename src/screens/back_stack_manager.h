#pragma once

#include <memory>
#include <vector>

#include "platform/panel_stack.h"
#include "platform/widgets.h"
#include "screens/screen_host.h"

namespace temset {

// The open panels, most recent on top, so that the back key closes the latest one. One instance lives
// for the whole run; a second one brought in by a screen load destroys itself.
class BackStackManager : public PanelStack {
 public:
  BackStackManager() = default;
  BackStackManager(const BackStackManager&) = delete;
  BackStackManager& operator=(const BackStackManager&) = delete;
  ~BackStackManager() override;

  static BackStackManager* Instance() { return instance; }
  // Becomes the instance, or returns false when one is alive already (the caller then destroys it).
  bool Start();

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
  static inline BackStackManager* instance = nullptr;
};

}  // namespace temset

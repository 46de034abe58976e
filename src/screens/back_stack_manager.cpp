/*
 * Keeps shown panels on a stack and lets the back key act on the newest. The stack holds weak
 * pointers and so never keeps a panel alive, which is why dead tops are dropped before the top is
 * locked and used.
 */
#include "screens/back_stack_manager.h"

namespace temset {

void BackStackManager::PushAndSetTrue(const std::shared_ptr<Panel>& panel) {
  panel->SetActive(true);
  stack.push_back(panel);
}

// Dead entries below a live one stay until they surface; OpenPanels skips them.
void BackStackManager::DropDeadTop() {
  while (!stack.empty() && stack.back().expired()) stack.pop_back();
}

void BackStackManager::PopAndSetFalse() {
  DropDeadTop();
  if (stack.empty()) return;
  const auto panel = stack.back().lock();
  stack.pop_back();
  panel->SetActive(false);
}

void BackStackManager::Update(bool backKeyPressed, ScreenHost& host) {
  if (!backKeyPressed) return;
  DropDeadTop();
  if (!stack.empty()) {
    const auto top = stack.back().lock();
    // A handler that returns true has used up the key press, so nothing is popped here.
    if (top->onBack && top->onBack()) return;
    PopAndSetFalse();
  } else if (host.CurrentScreenName() == kMainScreen) {
    if (auto exitBox = host.FindExitBox()) PushAndSetTrue(exitBox);
  } else if (host.CurrentScreenName() == kItemSettingScreen) {
    host.LoadScreen(kMainScreen);
  }
}

std::vector<Panel*> BackStackManager::OpenPanels() const {
  std::vector<Panel*> open;
  for (const auto& weak : stack)
    if (auto panel = weak.lock()) open.push_back(panel.get());
  return open;
}

}  // namespace temset

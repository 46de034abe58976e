#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/crawling.h"
#include "platform/resources.h"
#include "platform/ticker.h"
#include "screens/back_stack_manager.h"
#include "screens/pop_up_manager.h"
#include "screens/screen.h"
#include "screens/screen_host.h"

namespace temset {

// The whole app without its drawing: the two app-wide services, the loaded screen, the frame loop.
// The Qt front end ticks it every frame and draws the models of its registries.
class TemsetApp : public ScreenHost {
 public:
  // `appDataFolder` is the app's private data folder; the title screen is loaded at once.
  // `resources` are the app's shipped resources and outlive it. Each load of the item-setting screen
  // fetches the probability page through `pageFetch`; by default no site is set and nothing is fetched.
  // Codes are copied to `clipboard` (the desktop's, which outlives the app); without one they stay in memory.
  TemsetApp(std::string appDataFolder, const Resources& resources, Crawling pageFetch = Crawling(nullptr, {}),
            Clipboard* clipboard = nullptr);
  ~TemsetApp() override;

  // One frame: a pending screen load, the back key, then the timed routines.
  void Tick(float deltaSeconds);
  // The back key (Escape on a desktop), handled in the next frame.
  void PressBack() { backPressed_ = true; }

  Screen& screen() { return *screen_; }
  Ticker& ticker() override { return ticker_; }
  Clipboard& clipboard() override { return *clipboard_; }
  PopUpManager& popUps() { return popUps_; }
  BackStackManager& backStack() { return backStack_; }
  bool quitRequested() const { return quitRequested_; }

  // Called before the loaded screen is destroyed, and after its successor is built.
  std::function<void()> onScreenChanging;
  std::function<void()> onScreenChanged;

  std::string_view CurrentScreenName() const override { return screen_->name(); }
  void LoadScreen(std::string_view name) override { pendingScreen_ = std::string(name); }
  std::shared_ptr<Panel> FindExitBox() override { return screen_->FindExitBox(); }
  void Quit() override { quitRequested_ = true; }

 private:
  void Build(std::string_view name);

  std::string appDataFolder_;
  const Resources& resources_;
  Crawling crawling_;
  MemoryClipboard memoryClipboard_;
  Clipboard* clipboard_;
  Ticker ticker_;
  BackStackManager backStack_;
  PopUpManager popUps_{ticker_};
  // Declared last: the screen's panels and managers go before the services they use.
  std::unique_ptr<Screen> screen_;
  std::optional<std::string> pendingScreen_;
  bool backPressed_ = false;
  bool quitRequested_ = false;
};

}  // namespace temset

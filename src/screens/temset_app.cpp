/*
 * Holds one loaded screen and advances it frame by frame. A load request is only stored and
 * carried out at the start of the next tick, so a screen can ask for its successor without being
 * destroyed in the middle of its own call.
 */
#include "screens/temset_app.h"

#include "screens/item_setting_screen.h"
#include "screens/main_screen.h"

namespace temset {

TemsetApp::TemsetApp(std::string appDataFolder, const Resources& resources, Crawling pageFetch, Clipboard* clipboard)
    : appDataFolder_(std::move(appDataFolder)),
      resources_(resources),
      crawling_(std::move(pageFetch)),
      clipboard_(clipboard != nullptr ? clipboard : &memoryClipboard_) {
  Build(kMainScreen);
}

TemsetApp::~TemsetApp() { screen_.reset(); }

void TemsetApp::Build(std::string_view name) {
  if (screen_ && onScreenChanging) onScreenChanging();
  // The old screen goes before the new one is constructed, so the two never use the shared
  // services together.
  screen_.reset();
  if (name == kItemSettingScreen) {
    screen_ = std::make_unique<ItemSettingScreen>(*this, backStack_, popUps_, resources_,
                                                  SettingFolderOf(appDataFolder_));
    crawling_.Crawl();  // in the background: the screen is up before any answer
  } else
    screen_ = std::make_unique<MainScreen>(*this, backStack_);
}

void TemsetApp::Tick(float deltaSeconds) {
  if (pendingScreen_) {
    const std::string name = std::move(*pendingScreen_);
    // Cleared before Build, so that a load requested during construction is kept for the next
    // frame.
    pendingScreen_.reset();
    Build(name);
    if (onScreenChanged) onScreenChanged();
  }
  const bool back = backPressed_;
  backPressed_ = false;
  backStack_.Update(back, *this);
  ticker_.Tick(deltaSeconds);
}

}  // namespace temset

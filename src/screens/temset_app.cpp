#include "screens/temset_app.h"

#include "screens/item_setting_screen.h"
#include "screens/main_screen.h"

namespace temset {

TemsetApp::TemsetApp(std::string appDataFolder, const Resources& resources)
    : appDataFolder_(std::move(appDataFolder)), resources_(resources) {
  Build(kMainScreen);
}

TemsetApp::~TemsetApp() {
  screen_.reset();
  popUps_.reset();
  backStack_.reset();
}

void TemsetApp::Build(std::string_view name) {
  // Every screen's layout brings in both services; only the first of each stays, later ones go at once.
  auto stack = std::make_unique<BackStackManager>();
  if (stack->Start()) backStack_ = std::move(stack);
  auto popUps = std::make_unique<PopUpManager>(ticker_);
  if (popUps->Start()) popUps_ = std::move(popUps);

  if (screen_ && onScreenChanging) onScreenChanging();
  screen_.reset();
  if (name == kItemSettingScreen)
    screen_ = std::make_unique<ItemSettingScreen>(*this, *PopUpManager::Instance(), resources_,
                                                  SettingFolderOf(appDataFolder_));
  else
    screen_ = std::make_unique<MainScreen>(*this);
}

void TemsetApp::Tick(float deltaSeconds) {
  if (pendingScreen_) {
    const std::string name = std::move(*pendingScreen_);
    pendingScreen_.reset();
    Build(name);
    if (onScreenChanged) onScreenChanged();
  }
  const bool back = backPressed_;
  backPressed_ = false;
  if (auto* stack = BackStackManager::Instance()) stack->Update(back, *this);
  ticker_.Tick(deltaSeconds);
}

}  // namespace temset

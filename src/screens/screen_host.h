#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/clipboard.h"
#include "platform/ticker.h"
#include "platform/widgets.h"

namespace temset {

inline constexpr std::string_view kMainScreen = "Main";
inline constexpr std::string_view kItemSettingScreen = "ITemSetting";

// What the screens' code needs of the app around them.
class ScreenHost {
 public:
  virtual ~ScreenHost() = default;
  virtual std::string_view CurrentScreenName() const = 0;
  // Takes effect at the start of the next frame, never under the caller's feet.
  virtual void LoadScreen(std::string_view name) = 0;
  // The first child of the screen object "ExitCanvas" (the quit box), when the screen has one.
  virtual std::shared_ptr<Panel> FindExitBox() = 0;
  virtual void Quit() = 0;
  // The frame clock that the screen's timed routines run on.
  virtual Ticker& ticker() = 0;
  virtual Clipboard& clipboard() = 0;
};

}  // namespace temset

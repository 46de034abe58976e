#pragma once

#include <memory>
#include <string_view>

#include "platform/ticker.h"
#include "platform/widgets.h"
#include "storage/item_setting_ui_base.h"

namespace temset {

// Short messages that stay for a second and then fade out. The app makes one for the whole run, so
// messages outlive screen loads.
class PopUpManager : public PopUpSink {
 public:
  explicit PopUpManager(Ticker& ticker) : ticker_(ticker) {}
  PopUpManager(const PopUpManager&) = delete;
  PopUpManager& operator=(const PopUpManager&) = delete;
  ~PopUpManager() override = default;

  void GeneratePopUp(std::string_view _str) override;

  // The messages on screen, oldest first: image 0 is the background, label 0 the text.
  Container& popUps() { return popUps_; }

  // The template's colours.
  Color imageColor{0.20f, 0.24f, 0.33f, 0.96f};
  Color textColor{1, 1, 1, 1};

 private:
  Ticker& ticker_;
  Container popUps_;
  EntryTemplate popUpPrefab{1, 1};
};

}  // namespace temset

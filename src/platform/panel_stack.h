#pragma once

#include <memory>

#include "platform/widgets.h"

namespace temset {

// The open panels of the app, most recent on top (the back key closes the top one).
class PanelStack {
 public:
  virtual ~PanelStack() = default;
  virtual void PushAndSetTrue(const std::shared_ptr<Panel>& panel) = 0;
  // Hides the panel on top, whichever panel the caller means.
  virtual void PopAndSetFalse() = 0;
};

}  // namespace temset

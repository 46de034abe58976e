#pragma once

#include <memory>
#include <string_view>

#include "platform/widget_registry.h"

namespace temset {

// One loaded screen: it owns its models and managers and names them in its registry.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual std::string_view name() const = 0;
  virtual std::shared_ptr<Panel> FindExitBox() { return nullptr; }
  WidgetRegistry registry;
};

}  // namespace temset

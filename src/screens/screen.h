#pragma once

#include <deque>
#include <memory>
#include <string>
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

 protected:
  // A fixed text of the layout (a button's caption, a heading), found as "caption/<name>".
  void AddCaption(const std::string& name, std::string text) {
    captions_.emplace_back().SetText(std::move(text));
    registry.Add("caption/" + name, captions_.back());
  }

 private:
  std::deque<Label> captions_;
};

}  // namespace temset

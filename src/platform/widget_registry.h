#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/widgets.h"

namespace temset {

// The named models and handlers of one screen, as a scene file names its objects. The front end finds
// what it draws here by name, and binds its buttons to the handlers by name.
class WidgetRegistry {
 public:
  using Model = std::variant<Panel*, Label*, Image*, Dropdown*, InputField*, Toggle*, ScrollBar*, Container*>;
  using Action = std::function<void(int argument)>;

  template <class T>
  void Add(std::string name, T& model) {
    models_[std::move(name)] = Model(&model);
  }
  template <class T>
  T* Find(std::string_view name) const {
    const auto it = models_.find(name);
    if (it == models_.end()) return nullptr;
    auto* found = std::get_if<T*>(&it->second);
    return found ? *found : nullptr;
  }

  void AddAction(std::string name, Action action) { actions_[std::move(name)] = std::move(action); }
  // False when no handler has that name.
  bool Invoke(std::string_view name, int argument = 0) const {
    const auto it = actions_.find(name);
    if (it == actions_.end()) return false;
    // Copy first: a handler may load another screen and so destroy this registry.
    const Action action = it->second;
    action(argument);
    return true;
  }

 private:
  std::map<std::string, Model, std::less<>> models_;
  std::map<std::string, Action, std::less<>> actions_;
};

}  // namespace temset

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/scroll_rect.h"
#include "platform/widgets.h"

namespace temset {

// One row of a declared table of like widgets (the rows of a panel, the slots of a window): how the front
// end draws it and the registered names of its models, so that the front end never builds a name.
struct TableRow {
  std::string key;      // the row's own name, unique in its table
  std::string kind;     // which delegate draws it
  std::string caption;  // a fixed text beside it; "" for none
  int argument = 0;     // what the row's handler receives (a slot, an option, an entry number)
  // What each model is for in the row ("panel", "value", …) and the name it is registered under.
  std::vector<std::pair<std::string, std::string>> models;
};

// The named models and handlers of one screen, as a scene file names its objects. The front end finds
// what it draws here by name, and binds its buttons to the handlers by name. Repeated widgets are
// declared as tables, whose rows carry the names of their models.
class WidgetRegistry {
 public:
  using Model =
      std::variant<Panel*, Label*, Image*, Dropdown*, InputField*, Toggle*, ScrollBar*, ScrollRect*, Container*>;
  using Action = std::function<void(int argument)>;

  // Returns the name, so that a table row can be built from the registrations.
  template <class T>
  std::string Add(std::string name, T& model) {
    models_[name] = Model(&model);
    return name;
  }
  template <class T>
  T* Find(std::string_view name) const {
    const auto it = models_.find(name);
    if (it == models_.end()) return nullptr;
    auto* found = std::get_if<T*>(&it->second);
    return found ? *found : nullptr;
  }

  void AddTable(std::string name, std::vector<TableRow> rows) { tables_[std::move(name)] = std::move(rows); }
  // Null when no table has that name.
  const std::vector<TableRow>* FindTable(std::string_view name) const {
    const auto it = tables_.find(name);
    return it == tables_.end() ? nullptr : &it->second;
  }

  void AddAction(std::string name, Action action) { actions_[std::move(name)] = std::move(action); }
  bool HasAction(std::string_view name) const { return actions_.find(name) != actions_.end(); }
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
  std::map<std::string, std::vector<TableRow>, std::less<>> tables_;
  std::map<std::string, Action, std::less<>> actions_;
};

}  // namespace temset

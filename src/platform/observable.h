#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace temset {

// Anything a screen draws: it tells its observers (the Qt adapters, tests) after every change.
class Observable {
 public:
  using Callback = std::function<void()>;

  Observable() = default;
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;
  virtual ~Observable() = default;

  int Subscribe(Callback callback) {
    observers_.emplace_back(++lastId_, std::move(callback));
    return lastId_;
  }
  void Unsubscribe(int id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
  }

 protected:
  void Notify() {
    // A callback may subscribe or unsubscribe while we walk the list.
    const auto observers = observers_;
    for (const auto& o : observers) o.second();
  }

 private:
  std::vector<std::pair<int, Callback>> observers_;
  int lastId_ = 0;
};

}  // namespace temset

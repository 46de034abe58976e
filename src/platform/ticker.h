#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace temset {

// Timed routines driven by the frame clock: the app ticks it once per frame with the frame's
// elapsed seconds; tests tick it with fixed steps, so fades come out exactly.
class Ticker {
 public:
  // Returns false when the routine is done.
  using EveryFrame = std::function<bool(float deltaSeconds)>;

  // Waits `waitSeconds`, then runs `step` every frame, starting in the frame the wait ends.
  // The routine ends by itself when `owner` is gone, as a routine of a destroyed object does.
  void Start(std::weak_ptr<void> owner, float waitSeconds, EveryFrame step);

  void Tick(float deltaSeconds);
  std::size_t runningCount() const { return routines_.size(); }
  // The elapsed seconds of the last frame (0 before the first), for a routine's step that runs at once.
  float frameTime() const { return frameTime_; }

 private:
  struct Routine {
    std::weak_ptr<void> owner;
    float waitLeft;
    EveryFrame step;
  };
  std::vector<Routine> routines_;
  float frameTime_ = 0;
};

}  // namespace temset

/*
 * Runs timed routines once per Tick until their step returns false or their owner expires.
 */
#include "platform/ticker.h"

#include <utility>

namespace temset {

void Ticker::Start(std::weak_ptr<void> owner, float waitSeconds, EveryFrame step) {
  routines_.push_back({std::move(owner), waitSeconds, std::move(step)});
}

void Ticker::Tick(float deltaSeconds) {
  frameTime_ = deltaSeconds;
  // Routines started during this frame begin with the next one.
  auto running = std::move(routines_);
  routines_.clear();
  std::vector<Routine> keep;
  keep.reserve(running.size());
  for (auto& r : running) {
    if (r.owner.expired()) continue;
    if (r.waitLeft > 0) {
      // With a wait of 0.25 and ticks of 0.1, the third tick runs the step, with the full 0.1 as
      // its delta.
      r.waitLeft -= deltaSeconds;
      if (r.waitLeft > 0) {
        keep.push_back(std::move(r));
        continue;
      }
    }
    // The owner is checked again because the step itself may have released it.
    if (r.step(deltaSeconds) && !r.owner.expired()) keep.push_back(std::move(r));
  }
  // Older routines stay ahead of those started during this tick.
  keep.insert(keep.end(), std::make_move_iterator(routines_.begin()), std::make_move_iterator(routines_.end()));
  routines_ = std::move(keep);
}

}  // namespace temset

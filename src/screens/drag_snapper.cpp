#include "screens/drag_snapper.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace temset {
namespace {

// The integer nearest to `x`, halves to the even neighbour (2.5 -> 2, 3.5 -> 4), as a float so that no
// value can overflow an int.
float RoundHalfEven(float x) {
  const float lower = std::floor(x);
  const float rest = x - lower;
  if (rest < 0.5f) return lower;
  if (rest > 0.5f) return lower + 1;
  return std::fmod(lower, 2.0f) == 0 ? lower : lower + 1;
}

}  // namespace

float DragSnapper::Step() const { return itemCount > 1 ? 1.0f / static_cast<float>(itemCount - 1) : 0.0f; }

float DragSnapper::Position() const {
  if (scrollRect == nullptr) return 0;
  return direction == SnapDirection::Vertical ? scrollRect->verticalNormalizedPosition()
                                              : scrollRect->horizontalNormalizedPosition();
}

void DragSnapper::OnBeginDrag() { glides_ = std::make_shared<int>(0); }

void DragSnapper::OnEndDrag() { Snap(Position()); }

void DragSnapper::NextSnap() { Snap(Position() + Step() / 1.5f); }

void DragSnapper::PreviousSnap() { Snap(Position() - Step() / 1.5f); }

void DragSnapper::Snap(float start) {
  if (scrollRect == nullptr) return log::Error(kNoScrollRect);
  if (itemCount <= 0) return log::Error(kNoItems);
  const float step = Step();
  // A single page has no step: it is always the target.
  const float target = step > 0 ? step * RoundHalfEven(start / step) : 0.0f;
  float duration = std::fabs((target - start) / speed);
  if (!std::isfinite(duration)) duration = 0;  // a speed of 0: never arriving is no glide

  ScrollRect* view = scrollRect;
  const bool vertical = direction == SnapDirection::Vertical;
  float fraction = 0;
  bool arrived = false;
  auto advance = [this, view, vertical, start, target, duration, fraction, arrived](float frameTime) mutable {
    if (arrived) return false;  // the frame after the last step
    const float dt = std::isfinite(frameTime) && frameTime > 0 ? frameTime : 0.0f;
    fraction = duration > 0 ? std::min(fraction + dt / duration, 1.0f) : 1.0f;
    const float progress = std::clamp(curve.Evaluate(fraction), 0.0f, 1.0f);
    const float position = start + (target - start) * progress;
    vertical ? view->SetVerticalNormalizedPosition(position) : view->SetHorizontalNormalizedPosition(position);
    arrived = fraction >= 1;
    return true;
  };
  advance(ticker_.frameTime());  // the first step at once, then one each frame
  ticker_.Start(glides_, 0, std::move(advance));
}

int DragSnapper::GetCurrentitemCount() const {
  if (scrollRect == nullptr) {
    log::Error(kNoScrollRect);
    return 0;
  }
  const float step = Step();
  if (step <= 0) return 0;
  const float page = RoundHalfEven(scrollRect->horizontalNormalizedPosition() / step);
  if (std::isnan(page)) return 0;
  return static_cast<int>(std::clamp(page, 0.0f, static_cast<float>(itemCount - 1)));
}

}  // namespace temset

/*
 * Keeps a scroll position and drag state, and notifies observers only when one of them changes.
 */
#include "platform/scroll_rect.h"

#include <algorithm>
#include <cmath>

namespace temset {

void ScrollRect::Set(float& axis, float position) {
  // NaN must be stopped here: it never equals the stored value, so it would be stored and
  // announced on each call.
  if (!std::isfinite(position)) return;
  if (movementType_ == MovementType::Clamped) position = std::clamp(position, 0.0f, 1.0f);
  if (axis == position) return;
  axis = position;
  Notify();
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) { Set(horizontal_, position); }
void ScrollRect::SetVerticalNormalizedPosition(float position) { Set(vertical_, position); }

void ScrollRect::BeginDrag() {
  if (dragging_) return;
  dragging_ = true;
  Notify();
  // The hook runs after the state change and Notify, so it already sees dragging() as true.
  if (onBeginDrag) onBeginDrag(*this);
}

void ScrollRect::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  Notify();
  if (onEndDrag) onEndDrag(*this);
}

}  // namespace temset

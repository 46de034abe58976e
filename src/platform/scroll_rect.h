#pragma once

#include <functional>

#include "platform/observable.h"

namespace temset {

// A scroll view as its code sees it: where it stands on each axis, normalised (0 at the start of the
// content, 1 at its end), and the user's drags. The front end moves the content to the position and
// reports the finger's moves back through the same setters.
class ScrollRect : public Observable {
 public:
  // Clamped: a position past the ends stops at the end, as the content does; Unrestricted: any position
  // is kept.
  enum class MovementType { Unrestricted, Clamped };

  explicit ScrollRect(MovementType movementType = MovementType::Clamped) : movementType_(movementType) {}

  std::function<void(ScrollRect&)> onBeginDrag;
  std::function<void(ScrollRect&)> onEndDrag;

  MovementType movementType() const { return movementType_; }
  float horizontalNormalizedPosition() const { return horizontal_; }
  float verticalNormalizedPosition() const { return vertical_; }
  // A value that is not a finite number is ignored.
  void SetHorizontalNormalizedPosition(float position);
  void SetVerticalNormalizedPosition(float position);

  bool dragging() const { return dragging_; }
  // The finger went down and started to move the content; a second begin without an end is ignored.
  void BeginDrag();
  // The finger let go; an end without a begin is ignored.
  void EndDrag();

 private:
  void Set(float& axis, float position);

  MovementType movementType_;
  float horizontal_ = 0;
  float vertical_ = 0;
  bool dragging_ = false;
};

}  // namespace temset

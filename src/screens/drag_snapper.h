#pragma once

#include <memory>
#include <string_view>

#include "model/enums.h"
#include "platform/easing_curve.h"
#include "platform/scroll_rect.h"
#include "platform/ticker.h"

namespace temset {

// Turns a scroll view of equal pages into a paged view: let go after a drag and the view glides to the
// nearest page; NextSnap and PreviousSnap glide one page on. It works on the normalised position of one
// axis (page k of n at k / (n - 1)), so it needs the number of pages, not their sizes.
class DragSnapper {
 public:
  // The glides advance on `ticker`'s frames.
  explicit DragSnapper(Ticker& ticker) : ticker_(ticker) {}
  DragSnapper(const DragSnapper&) = delete;
  DragSnapper& operator=(const DragSnapper&) = delete;

  ScrollRect* scrollRect = nullptr;
  SnapDirection direction = SnapDirection::Horizontal;
  // At least 2 for a paged view; 1 is a single page at 0, and 0 or less fails every glide.
  int itemCount = 0;
  // Elapsed fraction of a glide to its progress, both 0..1.
  EasingCurve curve = EasingCurve::Linear();
  // Normalised distance per second; 0 (or a value that is not a number) makes every glide land at once.
  float speed = 0;

  // A drag stops every glide in progress.
  void OnBeginDrag();
  void OnEndDrag();
  void NextSnap();
  void PreviousSnap();
  // The page under the horizontal position, whatever the axis: the nearest page, halves to the even one.
  int GetCurrentitemCount() const;

  static constexpr std::string_view kNoScrollRect = "Scroll\u00A0Rect\u00A0can\u00A0not\u00A0be\u00A0null";
  static constexpr std::string_view kNoItems = "Item\u00A0count\u00A0can\u00A0not\u00A0be\u00A0zero";

 private:
  // Glides from `start` (not from where the view stands) to the page nearest to it.
  void Snap(float start);
  float Step() const;
  float Position() const;

  Ticker& ticker_;
  // Owns the running glides: replacing it ends them all.
  std::shared_ptr<int> glides_ = std::make_shared<int>(0);
};

}  // namespace temset

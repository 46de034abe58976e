/*
 * Checks a scroll view's state and its notifications: which positions it accepts, when observers
 * hear of them, and how often the drag handlers run.
 */
#include "platform/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace temset {
namespace {

TEST(ScrollRect, AClampedViewStopsAtItsEndsAndAFreeOneDoesNot) {
  ScrollRect clamped(ScrollRect::MovementType::Clamped), free(ScrollRect::MovementType::Unrestricted);
  for (ScrollRect* view : {&clamped, &free}) {
    view->SetHorizontalNormalizedPosition(-0.25f);
    view->SetVerticalNormalizedPosition(1.5f);
  }
  EXPECT_EQ(clamped.horizontalNormalizedPosition(), 0);
  EXPECT_EQ(clamped.verticalNormalizedPosition(), 1);
  EXPECT_EQ(free.horizontalNormalizedPosition(), -0.25f);
  EXPECT_EQ(free.verticalNormalizedPosition(), 1.5f);
}

TEST(ScrollRect, TellsItsObserversOfChangesOnlyAndIgnoresNonNumbers) {
  ScrollRect view;
  int changes = 0;
  view.Subscribe([&] { ++changes; });
  view.SetHorizontalNormalizedPosition(0.5f);
  view.SetHorizontalNormalizedPosition(0.5f);
  // NaN is unequal to every number, so a plain comparison with the old value would take it for a
  // change.
  view.SetHorizontalNormalizedPosition(std::nanf(""));
  // Infinity is dropped, not clamped to the end at 1: the position stays 0.
  view.SetVerticalNormalizedPosition(std::numeric_limits<float>::infinity());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(view.horizontalNormalizedPosition(), 0.5f);
  EXPECT_EQ(view.verticalNormalizedPosition(), 0);
}

TEST(ScrollRect, ADragBeginsAndEndsOnce) {
  ScrollRect view;
  int begins = 0, ends = 0;
  // Each handler adds the drag state it sees, so a call made before the state has switched would
  // count 0 and fail the test.
  view.onBeginDrag = [&](ScrollRect& v) { begins += v.dragging(); };
  view.onEndDrag = [&](ScrollRect& v) { ends += !v.dragging(); };
  view.EndDrag();  // no drag yet
  view.BeginDrag();
  view.BeginDrag();
  view.EndDrag();
  view.EndDrag();
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace temset

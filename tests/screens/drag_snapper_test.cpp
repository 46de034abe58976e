#include "screens/drag_snapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace temset {
namespace {

constexpr float kFrame = 1.0f / 32;  // a frame time that divides the glides below exactly

// Five pages (step 0.25) at a speed of one normalised unit a second, on a linear curve, driven by fixed
// frames.
struct Snapper : ::testing::Test {
  testing::LogCapture log;
  Ticker ticker;
  ScrollRect freeView{ScrollRect::MovementType::Unrestricted};
  ScrollRect clampedView{ScrollRect::MovementType::Clamped};
  ScrollRect* view = &freeView;
  DragSnapper snapper{ticker};
  int updates = 0;

  Snapper() {
    snapper.scrollRect = view;
    snapper.itemCount = 5;
    snapper.speed = 1;
    for (ScrollRect* v : {&freeView, &clampedView}) v->Subscribe([this] { ++updates; });
  }
  void TearDown() override { ExpectNoErrorsLeft(log); }
  void UseView(ScrollRect::MovementType movement) {
    view = movement == ScrollRect::MovementType::Clamped ? &clampedView : &freeView;
    snapper.scrollRect = view;
  }
  float at() const { return view->horizontalNormalizedPosition(); }
};

enum class Action { Release, Next, Previous };

struct GlideCase {
  const char* name;
  ScrollRect::MovementType movement;
  float from;
  Action action;
  // Where the view stands after the step at once (no frame has run yet, so it is the start of the
  // glide), then after each frame. Worked by hand: target t = 0.25 x nearest(s / 0.25), duration
  // d = |t - s| / 1, and each frame adds (1/32) / d to the elapsed fraction.
  std::vector<float> positions;
};

std::ostream& operator<<(std::ostream& os, const GlideCase& c) { return os << c.name; }

constexpr auto kFree = ScrollRect::MovementType::Unrestricted;
constexpr auto kClamped = ScrollRect::MovementType::Clamped;

const GlideCase kGlides[] = {
    // 2.4 steps: t 0.5, d 0.1, 0.3125 of the way a frame.
    {"ReleasedAt0_6", kFree, 0.6f, Action::Release, {0.6f, 0.56875f, 0.5375f, 0.50625f, 0.5f}},
    // 2.5 steps: the even neighbour 2, t 0.5; d 0.125, a quarter a frame.
    {"ReleasedAt0_625", kFree, 0.625f, Action::Release, {0.625f, 0.59375f, 0.5625f, 0.53125f, 0.5f}},
    // 3.5 steps: the even neighbour 4, t 1.0.
    {"ReleasedAt0_875", kFree, 0.875f, Action::Release, {0.875f, 0.90625f, 0.9375f, 0.96875f, 1.0f}},
    // s = 0.25 + 0.25 / 1.5 = 0.416667 (1.667 steps), t 0.5, d 1/12: 0.375 of the way a frame.
    {"NextFromPage1", kFree, 0.25f, Action::Next, {0.416667f, 0.447917f, 0.479167f, 0.5f}},
    // s = -0.166667 (-0.667 steps): the nearest page is -1, t -0.25; the glide does not clamp ...
    {"PreviousFromPage0", kFree, 0.0f, Action::Previous, {-0.166667f, -0.197917f, -0.229167f, -0.25f}},
    // ... the view does: it stays at 0 from start to end.
    {"PreviousFromPage0InAClampedView", kClamped, 0.0f, Action::Previous, {0, 0, 0, 0}},
    // s = 1.166667, t 1.25: past the last page, where a clamped view stays.
    {"NextFromTheLastPageInAClampedView", kClamped, 1.0f, Action::Next, {1, 1, 1, 1}},
    // d = 0: the target at once, and the glide ends at the next frame.
    {"ReleasedExactlyOnAPage", kFree, 0.75f, Action::Release, {0.75f}},
};

struct Glides : Snapper, ::testing::WithParamInterface<GlideCase> {};

TEST_P(Glides, GoToTheNearestPageOfTheirStartOnePositionAFrame) {
  const GlideCase& c = GetParam();
  UseView(c.movement);
  view->SetHorizontalNormalizedPosition(c.from);
  switch (c.action) {
    case Action::Release:
      view->BeginDrag();  // not wired to the snapper: the test calls it as the view's handlers would
      snapper.OnBeginDrag();
      view->EndDrag();
      snapper.OnEndDrag();
      break;
    case Action::Next:
      snapper.NextSnap();
      break;
    case Action::Previous:
      snapper.PreviousSnap();
      break;
  }
  EXPECT_NEAR(at(), c.positions[0], 1e-6);
  ASSERT_EQ(ticker.runningCount(), 1u);
  for (std::size_t frame = 1; frame < c.positions.size(); ++frame) {
    const int before = updates;
    ticker.Tick(kFrame);
    EXPECT_NEAR(at(), c.positions[frame], 1e-6) << "frame " << frame;
    EXPECT_LE(updates - before, 1) << "frame " << frame;
    EXPECT_EQ(ticker.runningCount(), 1u) << "frame " << frame;
  }
  // The frame after the last step ends the glide without moving the view->
  const int before = updates;
  ticker.Tick(kFrame);
  EXPECT_EQ(ticker.runningCount(), 0u);
  EXPECT_EQ(updates, before);
  EXPECT_NEAR(at(), c.positions.back(), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(FivePages, Glides, ::testing::ValuesIn(kGlides),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Snapper, TheStepAtOnceAdvancesByTheLastFrameTime) {
  ticker.Tick(kFrame);
  view->SetHorizontalNormalizedPosition(0.625f);
  snapper.OnEndDrag();
  EXPECT_FLOAT_EQ(at(), 0.59375f);  // a quarter of the way already, as after one frame
}

TEST_F(Snapper, TheCurveIsFollowedAndItsProgressClamped) {
  // Up to 1.5 half-way and back to 1 at the end: a view past its target would overshoot.
  snapper.curve = EasingCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
  view->SetHorizontalNormalizedPosition(0.625f);
  snapper.OnEndDrag();
  // f = 0.25: the first piece half-way, smoothstep 0.5 of 1.5 = 0.75 -> 0.625 - 0.125 x 0.75.
  ticker.Tick(kFrame);
  EXPECT_FLOAT_EQ(at(), 0.53125f);
  for (int frame = 0; frame < 3; ++frame) {  // f = 0.5, 0.75, 1: progress 1.5, 1.25, 1 clamped to 1
    ticker.Tick(kFrame);
    EXPECT_FLOAT_EQ(at(), 0.5f);
  }
}

TEST_F(Snapper, ADragStartStopsEveryRunningGlide) {
  view->SetHorizontalNormalizedPosition(0.25f);
  snapper.NextSnap();
  ticker.Tick(kFrame);
  snapper.NextSnap();  // a second glide runs beside the first
  EXPECT_EQ(ticker.runningCount(), 2u);
  const float stoppedAt = at();
  snapper.OnBeginDrag();
  for (int frame = 0; frame < 10; ++frame) ticker.Tick(kFrame);
  EXPECT_EQ(ticker.runningCount(), 0u);
  EXPECT_EQ(at(), stoppedAt);
  // The finger takes the view to 0.55 and lets go: less than half a page from page 2, back to it.
  view->SetHorizontalNormalizedPosition(0.55f);
  snapper.OnEndDrag();
  for (int frame = 0; frame < 10; ++frame) ticker.Tick(kFrame);
  EXPECT_FLOAT_EQ(at(), 0.5f);
}

TEST_F(Snapper, TheVerticalAxisGlidesTheVerticalPosition) {
  snapper.direction = SnapDirection::Vertical;
  view->SetHorizontalNormalizedPosition(0.3f);
  view->SetVerticalNormalizedPosition(0.6f);
  snapper.OnEndDrag();
  for (int frame = 0; frame < 10; ++frame) ticker.Tick(kFrame);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.5f);
  EXPECT_FLOAT_EQ(at(), 0.3f);
}

TEST_F(Snapper, FailsWithoutAViewOrWithoutPages) {
  view->SetHorizontalNormalizedPosition(0.6f);
  snapper.itemCount = 0;
  snapper.OnEndDrag();
  snapper.itemCount = -3;
  snapper.NextSnap();
  snapper.scrollRect = nullptr;
  snapper.PreviousSnap();
  // The words are joined by no-break spaces (C2 A0 in UTF-8).
  EXPECT_EQ(log.TakeErrors(), (std::vector<std::string>{"Item\xC2\xA0" "count\xC2\xA0" "can\xC2\xA0not\xC2\xA0" "be\xC2\xA0zero",
                                                         "Item\xC2\xA0" "count\xC2\xA0" "can\xC2\xA0not\xC2\xA0" "be\xC2\xA0zero",
                                                         "Scroll\xC2\xA0Rect\xC2\xA0" "can\xC2\xA0not\xC2\xA0" "be\xC2\xA0null"}));
  EXPECT_EQ(ticker.runningCount(), 0u);
  EXPECT_FLOAT_EQ(at(), 0.6f);
}

TEST_F(Snapper, OnePageAndNoSpeedStillEnd) {
  // One page has no step: every glide goes to it.
  snapper.itemCount = 1;
  view->SetHorizontalNormalizedPosition(0.4f);
  snapper.NextSnap();
  for (int frame = 0; frame < 40; ++frame) ticker.Tick(kFrame);
  EXPECT_EQ(ticker.runningCount(), 0u);
  EXPECT_EQ(at(), 0.0f);
  EXPECT_EQ(snapper.GetCurrentitemCount(), 0);

  // No speed would never arrive: the glide lands at once instead.
  snapper.itemCount = 5;
  snapper.speed = 0;
  view->SetHorizontalNormalizedPosition(0.6f);
  snapper.OnEndDrag();
  EXPECT_FLOAT_EQ(at(), 0.5f);
  ticker.Tick(kFrame);
  EXPECT_EQ(ticker.runningCount(), 0u);
}

TEST_F(Snapper, CurrentPageIsTheNearestToTheHorizontalPosition) {
  snapper.direction = SnapDirection::Vertical;  // still the horizontal position
  view->SetVerticalNormalizedPosition(1);
  const struct {
    float position;
    int page;
  } cases[] = {{1.0f, 4}, {-0.1f, 0}, {0.6f, 2}, {0.625f, 2}, {0.875f, 4}, {0.125f, 0}, {0.375f, 2}, {1.3f, 4}, {-40.0f, 0},
               {3e38f, 4}};
  for (const auto& c : cases) {
    view->SetHorizontalNormalizedPosition(c.position);
    EXPECT_EQ(snapper.GetCurrentitemCount(), c.page) << c.position;
  }
}

}  // namespace
}  // namespace temset

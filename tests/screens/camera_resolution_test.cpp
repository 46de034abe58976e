#include "screens/camera_resolution.h"

#include <gtest/gtest.h>

namespace temset {
namespace {

struct ScreenCase {
  int width, height;
  ViewportRect expected;
};

TEST(CameraResolution, KeepsA916AreaCentredOnAnyScreen) {
  // scale = (width / height) / 0.5625.
  const ScreenCase cases[] = {
      {1080, 1920, {0, 0, 1, 1}},          // scale 1: the whole screen
      {720, 1280, {0, 0, 1, 1}},           // 9:16 again
      {1080, 2400, {0, 0.1f, 1, 0.8f}},    // 0.45 / 0.5625 = 0.8: bars of 10 % above and below
      {1200, 1920, {0.05f, 0, 0.9f, 1}},   // 0.625 / 0.5625 = 1.111: width 0.9, bars of 5 % at the sides
      // Landscape: scale 3.1605, width 1 / scale = 0.5625 x 1080 / 1920 = 81/256, x = (1 - 81/256) / 2 = 175/512.
      {1920, 1080, {0.341796875f, 0, 0.31640625f, 1}},
  };
  for (const ScreenCase& c : cases) {
    const ViewportRect v = CameraResolution::Fit({}, c.width, c.height);
    EXPECT_FLOAT_EQ(v.x, c.expected.x) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(v.y, c.expected.y) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(v.width, c.expected.width) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(v.height, c.expected.height) << c.width << "x" << c.height;
    // The drawn area is 9 by 16.
    EXPECT_NEAR(v.width * static_cast<float>(c.width) / (v.height * static_cast<float>(c.height)), 0.5625, 1e-5);
  }
}

TEST(CameraResolution, TheOtherSidesOfTheViewportStayAsTheyWere) {
  const ViewportRect half{0.25f, 0.5f, 0.5f, 0.5f};
  const ViewportRect tall = CameraResolution::Fit(half, 1080, 2400);
  EXPECT_FLOAT_EQ(tall.x, 0.25f);
  EXPECT_FLOAT_EQ(tall.width, 0.5f);
  const ViewportRect wide = CameraResolution::Fit(half, 1200, 1920);
  EXPECT_FLOAT_EQ(wide.y, 0.5f);
  EXPECT_FLOAT_EQ(wide.height, 0.5f);
  // A screen with no area leaves the viewport alone.
  EXPECT_EQ(CameraResolution::Fit(half, 0, 1920), half);
  EXPECT_EQ(CameraResolution::Fit(half, 1080, -1), half);
}

}  // namespace
}  // namespace temset

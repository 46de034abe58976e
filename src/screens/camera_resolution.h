#pragma once

namespace temset {

// A camera's viewport in normalised screen units: the whole screen is 0, 0, 1, 1.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
  friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

// Keeps the portrait layout at 9:16 on any screen: the viewport shrinks to a centred 9:16 area, with bars
// above and below on a narrower screen (letterbox) or left and right on a wider one (pillarbox).
class CameraResolution {
 public:
  static constexpr float kAspect = 0.5625f;  // 9 / 16

  // `viewport` fitted to a screen of `screenWidth` by `screenHeight` pixels; a screen without an area
  // leaves it as it is.
  static ViewportRect Fit(ViewportRect viewport, int screenWidth, int screenHeight);
};

}  // namespace temset

#include "camera_frame.h"

#include <cmath>

#include "screens/camera_resolution.h"

namespace temset::qt {

QRectF CameraFrame::frame(qreal width, qreal height) const {
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return {};
  // The rule works on whole pixels; a window is never anywhere near the int range.
  const auto pixels = [](qreal v) { return static_cast<int>(std::lround(std::min<qreal>(v, 1e8))); };
  const ViewportRect v = CameraResolution::Fit({}, pixels(width), pixels(height));
  return {v.x * width, v.y * height, v.width * width, v.height * height};
}

}  // namespace temset::qt

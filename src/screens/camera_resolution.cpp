#include "screens/camera_resolution.h"

namespace temset {

ViewportRect CameraResolution::Fit(ViewportRect viewport, int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return viewport;
  // In single precision, as the screen's aspect is measured.
  const float scale = static_cast<float>(screenWidth) / static_cast<float>(screenHeight) / kAspect;
  if (scale < 1) {
    viewport.height = scale;
    viewport.y = (1 - scale) * 0.5f;
  } else {
    viewport.width = 1 / scale;
    viewport.x = (1 - 1 / scale) * 0.5f;
  }
  return viewport;
}

}  // namespace temset

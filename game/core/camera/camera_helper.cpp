/*
 * Works out the camera's starting size once, from the screen's aspect ratio, and applies it.
 */
#include "game/core/camera/camera_helper.h"

#include "engine/draw/display.h"
#include "engine/scene/object.h"
#include "game/core/camera/aspect_ratios.h"

namespace {

struct Zoom {
  Vec2 ratio;
  float multiplier;
};
constexpr Zoom kAspectToSizeMult[] = {{{2, 1}, 1}, {{20, 9}, 0.925f}, {{7, 3}, 0.88f}};

}  // namespace

Camera& CameraHelper::GetCamera() const { return Self().Get<Camera>(); }

void CameraHelper::OnCreate() {
  const glm::ivec2 pixels = Display::Size();
  const Vec2 ratio = AspectRatios::GetAspectRatio(pixels.x, pixels.y, true);
  _startSize = GetCamera().Size();
  for (const Zoom& zoom : kAspectToSizeMult) {
    // Only an exact ratio matches: 2400x1080 gives (20, 9) and so 0.925 of the size, while an
    // unlisted ratio leaves it unchanged.
    if (zoom.ratio == ratio) _startSize *= zoom.multiplier;
  }
  SetStartSizeToCam();
}

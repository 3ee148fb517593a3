/*
 * Compares the screen's shape with the design's when the component is created, and rescales the
 * camera by the first row of the table that the screen is wide enough for.
 */
#include "framework/core/screen/smart_aspect_ratio.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/draw/camera.h"
#include "engine/draw/display.h"

namespace Mirel {
namespace {

constexpr float kSameRatio = 1e-5f;

}  // namespace

void SmartAspectRatio::Aspect::ListFields(Fields& fields) {
  fields.Required("x", x);
  fields.Required("y", y);
  fields.Optional("type", type);
  fields.Check(x > 0 && y > 0, "a ratio's sides must be positive");
}

void SmartAspectRatio::ListFields(Fields& fields) {
  fields.Optional("defaultAspectX", _defaultAspectX);
  fields.Optional("defaultAspectY", _defaultAspectY);
  fields.Optional("aspects", _aspects);
  fields.Check(_defaultAspectX > 0 && _defaultAspectY > 0, "a ratio's sides must be positive");
}

void SmartAspectRatio::OnCreate() {
  const float aspect = Display::Aspect();
  const bool landscape = aspect > 1;
  const Vec2 sides(_defaultAspectX, _defaultAspectY);
  const float design = landscape ? sides.x / sides.y : sides.y / sides.x;
  const float ratio = landscape ? aspect : 1 / aspect;
  if (std::abs(ratio - design) < kSameRatio) return;

  if (const float fit = FitFor(ratio); fit != 0) {
    Camera& camera = Self().Get<Camera>();
    // The divisor runs from design (type 0) to aspect (type 2). On a 4:3 landscape screen with a
    // 16:9 design, type 1 gives 1.778 / 1.556, a size about 1.14 times as large.
    camera.SetSize(design * camera.Size() / (aspect + (1 - fit / 2) * (design - aspect)));
  }
  Destroy();
}

float SmartAspectRatio::FitFor(float ratio) const {
  const int hundredths = ToInt(std::nearbyint(ratio * 100));
  for (const Aspect& row : _aspects) {
    // The integer division rounds down: 4:3 becomes 133, which a ratio of 1.333 still meets. The
    // first match wins, so the rows must go from wide to narrow.
    if (hundredths >= row.x * 100 / row.y) return row.type;
  }
  return 0;
}

}  // namespace Mirel

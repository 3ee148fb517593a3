/*
 * Recomputes the rect's extra size every frame from the screen's long side over its short one.
 */
#include "game/core/camera/rect_transform_aligner.h"

#include "engine/content/fields.h"
#include "engine/draw/display.h"
#include "engine/ui/ui_rect.h"

void RectTransformAligner::ListFields(Fields& fields) { fields.Optional("aspect", _aspect); }

void RectTransformAligner::UpdatePanel() {
  const Vec2 screen = Display::Size();
  // A 2400 x 1080 screen gives 2.222 - 1.778 = 0.444; a squarer screen than the design's gives 0,
  // not a negative excess.
  const float excess = std::max(std::max(screen.x, screen.y) / std::min(screen.x, screen.y) - _aspect, 0.f);
  UiRect& rect = Self().Get<UiRect>();
  const Vec2 size = rect.Area().Size();
  rect.SetSize((screen.x > screen.y ? Vec2(size.y, 0) : Vec2(0, size.x)) * excess / 2.f);
}

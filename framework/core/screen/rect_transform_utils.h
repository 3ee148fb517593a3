#pragma once

#include <concepts>

#include "engine/ui/ui_rect.h"

namespace Mirel::RectTransformUtils {

// The rectangle stays where it is.
inline void CenterPivot(UiRect& rt) { rt.MovePivot(Vec2(0.5f)); }

Vec2 MultiplyV2(std::same_as<Vec2> auto... items) { return (Vec2(1) * ... * items); }

}  // namespace Mirel::RectTransformUtils

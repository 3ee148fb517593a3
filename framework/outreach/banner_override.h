#pragma once

#include <optional>

#include "engine/base/callback.h"
#include "engine/base/enum.h"

namespace Mirel {

// Undefined leaves the banner where it is.
enum class BannerPosition { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Undefined = 7 };
BOOST_DESCRIBE_ENUM(BannerPosition, TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Undefined)

namespace AdsInterop {

// Where SceneLoader::OverrideBannerSettings leads. Whoever is in charge of the banner sets it.
Callback<std::optional<bool>, BannerPosition>& BannerOverride();

}  // namespace AdsInterop
}  // namespace Mirel

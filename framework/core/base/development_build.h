#pragma once

namespace Mirel {

// Such a build logs more than a player's does.
#ifdef NDEBUG
inline constexpr bool kDevelopmentBuild = false;
#else
inline constexpr bool kDevelopmentBuild = true;
#endif

}  // namespace Mirel

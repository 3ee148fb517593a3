#pragma once

#include "engine/system/application.h"
#include "engine/time/routine.h"
#include "framework/outreach/application_info.h"

namespace Mirel::AppStore {

// Reads one game's store page on Android, or its look-up record on iOS.
struct ApplicationInfoLoader {
  // Calls `onLoaded` with the record or with none, unless the answer is empty. This loader must outlive the routine.
  Routine LoadAppInfo(std::string url) const;

  Platform platform = Platform::Android;
  // On Android, the values of the fields that the page does not give.
  ApplicationInfo info;
  Callback<const std::optional<ApplicationInfo>&> onLoaded;
};

}  // namespace Mirel::AppStore

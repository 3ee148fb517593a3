#pragma once

#include <optional>
#include <string>

#include "engine/system/application.h"
#include "engine/time/routine.h"

namespace Mirel::AppStore {

// Reads the maker's page in a store.
struct AccountInfo {
  // Calls `result` with the first game that is listed: its package id on Android, its store id on iOS; or with none.
  // This record must outlive the routine.
  Routine LoadMostImportantApp(std::string accountId) const;

  Platform platform = Platform::Android;
  Callback<const std::optional<std::string>&> result;
};

}  // namespace Mirel::AppStore

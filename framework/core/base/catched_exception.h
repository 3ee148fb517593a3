#pragma once

#include <stdexcept>
#include <string_view>

namespace Mirel {

// A caught exception as the log shows it: "context Type - message".
class CatchedException : public std::runtime_error {
 public:
  CatchedException(std::string_view prefix, const std::exception& e);
};

namespace Utils {

void LogException(const std::exception& e, std::string_view prefix);

// Calls `function`. If it throws, logs that under `prefix` and returns false.
template <class Function>
bool Attempt(std::string_view prefix, Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& e) {
    LogException(e, prefix);
    return false;
  }
}

}  // namespace Utils
}  // namespace Mirel

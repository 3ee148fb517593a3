/*
 * Puts a caught exception into one line, with the short name of its actual type and not of the
 * static one, and logs that line as an error.
 */
#include "framework/core/base/catched_exception.h"

#include "engine/base/log.h"
#include "framework/core/base/utils.h"

namespace Mirel {

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, Utils::ClassName(typeid(e)), e.what())) {}

void Utils::LogException(const std::exception& e, std::string_view prefix) {
  Log::Write(Log::Level::Error, CatchedException(prefix, e).what());
}

}  // namespace Mirel

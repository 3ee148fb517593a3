#pragma once

#include <string>

namespace Mirel {

// The head of the developer window: the build and the device, the advertising settings, the rate offer, notifications.
std::string InformationText();

}  // namespace Mirel

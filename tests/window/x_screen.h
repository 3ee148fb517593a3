#pragma once

#include <string>

#include "platform/image.h"

// What the display server shows of the window of this title, read from the server itself.
platform::Image ShownInWindow(const std::string& title);

#pragma once

#include <string>
#include <string_view>

#include "tools/harness/harness.h"

// Carries out one line and returns its answer, one line of JSON. The game no longer runs once it has quit.
std::string Obey(Harness& game, std::string_view line);

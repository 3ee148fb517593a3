#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "tools/harness/harness.h"

using Json = nlohmann::ordered_json;

// The answers of `state`, `tree` and `events`.
Json ReportState(const Harness& game);
Json ReportTree();
Json ReportEvents(const std::vector<Happening>& happenings);

// Between the engine's pixels, from the bottom left, and a screenshot's, from the top left.
Vec2 FlipVertically(Vec2 point);

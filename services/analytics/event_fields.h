#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Mirel {

// The first alternative is no value.
using EventValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;
// An event's named values, in their order; or none at all.
using EventFields = std::optional<std::vector<std::pair<std::string, EventValue>>>;

inline constexpr char kMessageField[] = "message";

std::string TextForm(const EventValue& value);
// Throws if there is no such field.
const EventValue& MessageOf(const EventFields& fields);

}  // namespace Mirel

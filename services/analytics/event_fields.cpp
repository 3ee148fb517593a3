/*
 * Turns event values into text for the channels and finds an event's message field.
 */
#include "services/analytics/event_fields.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Mirel {

std::string TextForm(const EventValue& value) {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, bool>) {
          // fmt would write these in lower case.
          return held ? "True" : "False";
        } else {
          return fmt::to_string(held);
        }
      },
      value);
}

const EventValue& MessageOf(const EventFields& fields) {
  if (fields) {
    for (const auto& [key, value] : *fields) {
      // The first match wins, and the reference is valid only as long as the caller's fields.
      if (key == kMessageField) return value;
    }
  }
  throw std::out_of_range("the event has no \"message\"");
}

}  // namespace Mirel

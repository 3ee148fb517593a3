#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/routine.h"

namespace Mirel::AppStore {

// One answer of a store.
struct StorePage {
  // Fills in the error or the body. The page must outlive the routine.
  Routine Fetch(std::string url);
  // The body without so many bytes at each end; empty if it is too short for that.
  std::string_view Without(std::size_t head, std::size_t tail) const;

  std::string error;
  std::string body;
};

// Reads values out of a page by the markers around them. Each search starts where the last value that was found began.
class PageReader {
 public:
  explicit PageReader(std::string_view text) : _rest(text) {}

  // What stands between the markers, found one after the other, and `end`.
  std::optional<std::string> Read(std::initializer_list<std::string_view> markers, std::string_view end);
  // The same, but the value begins `lead` characters before the last marker's end.
  std::optional<std::string> ReadWithLead(std::initializer_list<std::string_view> markers, std::size_t lead,
                                          std::string_view end);

 private:
  std::string_view _rest;
};

// One of more than 100 characters becomes its first 95 and "...".
std::string ShortDescription(std::string_view description);

}  // namespace Mirel::AppStore

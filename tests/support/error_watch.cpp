/*
 * Gathers the distinct error lines of a test and at the end compares them with the expected parts
 * in both directions. A line meets an expectation by containing it, so one part may cover several
 * lines.
 */
#include "tests/support/error_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

void ErrorWatch::Saw(std::string_view line) {
  const std::scoped_lock lock(_mutex);
  // A repeated line is kept once, so it is reported once.
  if (std::ranges::find(_seen, line) == _seen.end()) _seen.emplace_back(line);
}

void ErrorWatch::Verify() {
  const auto meets = [](const std::string& line, const std::string& part) { return line.find(part) != line.npos; };
  for (const std::string& line : _seen) {
    const bool expected = std::ranges::any_of(_expected, [&](const auto& part) { return meets(line, part); });
    EXPECT_TRUE(expected) << "Unexpected error line: " << line;
  }
  for (const std::string& part : _expected) {
    const bool seen = std::ranges::any_of(_seen, [&](const auto& line) { return meets(line, part); });
    EXPECT_TRUE(seen) << "No error line contained: " << part;
  }
}

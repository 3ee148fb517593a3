#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// Holds the error lines of a test against those that it expects.
class ErrorWatch {
 public:
  void Expect(std::string_view part) { _expected.emplace_back(part); }
  // Any thread may call it.
  void Saw(std::string_view line);
  // Fails the test for each line that was not expected, and for each expectation that no line met.
  void Verify();

 private:
  std::mutex _mutex;
  std::vector<std::string> _expected;
  std::vector<std::string> _seen;
};

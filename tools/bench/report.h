#pragma once

#include <string_view>

// Prints figures beside their limits, and remembers whether all were met.
class Report {
 public:
  void Heading(std::string_view text) const;
  // A figure that has no limit.
  void Note(std::string_view what, double figure, std::string_view unit) const;

  void AtMost(std::string_view what, double figure, double limit, std::string_view unit);
  void AtLeast(std::string_view what, double figure, double limit, std::string_view unit);
  // The limit is a multiple of the empty window's figure.
  void AtMostTimes(std::string_view what, double figure, double baseline, double times, std::string_view unit);

  bool AllMet() const { return _allMet; }

 private:
  void Line(std::string_view what, double figure, std::string_view unit, std::string_view limit, bool met);

  bool _allMet = true;
};

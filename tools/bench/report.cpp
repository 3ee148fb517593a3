/*
 * Lays out each figure as one line of a table and writes it out at once. The limit checks decide
 * whether a figure passes and hand it to Line, which prints the verdict and keeps the overall
 * result. One miss makes that result false for good, whatever follows.
 */
#include "tools/bench/report.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

// Three significant digits below 100, whole numbers from there on, where the short form would turn
// 1234 into 1.23e+03.
std::string Rounded(double figure) { return fmt::format(fmt::runtime(figure < 100 ? "{:.3g}" : "{:.0f}"), figure); }

std::string Start(std::string_view what, double figure, std::string_view unit) {
  return fmt::format("  {:<42}{:>7} {:<12}", what, Rounded(figure), unit);
}

void Print(std::string_view line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

}  // namespace

void Report::Heading(std::string_view text) const { Print(text); }

void Report::Note(std::string_view what, double figure, std::string_view unit) const {
  Print(Start(what, figure, unit));
}

void Report::AtMost(std::string_view what, double figure, double limit, std::string_view unit) {
  Line(what, figure, unit, "at most " + Rounded(limit), figure <= limit);
}

void Report::AtLeast(std::string_view what, double figure, double limit, std::string_view unit) {
  Line(what, figure, unit, "at least " + Rounded(limit), figure >= limit);
}

void Report::AtMostTimes(std::string_view what, double figure, double baseline, double times, std::string_view unit) {
  // A baseline of 40 and 1.4 times make a limit of 56; a figure of 50 then shows as 1.25 times.
  const double limit = baseline * times;
  Line(what, figure, unit, fmt::format("at most {} ({:.2f} times, of {})", Rounded(limit), figure / baseline, times),
       figure <= limit);
}

void Report::Line(std::string_view what, double figure, std::string_view unit, std::string_view limit, bool met) {
  _allMet = _allMet && met;
  Print(fmt::format("{}{:<36}{}", Start(what, figure, unit), limit, met ? "ok" : "MISSED"));
}

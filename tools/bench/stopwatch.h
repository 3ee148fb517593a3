/*
 * Measures elapsed time on the steady clock, which no clock change can disturb.
 */
#pragma once

#include <chrono>

class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

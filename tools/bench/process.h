#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A program that runs for as long as this object lives.
class Process {
 public:
  // Throws if it cannot be started. A quiet one's complaints are not shown.
  explicit Process(std::vector<std::string> command, bool quiet = false);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Waits for its end, and returns whether it reported success.
  bool Succeeds();

  // Of all its threads so far. Both throw if it has ended.
  double ProcessorSeconds() const;
  double PeakMebibytes() const;

 private:
  pid_t _id = 0;
};

// The most resident memory that a process has had.
double PeakMebibytesOf(pid_t process);

#pragma once

#include <functional>
#include <initializer_list>
#include <string>

// Faults that a test cannot make on this machine's own disks, made in a copy of the test's process.
namespace ChildProcess {

// What `Run` returns when `work` found that its fault cannot be arranged on this system.
constexpr int kNotArranged = 125;

// Runs `work` in a copy of this process and returns the status that it exits with, or -1 if it dies of a signal.
int Run(const std::function<int()>& work);

// The same, and what it wrote to standard error.
int Run(const std::function<int()>& work, std::string& said);

// A system call that fails with that error.
struct Refusal {
  long call;
  int error;
};
// From now on, in this process and what it starts, those calls fail, as they would on a file system that lacks them.
// False when this system does not let system calls be refused.
bool Refuse(std::initializer_list<Refusal> refusals);

// Runs `work` in a copy of this process and kills it at that entry to or exit from a system call. False if it
// finished first.
bool KilledAtStep(int step, const std::function<void()>& work);

}  // namespace ChildProcess

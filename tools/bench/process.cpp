/*
 * Starts a child program without a shell, reads its use of processor and memory from the system,
 * and ends it. _id names the child until Succeeds has waited for it, and is 0 from then on. The
 * measurements need a child that still runs.
 */
#include "tools/bench/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/files.h"

Process::Process(std::vector<std::string> command, bool quiet) {
  std::vector<char*> words;
  words.reserve(command.size() + 1);
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // Returns the error instead of setting errno, and looks in PATH for a name without a slash, such
  // as Xvfb.
  const int error = posix_spawnp(&_id, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
}

Process::~Process() {
  // Already waited for. A signal to id 0 would go to the bench's whole process group.
  if (_id == 0) return;
  kill(_id, SIGTERM);
  Succeeds();
}

bool Process::Succeeds() {
  int status = 0;
  return waitpid(std::exchange(_id, 0), &status, 0) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Process::ProcessorSeconds() const {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(_id, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("The measured program has ended");
  }
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Process::PeakMebibytes() const { return PeakMebibytesOf(_id); }

double PeakMebibytesOf(pid_t process) {
  constexpr std::string_view kPeak = "VmHWM:";
  const std::string status = platform::ReadFile(fmt::format("/proc/{}/status", process)).value_or("");
  const std::size_t line = status.find(kPeak);
  if (line == std::string::npos) throw std::runtime_error("The measured program has ended");
  // The system counts in kB, so 51200 gives 50 MiB. The parsing stops at the unit after the
  // number.
  return std::stod(status.substr(line + kPeak.size())) / 1024;
}

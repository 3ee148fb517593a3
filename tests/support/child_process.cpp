/*
 * Runs work in forked copies of the test's process, where calls can be refused or the work cut off
 * without touching the test itself. The parent learns the outcome through waitpid. Refuse belongs
 * inside such work, because a seccomp filter cannot be taken off again.
 */
#include "tests/support/child_process.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <vector>

namespace ChildProcess {

namespace {

int StatusOf(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int Run(const std::function<int()>& work) {
  const pid_t child = fork();
  // _exit skips the exit handlers and stream buffers copied from the parent, which would otherwise
  // run or be written twice.
  if (child == 0) _exit(work());
  return StatusOf(child);
}

int Run(const std::function<int()>& work, std::string& said) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    // A pipe, as a file would be cut short where a test limits the size of files.
    dup2(ends[1], STDERR_FILENO);
    close(ends[0]);
    close(ends[1]);
    _exit(work());
  }
  // The end of the pipe is reported only when no writer is left, so with this copy open the loop
  // below would never finish.
  close(ends[1]);
  // Read while it runs, so that it never waits for room in the pipe.
  std::array<char, 4096> block{};
  for (ssize_t count; (count = read(ends[0], block.data(), block.size())) != 0;) {
    if (count > 0) said.append(block.data(), static_cast<std::size_t>(count));
    if (count < 0 && errno != EINTR) break;
  }
  close(ends[0]);
  return StatusOf(child);
}

bool Refuse(std::initializer_list<Refusal> refusals) {
  std::vector<sock_filter> rules = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
  for (const Refusal& each : refusals) {
    // On a match the next rule runs and returns the error; otherwise one rule is skipped and the
    // next call is compared.
    rules.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(each.call), 0, 1));
    rules.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<__u32>(each.error) & SECCOMP_RET_DATA)));
  }
  rules.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{.len = static_cast<unsigned short>(rules.size()), .filter = rules.data()};
  // Without the first setting the kernel refuses a filter from an unprivileged process.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

bool KilledAtStep(int step, const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
    // Stops before the work begins, so that the parent can count from there. With step 0 the child
    // is killed right here.
    raise(SIGSTOP);
    work();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Each round runs to the next entry or exit, so an ordinary call takes two steps. The loop also
  // ends when the child does.
  for (; step > 0 && WIFSTOPPED(status); --step) {
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    waitpid(child, &status, 0);
  }
  if (!WIFSTOPPED(status)) return false;
  kill(child, SIGKILL);
  // Collects the killed child, which would otherwise remain as a zombie.
  waitpid(child, &status, 0);
  return true;
}

}  // namespace ChildProcess

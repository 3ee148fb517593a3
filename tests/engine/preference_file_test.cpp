#include "engine/system/preference_file.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <functional>

#include "platform/files.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs `work` in a copy of this process that cannot make hard links, as on FAT. False if that cannot be arranged.
bool RanWithoutHardLinks(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    std::array<sock_filter, 5> rules = {{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_link, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_linkat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
    }};
    const sock_fprog program{.len = rules.size(), .filter = rules.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
      _exit(2);
    }
    work();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(PreferenceFileTest, WhereADamagedFileCannotBeLinkedAsideTheCopyStillStands) {
  const TemporaryFolder folder;
  const PreferenceFile file(folder.Path(), {});
  ASSERT_TRUE(file.Save({{"coins", 12}}));
  std::ofstream(folder.Path() / "preferences.json") << "{\"coins\": 1";
  const bool ran = RanWithoutHardLinks([&] {
    // A full disk as well, so that the file is not mended.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{5, 5};
    setrlimit(RLIMIT_FSIZE, &full);
    file.Load();
  });
  if (!ran) GTEST_SKIP() << "This system does not let system calls be refused";
  ASSERT_FALSE(fs::exists(folder.Path() / "preferences.json"));
  EXPECT_EQ(platform::ReadFile(folder.Path() / "preferences.damaged-1.json"), "{\"coins\": 1");
  EXPECT_EQ(file.Load(), PreferenceValues({{"coins", 12}}));
}

TEST(PreferenceFileTest, ALinkedFileThatCannotBeLinkedAsideStaysLinkedAndIsMendedWhereItPoints) {
  const TemporaryFolder folder;
  const PreferenceFile file(folder.Path(), {});
  ASSERT_TRUE(file.Save({{"coins", 12}}));
  const fs::path link = folder.Path() / "preferences.json";
  const fs::path target = folder.Path() / "synced.json";
  fs::rename(link, target);
  fs::create_symlink(target, link);
  std::ofstream(target) << "{\"coins\": 1";
  if (!RanWithoutHardLinks([&] { file.Load(); })) GTEST_SKIP() << "This system does not let system calls be refused";
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(platform::ReadFile(folder.Path() / "preferences.damaged-1.json"), "{\"coins\": 1");
  EXPECT_EQ(PreferenceFile(folder.Path(), {}).Load(), PreferenceValues({{"coins", 12}}));
  EXPECT_NE(platform::ReadFile(target)->find("\"coins\": 12"), std::string::npos);
}

}  // namespace

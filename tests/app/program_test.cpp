#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <optional>

#include "platform/build_facts.h"
#include "platform/files.h"
#include "tests/support/child_process.h"
#include "tests/support/commands.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class ProgramTest : public testing::Test {
 protected:
  // Runs the real game, `game`, in the test's folder, after the shell words in `before`, and returns its exit status.
  // In its process, `refused` system calls fail first.
  int Run(std::string_view before, std::string_view options,
          std::initializer_list<ChildProcess::Refusal> refused = {}) {
    const std::string line = fmt::format("cd '{}' && {} env ASAN_OPTIONS=detect_leaks=0 '{}' {} 2>said",
                                         folder.Path().string(), before, game.string(), options);
    return ChildProcess::Run([&] {
      if (refused.size() > 0 && !ChildProcess::Refuse(refused)) return ChildProcess::kNotArranged;
      execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
      return 127;
    });
  }

  // A game.lock with these permissions in a data folder open to all. Root may open anything, so the game runs as
  // another user then: these words, put before it, say so.
  std::string LeaveLock(fs::perms permissions) const {
    fs::create_directory(data);
    platform::WriteFileSafely(data / "game.lock", "");
    fs::permissions(data / "game.lock", permissions);
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(data, fs::perms::all);
    return geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups" : "";
  }
  std::string Said() const { return platform::ReadFile(folder.Path() / "said").value_or(""); }

  std::map<std::string, std::string> DataFiles() const {
    std::map<std::string, std::string> files;
    for (const fs::path& each : fs::directory_iterator(data)) {
      files[each.filename().string()] = platform::ReadFile(each).value_or("");
    }
    return files;
  }

  TemporaryFolder folder;
  fs::path data = folder.Path() / "data";
  fs::path game = platform::BuildTree() / "foodstands";
};

// Another process, which holds the data folder as a running game does until it is killed.
class FirstGame {
 public:
  explicit FirstGame(const fs::path& folder) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return;
    _process = fork();
    if (_process == 0) {
      const platform::FileLock lock(folder / "game.lock");
      write(ends[1], lock.IsHeld() ? "y" : "n", 1);
      for (;;) pause();
    }
    read(ends[0], &_held, 1);
    close(ends[0]);
    close(ends[1]);
  }
  ~FirstGame() { Kill(); }
  FirstGame(const FirstGame&) = delete;
  FirstGame& operator=(const FirstGame&) = delete;

  bool Holds() const { return _held == 'y'; }
  void Kill() {
    if (_process <= 0) return;
    kill(_process, SIGKILL);
    waitpid(std::exchange(_process, 0), nullptr, 0);
  }

 private:
  pid_t _process = 0;
  char _held = 'n';
};

TEST_F(ProgramTest, ASecondGameOnOneDataFolderTouchesNeitherFileAndEndsWell) {
  platform::WriteFileSafely(data / "preferences.json", R"({"coins_count": 12})");
  platform::WriteFileSafely(data / "preferences.last-good.json", R"({"coins_count": 11})");
  FirstGame first(data);
  ASSERT_TRUE(first.Holds());
  const auto before = DataFiles();
  EXPECT_EQ(Run("DISPLAY= WAYLAND_DISPLAY=", "--data data"), 0);
  EXPECT_EQ(Said(), fmt::format("foodstands: Food Stands is already running with the data folder data\n"));
  EXPECT_EQ(DataFiles(), before);

  // The system lets go of the folder when the first game dies.
  first.Kill();
  EXPECT_EQ(Run("DISPLAY= WAYLAND_DISPLAY=", "--data data"), 1);
  EXPECT_EQ(Said(), "foodstands: There is no display to open a window on\n");
}

TEST_F(ProgramTest, WhereTheFolderCannotBeLockedTheGamePlaysAndSaysSo) {
  fs::create_directory(data);
  // As on a network home without a lock service.
  const int status = Run("DISPLAY= WAYLAND_DISPLAY=", "--data data", {{SYS_flock, ENOLCK}});
  if (status == ChildProcess::kNotArranged) GTEST_SKIP() << "This system does not let system calls be refused";
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Said(),
            "warning: The data folder data cannot be locked (No locks available): the game plays, but nothing keeps a "
            "second one off it\nfoodstands: There is no display to open a window on\n");
}

TEST_F(ProgramTest, AGameLockThatCannotBeWrittenStillKeepsASecondGameOff) {
  // As one start with sudo leaves it.
  const std::string another = LeaveLock(fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Run(another + " env DISPLAY= WAYLAND_DISPLAY=", "--data data"), 1);
  EXPECT_EQ(Said(), "foodstands: There is no display to open a window on\n");
  const FirstGame first(data);
  ASSERT_TRUE(first.Holds());
  EXPECT_EQ(Run(another + " env DISPLAY= WAYLAND_DISPLAY=", "--data data"), 0);
  EXPECT_THAT(Said(), HasSubstr("already running"));
}

TEST_F(ProgramTest, AGameLockThatCannotBeOpenedAtAllLetsTheGamePlayAndSaySo) {
  const std::string another = LeaveLock(fs::perms::none);
  EXPECT_EQ(Run(another + " env DISPLAY= WAYLAND_DISPLAY=", "--data data"), 1);
  EXPECT_EQ(Said(),
            "warning: The data folder data cannot be locked (Permission denied): the game plays, but nothing keeps a "
            "second one off it\nfoodstands: There is no display to open a window on\n");
}

// The game as its packages install it: games/foodstands, and share/foodstands with the build's data and a version.
TEST_F(ProgramTest, AnInstalledGameNamesItsDataPackageAndPlaysOnWithDataOfAnotherVersion) {
  if (access(platform::BuildTree().c_str(), W_OK) != 0) {
    GTEST_SKIP() << "The installed game is a link to the built one, made in the build tree, which this user may not "
                    "write";
  }
  const TemporaryFolder installed(platform::BuildTree());
  game = installed.Path() / "games/foodstands";
  const fs::path shared = installed.Path() / "share/foodstands";
  fs::create_directories(game.parent_path());
  fs::create_hard_link(platform::BuildTree() / "foodstands", game);
  fs::create_directories(shared);
  fs::create_directory_symlink(platform::BuildTree() / "art", shared / "art");
  const std::string version(platform::BuildVersion());
  const std::string missing =
      fmt::format("foodstands: {}/content is missing: install the package foodstands-data\n", shared.string());
  const std::string noWindow = "foodstands: There is no display to open a window on\n";
  const auto other = [&](std::string_view named) {
    return fmt::format("warning: The data in {0} is of version {1}, the game of {2}: install foodstands-data {2}\n",
                       shared.string(), named, version) +
           noWindow;
  };
  constexpr std::string_view kEarlier = "1.0.0+git20240101.000000.0123456789";
  struct Case {
    std::optional<std::string> file;
    bool content;
    std::string said;
  };
  for (const auto& [file, content, said] : {
           Case{version + "\n", false, missing},
           Case{version + "\n", true, noWindow},
           Case{fmt::format("{}\n", kEarlier), true, other(kEarlier)},
           Case{std::nullopt, true, other("none")},
       }) {
    fs::remove(shared / "version");
    if (file) platform::WriteFileSafely(shared / "version", *file);
    fs::remove(shared / "content");
    if (content) fs::create_directory_symlink(platform::BuildTree() / "content", shared / "content");
    EXPECT_EQ(Run("DISPLAY= WAYLAND_DISPLAY=", "--data data"), 1) << said;
    EXPECT_EQ(Said(), said);
  }
}

// Runs what follows it on a screen of its own. The game must show a box, which is closed as soon as it is seen.
constexpr std::string_view kBoxed = R"(
timeout 20 "$@" &
game=$!
for i in $(seq 100); do
  box=$(xwininfo -root -tree | grep '"Food Stands"' | awk '{print $1}')
  if [ -n "$box" ]; then
    xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q DIALOG && echo "$box" >box
    xdotool key --window "$box" Return
    break
  fi
  sleep 0.1
done
wait $game
)";

TEST_F(ProgramTest, ARefusedStartSaysWhyInABoxWhereThereIsADisplay) {
  if (const std::string missing = FirstMissingCommand({"xvfb-run", "xdotool", "xwininfo", "xprop"}); !missing.empty()) {
    GTEST_SKIP() << "Needs xvfb-run, xdotool, xwininfo and xprop, and " << missing << " is missing";
  }
  platform::WriteFileSafely(folder.Path() / "boxed", kBoxed);
  platform::WriteFileSafely(folder.Path() / "file", "");
  fs::create_directory(data);
  const FirstGame first(data);
  ASSERT_TRUE(first.Holds());
  struct Case {
    std::string environment, options, sentence;
    int status;
  };
  for (const auto& [environment, options, sentence, status] : {
           Case{"-u HOME -u XDG_DATA_HOME", "", "foodstands: HOME is not set", 1},
           Case{fmt::format("XDG_DATA_HOME='{}'", (folder.Path() / "file").string()), "", "Not a directory", 1},
           Case{"", "--data /proc/foodstands", "Cannot write to the folder /proc/foodstands", 1},
           Case{"", "--data data", "already running", 0},
       }) {
    fs::remove(folder.Path() / "box");
    // Without -noreset the server resets as the game leaves and signals xvfb-run, which can then take its own clean-up
    // for a failure and exit 5 with the server left running.
    EXPECT_EQ(Run(fmt::format("xvfb-run -a -s '-screen 0 640x480x24 -noreset' sh boxed env {}", environment), options),
              status)
        << sentence;
    EXPECT_THAT(Said(), HasSubstr(sentence));
    EXPECT_TRUE(fs::exists(folder.Path() / "box")) << sentence;
  }
}

}  // namespace

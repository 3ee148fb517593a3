#include "engine/system/preference_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <set>

#include "platform/files.h"
#include "tests/support/child_process.h"
#include "tests/support/commands.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using ChildProcess::kNotArranged;
using testing::AllOf;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// In this process from now on, hard links cannot be made, as on FAT.
bool RefuseHardLinks() { return ChildProcess::Refuse({{SYS_link, EPERM}, {SYS_linkat, EPERM}}); }

int Coins(const PreferenceValues& values) {
  const auto coins = values.find("coins");
  return coins == values.end() ? 0 : std::get<int>(coins->second);
}

// A FAT file system, as on a USB stick, in a small image mounted through FUSE.
class FatImage {
 public:
  // What this machine lacks for one, or nothing.
  static std::string Missing() {
    if (!fs::exists("/dev/fuse")) return "/dev/fuse";
    return FirstMissingCommand({"mkfs.vfat", "fusefat", "fusermount"});
  }

  FatImage() {
    fs::create_directory(Folder());
    // fusefat exits well also where it mounted nothing, as for a user who may not open /dev/fuse: IsMounted tells.
    if (!Shell(fmt::format("truncate -s {} image && mkfs.vfat image >/dev/null && fusefat -o rw+ image stick "
                           ">/dev/null 2>&1",
                           kSize))) {
      throw std::runtime_error("Cannot mount a FAT image with fusefat");
    }
  }
  ~FatImage() {
    if (IsMounted()) Shell("fusermount -u stick");
  }
  FatImage(const FatImage&) = delete;
  FatImage& operator=(const FatImage&) = delete;

  // Else the stick is a folder of the temporary disk.
  bool IsMounted() const {
    struct stat stick{}, parent{};
    return stat(Folder().c_str(), &stick) == 0 && stat(_folder.Path().c_str(), &parent) == 0 &&
           stick.st_dev != parent.st_dev;
  }
  fs::path Folder() const { return _folder.Path() / "stick"; }
  // No more than the stick holds, whatever is mounted there.
  void SetFull(bool full) const {
    Shell(full ? fmt::format("dd if=/dev/zero of=stick/filler bs=4k count={} 2>/dev/null", kSize / 4096)
               : "rm stick/filler");
  }

 private:
  static constexpr std::size_t kSize = std::size_t{1} << 20;

  bool Shell(const std::string& line) const {
    return std::system(fmt::format("cd '{}' && {}", _folder.Path().string(), line).c_str()) == 0;
  }

  TemporaryFolder _folder;
};

// A folder without hard links, as on a USB stick: a real FAT image where FUSE is there, and in any case a stand-in, in
// which the process can make no hard links. Each start runs in a process of its own.
class StickTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!GetParam()) return;
    if (const std::string missing = FatImage::Missing(); !missing.empty()) {
      GTEST_SKIP() << "A FAT image needs " << missing << "; the stand-in without hard links runs in its place";
    }
    _fat.emplace();
    if (!_fat->IsMounted()) {
      _fat.reset();
      GTEST_SKIP() << "fusefat mounted nothing, as for a user who may not open /dev/fuse; the stand-in without hard "
                      "links runs in its place";
    }
  }

  fs::path Folder() const { return _fat ? _fat->Folder() : _folder.Path(); }
  PreferenceFile File() const { return {Folder(), {}}; }
  void SetFull(bool full) {
    if (_fat) _fat->SetFull(full);
    _isFull = full;
  }

  // Saved, and then changed by hand in the file, or in both it and its copy, so that they fail their checks.
  void SaveAndEdit(bool both) const {
    for (const fs::path& each : fs::directory_iterator(Folder())) fs::remove(each);
    ASSERT_TRUE(File().Save({{"coins", 12}, {"name", "Ann"}}));
    for (const char* name : {"preferences.json", "preferences.last-good.json"}) {
      std::string text = platform::ReadFile(Folder() / name).value_or("");
      text.replace(text.find("12"), 2, "13");
      // FUSE's FAT does not shorten a file that is opened to be written anew.
      platform::WriteFileSafely(Folder() / name, text);
      if (!both) break;
    }
  }

  // In the process of a start. False when the stand-in cannot be arranged.
  bool Enter() const {
    if (_fat) return true;
    if (!RefuseHardLinks()) return false;
    if (_isFull) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit full{5, 5};
      setrlimit(RLIMIT_FSIZE, &full);
    }
    return true;
  }
  // The coins that a start loads. What it logs is in `said`.
  int Start() {
    said.clear();
    return ChildProcess::Run([&] { return Enter() ? Coins(File().Load()) : kNotArranged; }, said);
  }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const fs::path& each : fs::directory_iterator(Folder())) names.insert(each.filename().string());
    return names;
  }

  TemporaryFolder _folder;
  std::optional<FatImage> _fat;
  bool _isFull = false;
  std::string said;
};

TEST_P(StickTest, OnAFullStickEveryStartHasTheCoinsAndTheFirstWithRoomMendsThem) {
  for (const bool both : {false, true}) {
    const int coins = both ? 13 : 12;
    SaveAndEdit(both);
    SetFull(true);
    for (int start = 1; start <= 3; ++start) {
      const int started = Start();
      if (started == kNotArranged) GTEST_SKIP() << "This system does not let system calls be refused";
      EXPECT_EQ(started, coins) << "start " << start << (both ? ", both edited" : "");
      EXPECT_TRUE(platform::ReadFile(Folder() / "preferences.json")) << "start " << start;
      EXPECT_THAT(
          said,
          AllOf(HasSubstr(" cannot be set aside and stays where it is, untouched until a save takes its place, and "),
                Not(HasSubstr("nothing"))));
    }
    SetFull(false);
    EXPECT_EQ(Start(), coins);
    const std::set<std::string> mended = Names();
    EXPECT_EQ(Start(), coins);
    EXPECT_EQ(Names(), mended);
  }
}

TEST_P(StickTest, AKillAtAnyStepOfAStartThatSetsBothAsideKeepsTheCoins) {
  std::set<int> seen;
  for (int step = 0;; ++step) {
    SaveAndEdit(true);
    if (!ChildProcess::KilledAtStep(step, [&] {
          if (Enter()) File().Load();
        })) {
      break;
    }
    EXPECT_TRUE(platform::ReadFile(Folder() / "preferences.json")) << "killed at step " << step;
    seen.insert(Start());
    EXPECT_THAT(Names(), Each(Not(EndsWith(".new")))) << "killed at step " << step;
  }
  if (seen.contains(kNotArranged)) GTEST_SKIP() << "This system does not let system calls be refused";
  EXPECT_THAT(seen, testing::ElementsAre(13));
}

INSTANTIATE_TEST_SUITE_P(PreferenceFile, StickTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& onFat) {
                           return onFat.param ? "OnFat" : "WithoutHardLinks";
                         });

// The most memory that this process has held so far, in MiB.
std::size_t MostHeld() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "VmHWM:" && status >> word) return std::stoul(word) >> 10;
  }
  return 0;
}

TEST(PreferenceFileTest, ADamagedFileIsCopiedAsideInLittleMemoryAndStaysWhereItDoesNotFit) {
  const TemporaryFolder folder;
  const fs::path file = folder.Path() / "preferences.json";
  std::ofstream(file) << "{";
  // Sparse, so that it takes no room on the disk.
  fs::resize_file(file, std::size_t{256} << 20);
  std::ofstream(folder.Path() / "preferences.last-good.json") << "{";
  std::string said;
  const int more = ChildProcess::Run(
      [&] {
        if (!RefuseHardLinks()) return kNotArranged;
        // The copy stops after a MiB, as on a full stick, so that the test writes no large file.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &full);
        const std::size_t before = MostHeld();
        PreferenceFile(folder.Path(), {}).Load();
        return static_cast<int>(std::min<std::size_t>(MostHeld() - before, 100));
      },
      said);
  if (more == kNotArranged) GTEST_SKIP() << "This system does not let system calls be refused";
  EXPECT_LT(more, 64) << said;
  EXPECT_THAT(said, HasSubstr("what is there is kept as preferences.last-good.damaged-1.json, but preferences.json "
                              "cannot be set aside and stays where it is, untouched"));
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
  const int status = ChildProcess::Run([&] {
    if (!RefuseHardLinks()) return kNotArranged;
    file.Load();
    return 0;
  });
  if (status == kNotArranged) GTEST_SKIP() << "This system does not let system calls be refused";
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(platform::ReadFile(folder.Path() / "preferences.damaged-1.json"), "{\"coins\": 1");
  EXPECT_EQ(PreferenceFile(folder.Path(), {}).Load(), PreferenceValues({{"coins", 12}}));
  EXPECT_NE(platform::ReadFile(target)->find("\"coins\": 12"), std::string::npos);
}

}  // namespace

// Pictures read on other threads: a read is given up when its file gives nothing, never because it is slow.

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/texture.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPatience = 500ms;
// A read that takes longer is stuck for good: the test fails rather than hangs.
constexpr std::chrono::seconds kLongest{3};

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::size_t Threads() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A named pipe. Whatever reader still waits for it at the end is let go: it sees the file end.
class Pipe {
 public:
  explicit Pipe(std::filesystem::path path) : _path(std::move(path)) {
    if (mkfifo(_path.c_str(), 0600) != 0) throw std::runtime_error("Cannot make a pipe");
  }
  ~Pipe() { Release(); }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  // Never blocks, though no reader has opened it.
  void Release() const { close(open(_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)); }

 private:
  std::filesystem::path _path;
};

// Writes `bytes` to the pipe in `pieces`, one every `pause`, then closes it; `hold` keeps it open, silent, until the
// writer is destroyed.
class PipeWriter {
 public:
  PipeWriter(const Pipe& pipe, std::string bytes, int pieces, std::chrono::milliseconds pause)
      : _thread([&pipe, bytes = std::move(bytes), pieces, pause](const std::stop_token& stop) {
          // Never blocks, though no reader opens it.
          const int file = open(pipe.Path().c_str(), O_RDWR | O_CLOEXEC);
          const std::size_t piece = bytes.size() / pieces + 1;
          for (std::size_t start = 0; start < bytes.size(); start += piece) {
            if (start > 0) std::this_thread::sleep_for(pause);
            const std::size_t length = std::min(piece, bytes.size() - start);
            EXPECT_EQ(write(file, bytes.data() + start, length), static_cast<ssize_t>(length));
          }
          while (bytes.empty() && !stop.stop_requested()) std::this_thread::sleep_for(10ms);
          close(file);
        }) {}

 private:
  std::jthread _thread;
};

TEST(TextureReads, NoPictureIsLostToASlowConsumerOrASmallBudget) {
  const TemporaryFolder folder;
  std::vector<std::filesystem::path> files;
  for (int index = 0; index < 4; ++index) {
    files.push_back(folder.Path() / fmt::format("{}.png", index));
    SavePng(Image({64, 64}, {0, 0, static_cast<std::uint8_t>(index), 255}), files.back());
  }
  // Away longer than the patience while the others wait for the budget: busy with each, or between frames.
  const auto away = [] { std::this_thread::sleep_for(kPatience + 200ms); };
  for (const bool betweenFrames : {false, true}) {
    std::vector<std::string> faults;
    const auto use = [&](std::size_t index, TextureRead& read) {
      if (const auto* fault = std::get_if<std::string>(&read)) faults.push_back(*fault);
      EXPECT_LT(index, files.size());
      if (!betweenFrames) away();
    };
    TextureReader reader(files, TexturePixels::BytesFor({64, 64}), kPatience);
    if (betweenFrames) {
      while (!reader.HandOn(use, Clock::now())) away();
    } else {
      EXPECT_TRUE(reader.HandOn(use));
    }
    EXPECT_EQ(faults, std::vector<std::string>()) << betweenFrames;
  }
}

TEST(TextureReads, AFileThatGivesNothingIsUnreadAfterThePatienceAndASlowOneIsRead) {
  const TemporaryFolder folder;
  SavePng(Image({8, 8}, {10, 20, 30, 255}), folder.Path() / "healthy.png");
  const std::string healthy = Bytes(folder.Path() / "healthy.png");
  enum class Writer { None, Silent, Trickles };
  for (const Writer writer : {Writer::None, Writer::Silent, Writer::Trickles}) {
    const Pipe pipe(folder.Path() / fmt::format("pipe{}.png", static_cast<int>(writer)));
    std::optional<PipeWriter> writing;
    // Trickling, the whole file takes twice the patience, and no pause a third of it.
    if (writer == Writer::Silent) writing.emplace(pipe, "", 1, 0ms);
    if (writer == Writer::Trickles) writing.emplace(pipe, healthy, 7, kPatience / 3);

    std::optional<TextureRead> read;
    const Clock::time_point start = Clock::now();
    TextureReader reader({pipe.Path()}, 1 << 20, kPatience);
    EXPECT_TRUE(reader.HandOn([&](std::size_t, TextureRead& each) { read = std::move(each); }, start + kLongest));
    const double seconds = SecondsSince(start);
    ASSERT_TRUE(read);
    if (writer == Writer::Trickles) {
      ASSERT_TRUE(std::holds_alternative<TexturePixels>(*read)) << std::get<std::string>(*read);
      EXPECT_GT(seconds, 0.75) << "it came more slowly than the patience";
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<std::string>(*read)) << static_cast<int>(writer);
    EXPECT_EQ(std::get<std::string>(*read),
              fmt::format("Cannot read {}: it gave nothing for 0.5 seconds.", pipe.Path().string()));
    EXPECT_GE(seconds, 0.5);
    EXPECT_LT(seconds, 1.5) << static_cast<int>(writer);
  }
}

TEST(TextureReads, AFileWhoseReadStillHangsIsNotReadAgainUntilThatReadEnds) {
  const TemporaryFolder folder;
  const Pipe pipe(folder.Path() / "pipe.png");
  const auto readOnce = [&] {
    std::string fault;
    TextureReader reader({pipe.Path()}, 1 << 20, kPatience);
    EXPECT_TRUE(reader.HandOn([&](std::size_t, TextureRead& read) { fault = std::get<std::string>(read); },
                              Clock::now() + kLongest));
    return fault;
  };
  const std::size_t before = Threads();
  EXPECT_NE(readOnce().find("gave nothing"), std::string::npos);
  EXPECT_EQ(Threads(), before + 1) << "its reader waits";

  const Clock::time_point start = Clock::now();
  EXPECT_EQ(readOnce(), fmt::format("Cannot read {}: an earlier read of it still hangs.", pipe.Path().string()));
  EXPECT_LT(SecondsSince(start), 0.2) << "not waited for again";
  EXPECT_EQ(Threads(), before + 1) << "no second reader waits";

  pipe.Release();
  while (Threads() > before && SecondsSince(start) < 5) std::this_thread::sleep_for(10ms);
  EXPECT_NE(readOnce().find("gave nothing"), std::string::npos) << "read once more";
}

}  // namespace
}  // namespace platform

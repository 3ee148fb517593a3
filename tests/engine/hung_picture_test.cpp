// A picture whose read never ends, as that of a named pipe or of a network file that stalls.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/content/content.h"
#include "engine/draw/display.h"
#include "engine/draw/renderer.h"
#include "tests/support/engine_test.h"

namespace {

using Clock = std::chrono::steady_clock;

// A picture of the art whose file is a pipe that nobody writes.
class HungPictureTest : public EngineTest {
 protected:
  HungPictureTest() {
    options.screenSize = {100, 100};
    std::filesystem::create_directories(_art.Path() / "resources/slow");
    std::ofstream(_art.Path() / "pictures.json")
        << R"([{"path": "resources/slow/stalled", "bounds": [-9, -9, 9, 9], "pixels": [4, 4], "border": 0}])";
    options.content.push_back({_files.Path(), _art.Path()});
  }

  void SetUp() override {
    ASSERT_EQ(mkfifo(_pipe.c_str(), 0600), 0);
    LoadScene("- {name: camera, depth: -10, Camera: {background: '#0000ff'}}");
  }

  // The reader that still waits sees the file end, and ends. The open does not block, or a hung read that never
  // began would hang the test.
  void TearDown() override { close(open(_pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)); }

  // Draws frames behind the cover until the pictures in use are ready, for 10 s at the most. Returns the seconds taken.
  static double DrawUntilReady(Renderer& renderer) {
    const Clock::time_point start = Clock::now();
    do {
      renderer.DrawFrame();
    } while (!Display::PicturesReady() && Clock::now() - start < std::chrono::seconds(10));
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

  const std::filesystem::path& Pipe() const { return _pipe; }

 private:
  TemporaryFolder _files;
  TemporaryFolder _art;
  std::filesystem::path _pipe = _art.Path() / "resources/slow/stalled.png";
};

TEST_F(HungPictureTest, CountsAsMissingAfterAFewSecondsIsNotWaitedForAgainAndDoesNotHoldUpTheEnd) {
  const std::string picture = "The picture stalled cannot be shown. Cannot read " + Pipe().string();
  ExpectError(picture + ": it gave nothing for 5 seconds.");
  ExpectError(picture + ": an earlier read of it still hangs.");
  auto renderer = Renderer::Offscreen();
  Display::SetCovered(true);
  Object& sprite = World::Create("sprite");
  sprite.Add<Sprite>().Show(Resources::LoadPicture("slow/stalled"));
  EXPECT_NEAR(DrawUntilReady(*renderer), 5, 0.5);
  ASSERT_TRUE(Display::PicturesReady()) << "the cover would never lift";
  EXPECT_EQ(renderer->Shot().At(50, 50), (platform::Rgba{0, 0, 255, 255})) << "drawn as a missing picture is";

  // The scene opened again: a new picture of the same file, while the first read still hangs.
  sprite.Destroy();
  Step();
  renderer->DrawFrame();
  World::Create("sprite").Add<Sprite>().Show(Resources::LoadPicture("slow/stalled"));
  EXPECT_LT(DrawUntilReady(*renderer), 0.5);
  ASSERT_TRUE(Display::PicturesReady());

  // Its reader still waits, and nothing waits for it. A renderer takes some 0.3 s to end on a busy machine.
  const Clock::time_point end = Clock::now();
  renderer.reset();
  EXPECT_LT(Clock::now() - end, std::chrono::seconds(1));
}

}  // namespace

#include <fmt/format.h>

#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "app/window_loop.h"
#include "engine/base/log.h"
#include "engine/draw/renderer.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace {

// Started from a menu, the game has no terminal: where there is a display, the sentence is shown in a box too.
void Tell(const std::string& sentence) {
  fmt::print(stderr, "foodstands: {}\n", sentence);
  platform::ShowMessage(Application::ProductName(), sentence);
}

// Two games on one folder would each save over the other's progress. Only a lock that another game holds keeps this
// one from playing: where there are no locks, as on a network home without a lock service, or a lock file that it
// may not even open, it plays without.
bool MayPlayWith(const platform::FileLock& lock, const std::filesystem::path& dataFolder) {
  if (lock.IsHeldElsewhere()) {
    Tell(fmt::format("{} is already running with the data folder {}", Application::ProductName(), dataFolder.string()));
    return false;
  }
  if (!lock.IsHeld()) {
    Log::Warning("The data folder {} cannot be locked ({}): the game plays, but nothing keeps a second one off it",
                 dataFolder.string(), lock.Failure());
  }
  return true;
}

// Data of another version, as dpkg --force-depends may leave it, is played all the same, and said in one line.
void WarnOfOtherData() {
  const std::string data = platform::DataVersion();
  if (data == Application::Version()) return;
  Log::Warning("The data in {0} is of version {1}, the game of {2}: install foodstands-data {2}",
               platform::DataRoot().string(), data.empty() ? "none" : data, Application::Version());
}

void Play(const CommandLine& line) {
  const std::filesystem::path dataFolder = line.dataFolder.empty() ? platform::UserDataFolder() : line.dataFolder;
  platform::RequireWritableFolder(dataFolder);
  const platform::FileLock lock(dataFolder / "game.lock");
  if (!MayPlayWith(lock, dataFolder)) return;
  // A game installed without its data says so before a window opens.
  const ContentRoot content{platform::ContentFolder(), platform::ArtFolder()};
  WarnOfOtherData();

  platform::Window window({.title = Application::ProductName(), .size = line.size, .fullscreen = line.fullscreen});
  Renderer renderer(window);
  const std::unique_ptr<Runtime> runtime = StartGame({
      .content = {content},
      .dataFolder = dataFolder,
      .seed = std::random_device()(),
      .screenSize = window.Size(),
      .platform = line.platform,
      .sound = SoundOutput::Device,
      .sealed = false,
  });
  WindowLoop(window, renderer, *runtime).Run();
}

}  // namespace

int main(int count, char** arguments) {
  try {
    const CommandLine line = CommandLine::Parse(count, arguments);
    if (line.answer.empty()) {
      Play(line);
    } else {
      fmt::print("{}", line.answer);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Tell(error.what());
    return EXIT_FAILURE;
  }
}

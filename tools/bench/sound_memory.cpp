/*
 * Measures how much the heap grows when the catalog's sounds are loaded and the longest of them
 * play. The runtime takes one step before the first reading, so the cost of its first frame is
 * left out. It takes another after the sources start, so the work of playing is counted.
 */
#include <malloc.h>

#include <ranges>

#include "engine/audio/sound_source.h"
#include "engine/content/catalog.h"
#include "engine/scene/world.h"
#include "tests/support/temporary_folder.h"
#include "tools/bench/measures.h"
#include "tools/bench/report.h"
#include "tools/headless/headless_run.h"

namespace {

// More than ever sound together in the game.
constexpr std::size_t kPlayingAtOnce = 16;

double HeapMebibytes() {
  const auto heap = mallinfo2();
  // glibc counts large blocks, which it maps by themselves, apart from the rest, so both are
  // added.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

}  // namespace

void MeasureSoundMemory(Report& report) {
  const TemporaryFolder data;
  Runtime runtime({.content = {GameContent()}, .dataFolder = data.Path(), .sound = SoundOutput::Loopback});
  const auto& files = Catalog::Current().Files();
  runtime.Step(HeadlessRun::kFrameSeconds);
  const double before = HeapMebibytes();

  std::vector<SoundRef> clips;
  for (const auto& [path, file] : files) {
    // An entry under a path other than the file's own name is skipped.
    if (path == file->name && path.ends_with(kSoundEnding)) clips.push_back(file->Sound());
  }
  std::ranges::sort(clips, std::greater(), [](const SoundRef& clip) { return clip->Length(); });
  for (const SoundRef& clip : clips | std::views::take(kPlayingAtOnce)) {
    SoundSource& source = World::Create("sound").Add<SoundSource>();
    source.SetClip(clip);
    source.Play();
  }
  runtime.Step(HeadlessRun::kFrameSeconds);

  report.Heading("Songs, voices and effects");
  report.AtMost(fmt::format("all {} loaded, the longest {} playing", clips.size(), kPlayingAtOnce),
                HeapMebibytes() - before, 15, "MiB");
}

/*
 * Queues the loadables that a scene change has to wait for and loads them one after another.
 * LoadResourcesAction starts each through HandleLoadable, reports the overall progress and the
 * byte text every frame while it runs, and empties the queue at the end.
 */
#include <algorithm>

#include "framework/core/panels/service_message.h"
#include "framework/core/scenes/loadable.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/services/coroutine_handler.h"

namespace Mirel::SceneManagement {
namespace {

using LoadQueue = std::vector<std::shared_ptr<ILoadable>>;

LoadQueue& Queue() { return Runtime::State<LoadQueue>(); }

Routine HandleLoadable(std::shared_ptr<ILoadable> loadable) {
  try {
    Routine loading = loadable->GetEnumerator();
    co_await loading;
  } catch (const std::exception& e) {
    // Logging ends the exception here, so the routine finishes normally and the queue moves on.
    Utils::LogException(e, fmt::format("{}Loadable", SceneLoaderBase::kLogTag));
  }
}

void ShowBytes(const std::string& bytes) {
  if (bytes.empty()) {
    ServiceMessage::Hide(0);
  } else {
    ServiceMessage::Show(bytes + " Loading...", 0).SetPosition(Align::Bottom);
  }
}

}  // namespace

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  if (loadable && !loadable->isDone()) Queue().push_back(std::move(loadable));
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  // Cleared only when all are done; in a mixed queue the finished ones stay and are skipped later.
  if (std::ranges::all_of(Queue(), &ILoadable::isDone)) Queue().clear();
  return !Queue().empty();
}

Routine SceneLoaderBase::LoadResourcesAction() {
  if (!IsResourcesAreWaiting()) {
    LogMessage("Not found waiting respurces for target scene");
    co_await Wait::NextFrame();
    co_return;
  }
  LogMessage(fmt::format("Load resources for scene count: {}", Queue().size()));
  float reported = 0;
  // Each entry has one turn, so that one that fails cannot hold the transition. The queue may grow meanwhile.
  for (std::size_t position = 0; position < Queue().size(); ++position) {
    // Holds its own pointer, since the queue may grow or be cleared during the waits below.
    const std::shared_ptr<ILoadable> loadable = Queue()[position];
    if (loadable->isDone()) continue;
    LogMessage("Load resources for scene: " + loadable->identifier());
    const RoutineHandle loading = CoroutineHandler::Start(HandleLoadable(loadable), false);
    while (loading.IsRunning()) {
      // If IsResourcesAreWaiting clears the queue meanwhile, position + 1 keeps the divisor above
      // zero.
      const auto count = static_cast<float>(std::max(Queue().size(), position + 1));
      // With four entries and the second half loaded, this is (1 + 0.5) / 4 = 0.375.
      const float target = (static_cast<float>(position) + loadable->progress()) / count;
      // Moves by at most one frame's delta, so the display glides. It can also go back, when a
      // growing queue lowers the target.
      reported += std::clamp(target - reported, -Frame::Delta(), Frame::Delta());
      ChangeLoadProgress(reported);
      ShowBytes(loadable->GetProgressBytesString());
      co_await Wait::NextFrame();
    }
    ShowBytes("");
    co_await Wait::EndOfFrame();
  }
  Queue().clear();
  LogMessage("Load resources for scene done!");
}

}  // namespace Mirel::SceneManagement

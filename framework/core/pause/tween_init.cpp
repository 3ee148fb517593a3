/*
 * Pauses the tweens when the game pauses, keeps the list that PauseAll returns, and resumes just
 * those afterwards.
 */
#include "framework/core/pause/tween_init.h"

#include "engine/runtime.h"
#include "engine/tween/tween.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/settings/awake_static.h"

namespace Mirel::TweenInit {
namespace {

struct PausedTweens : Tracked {
  void OnPause(bool paused) {
    if (paused) {
      tweens = Tweens::PauseAll();
      return;
    }
    // The member is emptied before the first Resume, so no tween is resumed twice.
    for (Tween tween : std::exchange(tweens, {})) tween.Resume();
  }

  std::vector<Tween> tweens;
};

}  // namespace

void InitDefault() {
  AwakeStatic::Done();
  PauseManager::OnPause().Add(Runtime::State<PausedTweens>(), &PausedTweens::OnPause);
}

}  // namespace Mirel::TweenInit

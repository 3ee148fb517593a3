#include "framework/core/pause/pause_manager.h"

#include "engine/audio/sound_source.h"
#include "framework/core/services/application_event_agent.h"
#include "framework/core/services/coroutine_handler.h"
#include "framework/core/settings/awake_static.h"
#include "framework/outreach/ads_interop.h"

namespace Mirel::PauseManager {
namespace {

struct Pause : Tracked {
  SafeEvent<bool> changed;
  bool paused = false;
  // The game asked for it, and not the application's going to the background.
  bool gamePaused = false;
  bool inBackground = false;
  RoutineHandle timeKeeper;
};

Pause& State() { return Runtime::State<Pause>(); }

// Undoes whatever else sets the time scale during the pause.
Routine UpdateTimeScale() {
  while (true) {
    Frame::SetTimeScale(0);
    co_await Wait::FixedStep();
  }
}

void Change(bool pause, bool saveState) {
  Pause& state = State();
  if (std::exchange(state.paused, pause) == pause) return;
  if (saveState) state.gamePaused = pause;
  if (pause) {
    state.timeKeeper = CoroutineHandler::Start(UpdateTimeScale(), false);
  } else {
    state.timeKeeper.Stop();
    Frame::SetTimeScale(1);
  }
  SoundListener::SetPaused(pause);
  state.changed.Invoke(pause);
}

void OnApplicationPause(bool pause) {
  State().inBackground = pause;
  if (!State().gamePaused && !AdsInterop::isFullscreenAdVisible()) Change(pause, false);
}

// An advertisement that opened in the background has swallowed the return, and the game would stand still for good.
void OnAdVisibilityChanged(bool visible) {
  if (!visible && !State().inBackground) OnApplicationPause(false);
}

}  // namespace

void StaticAwake() {
  AwakeStatic::Done();
  ApplicationEventAgent::OnPause().Add(State(), &OnApplicationPause);
  AdsInterop::OnFullscreenAdVisibilityChanged().Add(State(), &OnAdVisibilityChanged);
}

SafeEvent<bool>& OnPause() { return State().changed; }

bool IsPaused() { return State().paused; }

void SetPause(bool pause) { Change(pause, true); }

void TogglePause() { SetPause(!IsPaused()); }

}  // namespace Mirel::PauseManager
